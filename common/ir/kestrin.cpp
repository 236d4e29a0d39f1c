// The error reporter. A report is a prefix chosen by its status, then the
// formatted message (cut at 511 characters). Counted reports made while the
// count already stands above 10 end the process, as does every fatal report.
#include "ir/kestrin.h"

#include <cstdarg>
#include <cstdlib>

#include "ir/globals.h"

kestrin errCtl(stderr);

kestrin::kestrin(FILE *s) : stream(s), message{}, label("line"), line(0), count(0), spec(0) {}

namespace {
const char *prefixOf(status s) {
    switch (s) {
    case st_fatal: return "%s(%d): fatal error:";
    case st_error: return "%s(%d): error:";
    case st_warning: return "%s(%d): warning:";
    case st_relation: return "%s(%d): relation error:";
    case st_syntactic: return "%s(%d): syntactic error:";
    case st_semantic: return "%s(%d): semantic error:";
    default: return nullptr;
    }
}
}  // namespace

void kestrin::error(status s, const char * /*where*/, const char *format, ...) {
    if (s == st_silent)
        return;
    if (const char *prefix = prefixOf(s))
        std::fprintf(stream, prefix, label, line);

    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(stream, " %s\n", message);

    if (s == st_warning)
        return;
    if (s == st_fatal)
        std::exit(1);
    if (count++ > 10)
        std::exit(1);
}
