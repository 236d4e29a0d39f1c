// The error reporter. A report is a prefix chosen by its status, then the
// formatted message (cut at 511 characters). Counted reports made while the
// count already stands above 10 end the process, as does every fatal report,
// after the work the program asked to finish first.
#include "ir/kestrin.h"

#include <cstdarg>
#include <cstdlib>

#include "ir/globals.h"

kestrin errCtl(stderr);

kestrin::kestrin(FILE *s) : stream(s), message{}, label("line"), line(0), count(0), spec(0) {}

namespace {

// The text of each status's prefix after the label and line (or the origin).
const char *kindOf(status s) {
    switch (s) {
    case st_fatal: return "fatal error:";
    case st_error: return "error:";
    case st_warning: return "warning:";
    case st_relation: return "relation error:";
    case st_syntactic: return "syntactic error:";
    case st_semantic: return "semantic error:";
    default: return nullptr;
    }
}

void (*finishBeforeExit)() = nullptr;
bool exiting = false;

// Ends the process from inside a report, once the program's work before
// the exit is done (only the first time: a fatal report made by that work
// ends the process at once).
[[noreturn]] void endProcess() {
    if (!exiting) {
        exiting = true;
        if (finishBeforeExit)
            finishBeforeExit();
    }
    std::exit(1);
}

}  // namespace

void onReporterExit(void (*finish)()) { finishBeforeExit = finish; }

void kestrin::error(status s, const char *where, const char *format, ...) {
    if (s == st_silent)
        return;
    if (const char *kind = kindOf(s))
        std::fprintf(stream, "%s(%d): %s", label, line, kind);
    va_list args;
    va_start(args, format);
    finish(s, where, format, args);
    va_end(args);
}

void kestrin::errorAt(const char *origin, status s, const char *where, const char *format, ...) {
    if (s == st_silent)
        return;
    if (const char *kind = kindOf(s))
        std::fprintf(stream, "%s: %s", origin, kind);
    va_list args;
    va_start(args, format);
    finish(s, where, format, args);
    va_end(args);
}

void kestrin::finish(status s, const char * /*where*/, const char *format, va_list args) {
    std::vsnprintf(message, sizeof message, format, args);
    std::fprintf(stream, " %s\n", message);

    if (s == st_warning)
        return;
    if (s == st_fatal)
        endProcess();
    // While the work before the exit runs, the count passes the limit freely.
    if (count++ > 10 && !exiting)
        endProcess();
}
