// A stop for the tests of what a killed run leaves in a library: with the
// variable HOX_TEST_STOP_AT_RENAME set to N, the process ends at once
// (status 99, nothing flushed, nothing cleaned up) just before its Nth
// rename of a written temporary file over a library file, or naming of an
// anonymous one as a library file. Unset, it costs one look-up of the
// variable per process.
#ifndef HOX_VIF_STOP_POINT_H
#define HOX_VIF_STOP_POINT_H

#include <unistd.h>

#include <cstdlib>
#include <cstring>

inline void stopBeforeRename() {
    static const long stopAt = [] {
        const char *value = std::getenv("HOX_TEST_STOP_AT_RENAME");
        return value ? std::strtol(value, nullptr, 10) : 0L;
    }();
    static long renames = 0;
    if (stopAt > 0 && ++renames == stopAt)
        _exit(99);
}

// A failure for the tests of a save that fails while its file is written
// (a full disk): with HOX_TEST_FAIL_WRITE set to N, the Nth unit file the
// process writes in full fails as if no byte of it could be written. In the
// writer thread the failure takes kFailingWriteMilliseconds, as a slow disk
// may, so that the saving thread goes on meanwhile.
inline bool injectedWriteFailure() {
    static const long failAt = [] {
        const char *value = std::getenv("HOX_TEST_FAIL_WRITE");
        return value ? std::strtol(value, nullptr, 10) : 0L;
    }();
    static long writes = 0;
    return failAt > 0 && ++writes == failAt;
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
