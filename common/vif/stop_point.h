// Stops for the tests of what a killed run leaves in a library: with the
// variable HOX_TEST_STOP_AT_RENAME set to N, the process ends at once
// (status 99, nothing flushed, nothing cleaned up) just before its Nth
// rename of a written temporary file over a library file, or naming of an
// anonymous one as a library file. With HOX_TEST_PAUSE_AT_RENAME set to N,
// it stops itself there instead (SIGSTOP), alive with its files open, until
// it is continued. Unset, they cost one look-up of each variable per process.
#ifndef HOX_VIF_STOP_POINT_H
#define HOX_VIF_STOP_POINT_H

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

inline void stopBeforeRename() {
    const auto setting = [](const char *name) {
        const char *value = std::getenv(name);
        return value ? std::strtol(value, nullptr, 10) : 0L;
    };
    static const long stopAt = setting("HOX_TEST_STOP_AT_RENAME");
    static const long pauseAt = setting("HOX_TEST_PAUSE_AT_RENAME");
    static long renames = 0;
    if (stopAt <= 0 && pauseAt <= 0)
        return;
    ++renames;
    if (renames == stopAt)
        _exit(99);
    if (renames == pauseAt)
        raise(SIGSTOP);
}

// A failure for the tests of a save that fails while its file is written
// (a full disk): with HOX_TEST_FAIL_WRITE set to N, the Nth unit file the
// process writes in full fails as if no byte of it could be written; set to
// "N+", the Nth and every later one fail. In the writer thread the first
// failure takes kFailingWriteMilliseconds, as a slow disk may, so that the
// saving thread goes on meanwhile; `first` tells it which one that is.
inline bool injectedWriteFailure(bool *first = nullptr) {
    struct Setting {
        long at;
        bool onwards;
    };
    static const Setting failing = [] {
        const char *value = std::getenv("HOX_TEST_FAIL_WRITE");
        if (!value)
            return Setting{0, false};
        char *end = nullptr;
        const long at = std::strtol(value, &end, 10);
        return Setting{at, std::strcmp(end, "+") == 0};
    }();
    static long writes = 0;
    if (failing.at <= 0)
        return false;
    ++writes;
    if (first)
        *first = writes == failing.at;
    return writes == failing.at || (failing.onwards && writes > failing.at);
}

constexpr unsigned kFailingWriteMilliseconds = 200;

// The fallbacks of the temporary files of saves, forced for their tests with
// HOX_TEST_TEMPORARY: "named" as if the file system had no anonymous files,
// "no-proc" as if /proc could not name one, "appeared" as if the unit file
// appeared just before a new one is named, "flush" as if closing could
// report write errors on this file system.
enum class ForcedTemporary { none, named, noProc, appeared, flush };

inline ForcedTemporary forcedTemporary() {
    static const ForcedTemporary forced = [] {
        const char *value = std::getenv("HOX_TEST_TEMPORARY");
        if (!value)
            return ForcedTemporary::none;
        if (std::strcmp(value, "named") == 0)
            return ForcedTemporary::named;
        if (std::strcmp(value, "no-proc") == 0)
            return ForcedTemporary::noProc;
        if (std::strcmp(value, "appeared") == 0)
            return ForcedTemporary::appeared;
        if (std::strcmp(value, "flush") == 0)
            return ForcedTemporary::flush;
        return ForcedTemporary::none;
    }();
    return forced;
}

#endif
