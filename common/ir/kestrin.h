// The error reporter: one line per report on its stream, prefixed by the kind
// of report, the label and the line; counts errors and ends the process on a
// fatal error or when too many errors were reported.
#ifndef HOX_KESTRIN_H
#define HOX_KESTRIN_H

#include <cstdarg>
#include <cstdio>

// Kinds of report. Codes are fixed; any other value prints without a prefix
// and is counted.
enum status : int {
    st_fatal = 1,      // "fatal error:", ends the process
    st_error = 2,      // "error:"
    st_warning = 3,    // "warning:", not counted
    st_relation = 4,   // "relation error:" (misuse of the node interface)
    st_syntactic = 5,  // "syntactic error:"
    st_semantic = 6,   // "semantic error:"
    st_silent = 7,     // nothing printed, not counted
};

class kestrin {
public:
    explicit kestrin(FILE *stream);
    ~kestrin() = default;
    kestrin(const kestrin &) = delete;
    kestrin &operator=(const kestrin &) = delete;

    // `where` names the reporting operation or rule id; it is not printed.
    // The format is checked at compile time: callers never pass input as a format.
    void error(status s, const char *where, const char *format, ...)
        __attribute__((format(printf, 4, 5)));
    // A report that concerns no source line (the configuration, a library
    // directory): prefixed by `origin` alone, e.g. "mordane: fatal error:".
    void errorAt(const char *origin, status s, const char *where, const char *format, ...)
        __attribute__((format(printf, 5, 6)));

    FILE *stream;
    char message[512];
    const char *label;
    int line;
    int count;
    int spec;

private:
    // The message after its prefix, then the count and the ends of the process.
    void finish(status s, const char *where, const char *format, va_list args);
};

// Work a program finishes before the reporter ends the process (after a
// fatal report or the twelfth counted one), such as the saves still under
// way. It runs once; a counted report made meanwhile is printed and counted
// but does not end the process again.
void onReporterExit(void (*finish)());

#endif
