// The line printer of generated program text: printf-style pieces are laid
// out into lines of a fixed width, broken only at blanks outside double-quoted
// literals (and never inside the character literal ' '), and indented by 8
// blanks per level.
#ifndef HOX_TEXT_H
#define HOX_TEXT_H

#include <cstdio>
#include <string>

class Text {
public:
    // Binds the printer to `out` (never closed here) with the line width.
    Text(FILE *out, int width);
    // Writes the pending line.
    ~Text();
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;

    // Formats the arguments and lays the text out; any length prints whole.
    void put(const char *format, ...) __attribute__((format(printf, 2, 3)));
    // Lays the text out without breaking it at blanks: each of its lines is
    // appended whole, however long (comments must never wrap).
    void putUnwrapped(const char *text);
    void enter() { ++depth; }
    // The outermost exit writes the pending line.
    void exit();

    // Writes the pending line and sends the following text to `out`.
    void retarget(FILE *out);

    // The wanted indentation level of the next text, and a counter for the
    // callers' own use; both are the callers' to change.
    int indent = 0;
    int aux = 0;

    int get_level() const { return level; }
    int get_depth() const { return depth; }

private:
    // A change of `indent` ends the pending line (dropped when it holds
    // nothing but its indentation) and starts one at the new level.
    void _adjust();
    void _format(const std::string &text);
    void _flush();

    std::string line;  // the pending line, indentation included
    FILE *out;
    int level = 0;     // indentation level of the pending line
    int depth = 0;     // nesting counted by enter and exit
    int width;
};

#endif
