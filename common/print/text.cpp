// The line printer: a put formats its text into a growable string and cuts it
// into chunks, each a word with the blank in front of it (a double-quoted
// literal and the character literal ' ' stay in one chunk); a chunk that
// would pass the width starts a new line. Lines are written when a newline, a
// level change or the width ends them.
#include "print/text.h"

#include <cstdarg>

namespace {

// The blank of the character literal ' ', which a break would cut in two.
bool blankLiteral(const std::string &text, std::size_t blank) {
    return blank > 0 && text[blank - 1] == '\'' && blank + 1 < text.size() &&
           text[blank + 1] == '\'';
}

}  // namespace

Text::Text(FILE *stream, int lineWidth) : out(stream), width(lineWidth) {}

Text::~Text() { _flush(); }

void Text::put(const char *format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size) + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<std::size_t>(size));
    }
    va_end(again);
    _adjust();
    _format(text);
}

void Text::putUnwrapped(const char *text) {
    _adjust();
    const std::string all = text ? text : "";
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t nl = all.find('\n', start);
        if (nl == std::string::npos) {
            line.append(all, start, std::string::npos);
            break;
        }
        line.append(all, start, nl - start);
        _flush();
        start = nl + 1;
    }
}

void Text::exit() {
    if (--depth < 1)
        _flush();
}

void Text::retarget(FILE *stream) {
    _flush();
    out = stream;
}

void Text::_adjust() {
    if (indent == level)
        return;
    if (line.size() <= static_cast<std::size_t>(level) * 8)
        line.clear();
    level = indent;
    _flush();
}

void Text::_format(const std::string &text) {
    const std::size_t end = text.size();
    bool literal = false;
    std::size_t start = 0;
    std::size_t scan = 0;
    while (start < end) {
        while (scan < end && text[scan] != '\n') {
            if (text[scan] == '"')
                literal = !literal;
            ++scan;
            if (!literal && scan < end && text[scan] == ' ' && !blankLiteral(text, scan))
                break;
        }
        if (line.size() + (scan - start) > static_cast<std::size_t>(width))
            _flush();
        line.append(text, start, scan - start);
        if (scan < end && text[scan] == '\n') {
            _flush();
            start = scan + 1;
            scan = start;
        } else {
            start = scan;
            scan = start + 1;
        }
    }
}

void Text::_flush() {
    if (!line.empty()) {
        std::fputs(line.c_str(), out);
        std::fputc('\n', out);
    }
    line.assign(static_cast<std::size_t>(level) * 8, ' ');
}
