// KISS2 reader: a header of options, then one transition per line. A first
// pass checks the lines and numbers the states in the order they appear as
// current states; the signals are registered; a second pass makes the branches.
#include "kiss.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "quillop.h"
#include "table.h"

namespace {

// Splits on every run of characters isspace accepts, so tabs or a trailing carriage return
// separate words like blanks; an all-space line yields no words.
std::vector<std::string> splitWords(const std::string &line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The leading integer of a word as "%d" reads it; false when there is none
// or it does not fit an int.
bool leadingInt(const std::string &word, int &value) {
    // strtol sets errno only on overflow, so it is cleared first. Trailing text is allowed: "3x"
    // reads as 3.
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Words of one transition line in order: input bits, current state, next state, output bits.
struct Transition {
    std::string in, cur, next, out;
};

// One reader per file. read runs its steps in a fixed order because the state code width is known
// only once every state name has been seen.
class KissReader {
public:
    KissReader(FILE *file, processNode *machine) : file_(file), machine_(machine) {}
    SLList<branchNode *> read();

private:
    bool readLine(std::string &line);
    void report(int line, const std::string &message) const;
    bool header(std::string &line, bool &haveLine);
    bool firstPass(std::string &line, bool haveLine);
    void numberNextStates();
    void headerChecks() const;
    void registSignals();
    bool setValue(branchNode *b, const Transition &t);
    bool setState(branchNode *b, const std::string &name, bool current);

    FILE *file_;
    processNode *machine_;
    int lineno_ = 0;
    std::string err_;
    // inum_ and onum_ are the widths of the first transition's words, pnum_ the transition count,
    // and snum_ the count of distinct current names other than "*".
    int inum_ = 0, onum_ = 0, pnum_ = 0, snum_ = 0, stateBits_ = 0;
    int given_[4] = {0, 0, 0, 0};  // .i .o .s .p, 0 when not given
    std::string resetName_;
    int resetLine_ = 0;  // line of the .r option, 0 when not given
    // State name to number: current states from firstPass, then next-only states from
    // numberNextStates.
    std::unordered_map<std::string, int> mapTbl_;
    std::vector<std::pair<std::string, int>> nextNames_;  // first line naming each
    std::vector<Transition> kept_;
};

// Answers false only at end of file with nothing read, so an unterminated last line still counts.
bool KissReader::readLine(std::string &line) {
    ++lineno_;
    line.clear();
    int c;
    while ((c = std::getc(file_)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    return c == '\n' || !line.empty();
}

void KissReader::report(int line, const std::string &message) const {
    std::fprintf(stderr, "%s(line %d): %s\n", inFile.c_str(), line, message.c_str());
}

// Reads header lines up to the first transition line, which is left in `line`.
bool KissReader::header(std::string &line, bool &haveLine) {
    static const char letters[] = "iosp";
    haveLine = false;
    while (readLine(line)) {
        const std::vector<std::string> words = splitWords(line);
        if (words.empty() || line[0] == '#')
            continue;
        if (line[0] != '.') {
            haveLine = true;
            return true;
        }
        // Only the character after the dot selects the option: ".i 4" and ".inputs 4" both mean
        // 'i'.
        const char option = line.size() > 1 ? line[1] : '\0';
        const std::string letter = option ? std::string(1, option) : std::string();
        if (option == 'r') {
            if (words.size() < 2) {
                report(lineno_, "Missing argument to header option `.r'.");
                return false;
            }
            resetName_ = words[1];
            resetLine_ = lineno_;
            continue;
        }
        // Without the nonzero test, strchr would find the terminating null of letters and give
        // index 4, past the end of given_.
        const char *slot = option ? std::strchr(letters, option) : nullptr;
        if (!slot) {
            report(lineno_, "Invalid header option `." + letter + "'.");
            return false;
        }
        int value = 0;
        // Worked: ".p 12" stores 12 in given_[3], while ".o 0" or ".o x" fail. Stored values are
        // positive, so 0 can mark an unseen option.
        if (words.size() < 2 || !leadingInt(words[1], value) || value <= 0) {
            report(lineno_, "Missing/bad argument to header option `." + letter + "'.");
            return false;
        }
        int &stored = given_[slot - letters];
        if (stored) {
            report(lineno_, "Header option `." + letter + "' specified twice.");
            return false;
        }
        stored = value;
    }
    return true;
}

bool KissReader::firstPass(std::string &line, bool haveLine) {
    // Begins with the line that header left, then reads on. A dot line starting ".e" ends the
    // table, any other dot line aborts, and end of file also succeeds.
    for (bool more = haveLine; more; more = readLine(line)) {
        if (!line.empty() && line[0] == '.') {
            if (line.size() > 1 && line[1] == 'e')
                return true;
            report(lineno_, "Kiss input must end with .end_kiss, reading aborted.");
            return false;
        }
        const std::vector<std::string> words = splitWords(line);
        if (words.size() != 4) {
            report(lineno_, "Invalid syntax: " + line + ".");
            return false;
        }
        Transition t{words[0], words[1], words[2], words[3]};
        // The first transition fixes the widths that later lines must match, and its current state
        // is the reset state unless .r named one.
        if (++pnum_ == 1) {
            inum_ = static_cast<int>(t.in.size());
            onum_ = static_cast<int>(t.out.size());
            if (resetName_.empty())
                resetName_ = t.cur;
        } else if (static_cast<int>(t.in.size()) != inum_) {
            report(lineno_, "Invalid number of inputs: " + line + ".");
            return false;
        } else if (static_cast<int>(t.out.size()) != onum_) {
            report(lineno_, "Invalid number of outputs: " + line + ".");
            return false;
        }
        // Worked: currents a, b, a, c number a=0, b=1, c=2; "*" is never counted.
        if (mapTbl_.emplace(t.cur, snum_).second && t.cur != "*")
            ++snum_;
        if (t.next != "*")
            nextNames_.emplace_back(t.next, lineno_);
        kept_.push_back(std::move(t));
    }
    return true;
}

// A next state that never leaves as a current state still needs a code of
// its own: it is numbered after the current states.
void KissReader::numberNextStates() {
    // Next-only names are numbered after the current states in order of first use, with only a
    // report. snum_ stays the count of current states.
    int number = snum_;
    for (const auto &[name, line] : nextNames_) {
        if (mapTbl_.count(name))
            continue;
        mapTbl_.emplace(name, number);
        report(line, "Next state `" + name + "' is never a current state; it is numbered " +
                         std::to_string(number) + ".");
        ++number;
    }
    // State bits: 1 for one or two states, one more per halving above that.
    int x = number - 1;
    stateBits_ = 1;
    while (x > 1) {
        x /= 2;
        ++stateBits_;
    }
}

void KissReader::headerChecks() const {
    static const char *const names[] = {"inputs", "outputs", "states", "transitions"};
    static const char letters[] = "iosp";
    const int counted[] = {inum_, onum_, snum_, pnum_};
    // A wrong header count is reported and otherwise ignored; the counted values are used.
    for (int k = 0; k < 4; ++k)
        if (given_[k] && given_[k] != counted[k])
            report(lineno_, std::string("Number of ") + names[k] + " given is not correct, ." +
                                letters[k] + " line ignored.");
}

void KissReader::registSignals() {
    // Signals go in the order inputs, outputs, state, matching the positions setValue and setState
    // fill: inputs from 0, outputs from inum_, state bits from inum_ + onum_.
    machine_->regist("In", sk_input, inum_ - 1, 0);
    machine_->regist("Out", sk_output, onum_ - 1, 0);
    machine_->regist("State", sk_state, stateBits_ - 1, 0);
}

bool KissReader::setState(branchNode *b, const std::string &name, bool current) {
    const int first = inum_ + onum_;
    // Any name but "*" is in mapTbl_ by now, current names from firstPass and next-only ones from
    // numberNextStates, so at does not throw.
    const int number = name == "*" ? -1 : mapTbl_.at(name);
    for (int k = 0; k < stateBits_; ++k) {
        // Most significant bit first: with 3 bits, number 5 writes 1, 0, 1; "*" makes every bit
        // don't-care.
        const vbit v = number < 0 ? v_dc : static_cast<vbit>((number >> (stateBits_ - 1 - k)) & 1);
        if (current)
            b->set_ovalue(first + k, v);
        else
            b->set_nvalue(first + k, v);
    }
    return true;
}

bool KissReader::setValue(branchNode *b, const Transition &t) {
    auto bitOf = [](char c, vbit &v) {
        switch (c) {
        case '0': v = v_zero; return true;
        case '1': v = v_one; return true;
        case '-': v = v_dc; return true;
        default: return false;
        }
    };
    // firstPass checked the widths, so t.in and t.out have exactly inum_ and onum_ characters.
    // Outputs become next values placed after the inputs.
    for (int k = 0; k < inum_; ++k) {
        vbit v;
        if (!bitOf(t.in[k], v)) {
            err_ = "Invalid inputs syntax: " + t.in;
            return false;
        }
        b->set_ovalue(k, v);
    }
    for (int k = 0; k < onum_; ++k) {
        vbit v;
        if (!bitOf(t.out[k], v)) {
            err_ = "Invalid outputs syntax: " + t.out;
            return false;
        }
        b->set_nvalue(inum_ + k, v);
    }
    return setState(b, t.cur, true) && setState(b, t.next, false);
}

SLList<branchNode *> KissReader::read() {
    std::string line;
    bool haveLine = false;
    // .i and .o are required, while .s and .p are optional.
    if (!header(line, haveLine))
        return {};
    if (!given_[0]) {
        report(lineno_, "Inputs not specified in header.");
        return {};
    }
    if (!given_[1]) {
        report(lineno_, "Outputs not specified in header.");
        return {};
    }
    if (!firstPass(line, haveLine))
        return {};
    if (pnum_ == 0) {
        report(lineno_, "No transition found.");
        return {};
    }
    // The machine starts in the reset state: it must leave by some transition.
    if (resetLine_ && (resetName_ == "*" || !mapTbl_.count(resetName_))) {
        // This check comes before numberNextStates, after which a next-only name would be in
        // mapTbl_ too. It runs only for an explicit .r, since the default reset is the first
        // current name. The search only picks the wording of the message.
        const bool nextOnly = std::any_of(nextNames_.begin(), nextNames_.end(),
                                          [&](const auto &next) { return next.first == resetName_; });
        report(resetLine_, "Reset state `" + resetName_ +
                               (nextOnly ? "' is never a current state." : "' is not a state."));
        return {};
    }
    headerChecks();
    numberNextStates();
    registSignals();

    SLList<branchNode *> branches;
    for (const Transition &t : kept_) {
        branchNode *b = machine_->make_branch();
        if (!setValue(b, t)) {
            // The machine owns the branches made so far; a failed read answers none.
            report(lineno_, err_);
            return {};
        }
        // Every branch leaving the reset state is marked; mealy reads the mark from a state's
        // first branch.
        if (t.cur == resetName_)
            b->set_reset(1);
        branches.append(b);
    }
    return branches;
}

}  // namespace

SLList<branchNode *> read_kiss(FILE *file, processNode *machine) {
    return KissReader(file, machine).read();
}
