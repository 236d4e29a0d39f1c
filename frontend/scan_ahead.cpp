// The parser's token source: the scanner called in turn, or a scanner thread
// that reads a long file ahead (scan_ahead.h). Every effect of a scanner
// action is one function here that either does it at once or, on the
// scanner thread, records it in the batch of tokens being filled; the
// parser's thread does the recorded effects in order as it takes the tokens.
#include "scan_ahead.h"

#include <sched.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ir/globals.h"
#include "lexVHDL.h"
#include "parseVHDL.hpp"

namespace {

// Effects done on the parser's thread, with the reporter's line and count
// as they are then.

[[noreturn]] void reportFatal(const char *what, int cause) {
    std::fprintf(stderr, "%s(%d): fatal error: ", errCtl.label, errCtl.line);
    if (std::strstr(what, "memory"))
        std::fprintf(stderr, "out of memory while reading the source.\n");
    else if (cause != 0)
        std::fprintf(stderr, "%s (%s).\n", what, std::strerror(cause));
    else
        std::fprintf(stderr, "%s.\n", what);
    std::exit(2);
}

// Blanks, control characters and the no-break space are skipped without a
// word, and so is a lone underscore (the words around it are malformed
// already); any other stray character is a syntax error at its line.
void reportStray(unsigned char c) {
    if (c == '_' || c < 0x21 || (c >= 0x7F && c <= 0xA0))
        return;
    char shown[8];
    if (c < 0x7F)
        std::snprintf(shown, sizeof shown, "%c", c);
    else
        std::snprintf(shown, sizeof shown, "\\x%02X", c);
    std::fprintf(stderr, "%s(%d): syntatic error: illegal character `%s'.\n", errCtl.label,
                 errCtl.line, shown);
    ++errCtl.count;
}

void reportKeywordCase(int level, const char *text) {
    std::fprintf(stderr, "%s(%d): syntatic error: no %s-case keyword `%s'.\n", errCtl.label,
                 errCtl.line, level == 2 ? "upper" : "lower", text);
    ++errCtl.count;
}

// One thing the scanner did, in the order it did it.
struct Event {
    enum Kind : std::uint8_t { token, lines, comment, malformed, stray, keywordCase, fatal, thrown };
    Kind kind;
    bool insideExtended;  // token: the scanner's state after it
    std::int16_t start;
    int value;            // token number, lines ended, the stray byte, case level, errno
    char *text;           // token value, comment, keyword as written, fatal text
    std::uint32_t spelled;  // token: offset of its text in the batch's texts
};

struct Batch {
    std::vector<Event> events;
    std::string texts;  // the token texts, each ended by a NUL
    bool last = false;  // the end of the input, a fatal error, or a stop
};

// A scanner thread stops with this on a fatal error; the parser's thread
// reports it when it reaches it.
struct ScanFailed {
    const char *what;
    int cause;
};
// A scanner thread asked to stop while inside a token stops with this.
struct ScanStopped {};

constexpr std::size_t kBatchEvents = 1024;
// A batch is handed over inside a token once it holds this many events (a
// run of stray characters), so the memory read ahead stays bounded.
constexpr std::size_t kMostEvents = 4 * kBatchEvents;
constexpr std::size_t kBatchTexts = 8 * 1024;
// A token text longer than this is not copied when its value holds it.
constexpr std::size_t kLongText = 256;
constexpr std::uint32_t kSpelledAsValue = ~std::uint32_t(0);
constexpr std::size_t kBatches = 8;
// A scanner that ran out of empty batches waits until this many are empty
// again: one wake for several batches.
constexpr std::size_t kWakeScanner = kBatches / 2;
// A file shorter than this is scanned in less time than a thread takes to start.
constexpr off_t kWorthReadingAhead = 64 * 1024;

bool allowed = false;
#ifdef HOX_SCAN_AHEAD_EVERY_FILE
constexpr bool kEveryFile = true;
#else
constexpr bool kEveryFile = false;
#endif

// The batch the scanner thread records into, and its reader; null on the
// parser's thread.
thread_local Batch *recording = nullptr;
thread_local ScanAhead::Reader *scanning = nullptr;

void spill();

void record(Event::Kind kind, int value = 0, char *text = nullptr) {
    recording->events.push_back(Event{kind, false, 0, value, text, 0});
    if (recording->events.size() >= kMostEvents)
        spill();
}

// The text of the token yylex returned last, when read ahead.
const char *aheadText = nullptr;

// The reader of the running ScanAhead, if any.
ScanAhead::Reader *activeReader = nullptr;

int processors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

}  // namespace

// ---------------------------------------------------------------------------
// The scanner's effects.

void lexNewline() {
    if (!recording) {
        ++errCtl.line;
        return;
    }
    std::vector<Event> &events = recording->events;
    if (!events.empty() && events.back().kind == Event::lines)
        ++events.back().value;
    else
        record(Event::lines, 1);
}

void lexComment(char *text) {
    if (recording)
        record(Event::comment, 0, text);
    else
        comment(text);
}

void lexMalformed() {
    if (recording)
        record(Event::malformed);
    else
        ++errCtl.count;
}

void lexStray(unsigned char c) {
    if (recording)
        record(Event::stray, c);
    else
        reportStray(c);
}

void lexKeywordCase(int level, const char *text) {
    if (!recording) {
        reportKeywordCase(level, text);
        return;
    }
    const std::size_t size = std::strlen(text) + 1;
    char *copy = new char[size];
    std::memcpy(copy, text, size);
    record(Event::keywordCase, level, copy);
}

void lexFatal(const char *what, int cause) {
    if (recording)
        throw ScanFailed{what, cause};
    reportFatal(what, cause);
}

// ---------------------------------------------------------------------------
// The scanner thread and its hand-over.

class ScanAhead::Reader {
public:
    explicit Reader(LexState start) : lastState_(start) {
        for (Batch &batch : batches_) {
            batch.events.reserve(kBatchEvents + 8);
            batch.texts.reserve(kBatchTexts + 256);
            free_.push_back(&batch);
        }
        thread_ = std::thread([this] { scan(); });
    }

    ~Reader() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
        // What the parser did not take is dropped, texts and all, and the
        // scanner is left as it was after the last token taken.
        if (current_)
            drop(*current_, static_cast<std::size_t>(at_ - current_->events.data()));
        for (Batch *batch : full_)
            drop(*batch, 0);
        setLexState(lastState_);
    }

    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // The next token for the parser, after doing what the scanner did
    // before it: a token next in the batch is taken at once.
    int next() {
        if (at_ != end_ && at_->kind == Event::token)
            return give(*at_++);
        return nextAfterEffects();
    }

private:
    int give(const Event &token) {
        yylval.text = token.text;
        aheadText = token.spelled == kSpelledAsValue ? token.text
                                                     : current_->texts.data() + token.spelled;
        lastState_ = LexState{token.start, token.insideExtended};
        if (token.value == 0)
            ended_ = true;
        return token.value;
    }

    [[gnu::noinline]] int nextAfterEffects() {
        for (;;) {
            while (at_ != end_) {
                const Event &event = *at_++;
                if (event.kind == Event::token)
                    return give(event);
                if (event.kind == Event::thrown)
                    std::rethrow_exception(thrown_);
                replay(event);
            }
            // Only a stop asked for ends a scan without the end of the
            // input, and nobody asks for a token after that.
            if (ended_ || (current_ && current_->last))
                return endOfInput();
            take();
        }
    }

    static void replay(const Event &event) {
        switch (event.kind) {
        case Event::lines: errCtl.line += event.value; break;
        case Event::comment: comment(event.text); break;
        case Event::malformed: ++errCtl.count; break;
        case Event::stray: reportStray(static_cast<unsigned char>(event.value)); break;
        case Event::keywordCase:
            reportKeywordCase(event.value, event.text);
            delete[] event.text;
            break;
        case Event::fatal: reportFatal(event.text, event.value);
        case Event::token:
        case Event::thrown: break;
        }
    }

    int endOfInput() {
        static char empty[1] = "";
        yylval.text = nullptr;
        aheadText = empty;
        return 0;
    }

    // The parser's side: gives back the batch it finished, waits for the next.
    void take() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (current_) {
            current_->events.clear();
            current_->texts.clear();
            current_->last = false;
            free_.push_back(current_);
            current_ = nullptr;
            if (scannerWaits_ && free_.size() >= kWakeScanner)
                changed_.notify_all();
        }
        parserWaits_ = true;
        changed_.wait(lock, [this] { return !full_.empty(); });
        parserWaits_ = false;
        current_ = full_.front();
        full_.pop_front();
        at_ = current_->events.data();
        end_ = at_ + current_->events.size();
    }

public:
    // The scanner's side: hands a batch over, waits for an empty one;
    // null once the parser asked it to stop.
    Batch *handOver(Batch *batch) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (batch) {
            full_.push_back(batch);
            if (parserWaits_)
                changed_.notify_all();
        }
        if (free_.empty()) {
            scannerWaits_ = true;
            changed_.wait(lock, [this] { return stop_ || free_.size() >= kWakeScanner; });
            scannerWaits_ = false;
        }
        if (stop_)
            return nullptr;
        Batch *empty = free_.front();
        free_.pop_front();
        return empty;
    }

private:
    void scan() {
        scanning = this;
        recording = handOver(nullptr);
        while (recording) {
            bool ended = false;
            try {
                while (!ended && recording->events.size() < kBatchEvents &&
                       recording->texts.size() < kBatchTexts) {
                    const int token = lexNextToken();
                    // A spill inside the token may have moved on to another batch.
                    Batch &batch = *recording;
                    const LexState state = lexState();
                    std::uint32_t spelled = kSpelledAsValue;
                    if (!spelledAsValue()) {
                        spelled = static_cast<std::uint32_t>(batch.texts.size());
                        batch.texts.append(yytext, static_cast<std::size_t>(yyleng))
                            .push_back('\0');
                    }
                    batch.events.push_back(Event{Event::token, state.insideExtended,
                                                 static_cast<std::int16_t>(state.start), token,
                                                 lexText, spelled});
                    ended = token == 0;
                }
            } catch (const ScanFailed &failed) {
                fail(failed);
                ended = true;
            } catch (const ScanStopped &) {
                ended = true;
            } catch (...) {
                // Anything else the scanner throws (exhausted memory) is
                // thrown again on the parser's thread when it gets there.
                thrown_ = std::current_exception();
                recording->events.push_back(Event{Event::thrown, false, 0, 0, nullptr, 0});
                ended = true;
            }
            Batch *filled = recording;
            recording = nullptr;
            if (!filled)
                return;
            if (ended) {
                filled->last = true;
                handOver(filled);
                return;
            }
            recording = handOver(filled);
        }
    }

    // Whether the token's text is kept as its value's: a long token whose
    // value is its text as written is not copied again. The parser reads the
    // text of a token only while its value is still the look-ahead's.
    static bool spelledAsValue() {
        const auto length = static_cast<std::size_t>(yyleng);
        return lexText && length > kLongText && std::memcmp(lexText, yytext, length + 1) == 0;
    }

    // A fatal error ends the batch being filled. Its text is one of the
    // scanner's constant texts, kept by pointer.
    static void fail(const ScanFailed &failed) {
        recording->events.push_back(
            Event{Event::fatal, false, 0, failed.cause, const_cast<char *>(failed.what), 0});
    }

    // Frees the texts of the events not done from `from` on.
    static void drop(Batch &batch, std::size_t from) {
        for (std::size_t i = from; i < batch.events.size(); ++i)
            if (batch.events[i].kind != Event::fatal)
                delete[] batch.events[i].text;
    }

    Batch batches_[kBatches];
    std::deque<Batch *> free_;
    std::deque<Batch *> full_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    bool parserWaits_ = false;
    bool scannerWaits_ = false;
    std::exception_ptr thrown_;  // set before the event that carries it is handed over

    // The parser's side only.
    Batch *current_ = nullptr;
    const Event *at_ = nullptr;  // the next event of current_ to do
    const Event *end_ = nullptr;
    bool ended_ = false;
    LexState lastState_;

    std::thread thread_;
};

namespace {
// Hands the batch being filled over from inside a token, and goes on in an
// empty one; a stop asked for meanwhile ends the scan.
void spill() {
    Batch *next = scanning->handOver(recording);
    recording = next;
    if (!next)
        throw ScanStopped{};
}
}  // namespace

void allowScanAhead(bool on) { allowed = on; }

ScanAhead::ScanAhead(std::FILE *input) {
    const char *forced = std::getenv("HOX_TEST_SCAN_AHEAD");
    const bool always = forced ? std::strcmp(forced, "1") == 0 : kEveryFile;
    const bool never = forced && std::strcmp(forced, "0") == 0;
    if (!allowed || never || !input || activeReader)
        return;
    struct stat info;
    if (fstat(fileno(input), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    if (!always && (info.st_size < kWorthReadingAhead || processors() < 2))
        return;
    reader_ = std::make_unique<Reader>(lexState());
    activeReader = reader_.get();
}

ScanAhead::~ScanAhead() {
    if (reader_) {
        activeReader = nullptr;
        reader_.reset();
        aheadText = nullptr;
    }
}

// ---------------------------------------------------------------------------
// The parser's token source.

int yylex() {
    if (activeReader)
        return activeReader->next();
    const int token = lexNextToken();
    yylval.text = lexText;
    return token;
}

const char *lexTokenText() { return aheadText ? aheadText : yytext; }
