// A stop for the tests of what a killed run leaves in a library: with the
// variable HOX_TEST_STOP_AT_RENAME set to N, the process ends at once
// (status 99, nothing flushed, nothing cleaned up) just before its Nth
// rename of a written temporary file over a library file. Unset, it costs
// one look-up of the variable per process.
#ifndef HOX_VIF_STOP_POINT_H
#define HOX_VIF_STOP_POINT_H

#include <unistd.h>

#include <cstdlib>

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
// process writes in full fails as if no byte of it could be written.
inline bool injectedWriteFailure() {
    static const long failAt = [] {
        const char *value = std::getenv("HOX_TEST_FAIL_WRITE");
        return value ? std::strtol(value, nullptr, 10) : 0L;
    }();
    static long writes = 0;
    return failAt > 0 && ++writes == failAt;
}

#endif
