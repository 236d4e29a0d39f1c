// Temporary files of saves. An anonymous file (O_TMPFILE) costs the
// directory no entry until it is published: a new unit file is then one
// link of it under its final name, and a replaced one a link under a
// temporary name renamed over the old file. A file system without anonymous
// files, or a /proc that cannot name one, falls back to the named temporary
// file that is written, closed and renamed. Every temporary file that has a
// name is locked (flock) by its run until it is the unit file or gone, so
// that a later run tells the files a stopped run left, and removes them,
// from those a live run will still publish.
#include "vif/temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vif/stop_point.h"
#include "vif/writer.h"

namespace vif {

namespace {

// Cleared for the rest of the run once the file system answers that it has
// no anonymous files, or /proc cannot name one: later saves go straight to
// named files.
std::atomic<bool> anonymousFiles{true};

// Names of temporary files: unique in the process (both threads make them);
// a clash with another process's name is met by the exclusive creation.
std::atomic<unsigned long> serial{0};

// The process's file-creation mask, read once: asking for it means setting it.
mode_t creationMask() {
    static const mode_t mask = [] {
        const mode_t m = umask(0);
        umask(m);
        return m;
    }();
    return mask;
}

const std::string &nameTag() {
    // The process id, asked once.
    static const std::string *const tag =
        new std::string(".hox-save-" + std::to_string(getpid()) + "-");
    return *tag;
}

const char *openable(const std::string &directory) {
    return directory.empty() ? "." : directory.c_str();
}

bool unsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

// Local file systems whose close never reports a failed write (their errors
// come from write, or only from fsync); on any other, a file is closed once
// through a second descriptor before it is named, so a failure that close
// reports (as on NFS) still keeps the name away.
bool closeReportsNothing(int fd) {
    if (forcedTemporary() == ForcedTemporary::flush)
        return false;
    struct statfs fs;
    if (fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x01021994:  // tmpfs
        return true;
    default:
        return false;
    }
}

// Asked once per directory (the saves of a run go to one work library).
bool needsFlush(const std::string &directory, int fd) {
    static std::string *known = nullptr;
    static bool answer = false;
    if (!known || *known != directory) {
        if (!known)
            known = new std::string;
        *known = directory;
        answer = !closeReportsNothing(fd);
    }
    return answer;
}

// Locks a temporary file for as long as this run holds it open. A file
// system without locks leaves it unlocked: no other run then locks it
// either, and so none removes it.
void lockTemporary(int fd) {
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// A new named file, created exclusively (never an existing file or a link)
// with `mode`, and locked; -1 with `name` empty when none can be made. A
// file that another run's clean-up removed before it was locked is left.
int makeNamed(const std::string &directory, mode_t mode, std::string &name) {
    const std::string stem = directory + nameTag();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        name = stem + std::to_string(++serial);
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        lockTemporary(fd);
        struct stat status;
        if (fstat(fd, &status) == 0 && status.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        // Bits the mask took away, or that open does not set, come back here.
        if ((mode & ~0777) || (mode & creationMask())) {
            if (fchmod(fd, mode) != 0) {
                std::remove(name.c_str());
                ::close(fd);
                break;
            }
        }
        return fd;
    }
    name.clear();
    return -1;
}

// Closes `fd` through a second descriptor: a failed write that only a close
// reports (as on NFS) is reported while the file stays open, and locked.
bool closeSecond(int fd) {
    const int second = dup(fd);
    return second >= 0 && ::close(second) == 0;
}

// Whether `name` is a temporary file's: ".hox-save-", the digits of a
// process id, "-" and the digits of a serial number, and nothing else.
bool isTemporaryName(const char *name) {
    static const char kTag[] = ".hox-save-";
    if (std::strncmp(name, kTag, sizeof kTag - 1) != 0)
        return false;
    const char *at = name + sizeof kTag - 1;
    const auto digits = [&at] {
        const char *start = at;
        while (*at >= '0' && *at <= '9')
            ++at;
        return at != start;
    };
    if (!digits() || *at != '-')
        return false;
    ++at;
    return digits() && *at == '\0';
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary file `name` of the directory `at` when it is a
// regular file that no run holds locked (anything else is not even opened).
// The name must still be the locked file's: its run may have published it
// meanwhile.
void removeIfStale(int at, const char *name) {
    struct stat named;
    if (fstatat(at, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    const int fd = openat(at, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened;
    if (fstat(fd, &opened) == 0 && sameFile(opened, named) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(at, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named))
        unlinkat(at, name, 0);
    ::close(fd);
}

// Once per directory and run, before the first save into it: the temporary
// files that stopped runs left there go. One that cannot be removed stays,
// silently.
void removeStaleTemporaries(const std::string &directory) {
    static auto *swept = new std::vector<std::string>;
    for (const std::string &done : *swept)
        if (done == directory)
            return;
    swept->push_back(directory);
    DIR *dir = opendir(openable(directory));
    if (!dir)
        return;
    const int at = dirfd(dir);
    while (const dirent *entry = readdir(dir))
        if ((entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN) &&
            isTemporaryName(entry->d_name))
            removeIfStale(at, entry->d_name);
    closedir(dir);
}

std::string directoryOf(const char *path) {
    const char *slash = std::strrchr(path, '/');
    return slash ? std::string(path, slash - path + 1) : std::string();
}

// Links an anonymous file under `name`; answers 0 or the error. The link
// names the descriptor under /proc; every save writes its number, with
// to_chars, at a small part of the cost of a formatted print.
int linkAnonymous(int fd, const char *name) {
    const char *const prefix = forcedTemporary() == ForcedTemporary::noProc
                                   ? "/proc/self/fd-none/"
                                   : "/proc/self/fd/";
    char link[64];
    const std::size_t length = std::strlen(prefix);
    std::memcpy(link, prefix, length);
    char *const end = std::to_chars(link + length, link + sizeof link - 1, fd).ptr;
    *end = '\0';
    return linkat(AT_FDCWD, link, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Links an anonymous file under a new temporary name beside `target`;
// answers 0 or the error, with `name` set only on success. The file is
// locked before it has the name.
int linkTemporaryName(int fd, const char *target, std::string &name) {
    lockTemporary(fd);
    const std::string stem = directoryOf(target) + nameTag();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = stem + std::to_string(++serial);
        const int error = linkAnonymous(fd, candidate.c_str());
        if (error == EEXIST)
            continue;
        if (error == 0)
            name = candidate;
        return error;
    }
    return EEXIST;
}

// Copies the bytes of an anonymous file into a named one beside `target`,
// with its mode, left open (and locked) in `out` until it is renamed;
// answers the name, or an empty one (and no file) on failure.
std::string copyToNamed(int fd, const char *target, int &out) {
    struct stat status;
    if (fstat(fd, &status) != 0)
        return std::string();
    std::string name;
    out = makeNamed(directoryOf(target), status.st_mode & 07777, name);
    if (out < 0)
        return std::string();
    bool ok = true;
    char buffer[65536];
    for (off_t at = 0; ok;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                ok = false;
            else
                done += w;
        }
        at += n;
    }
    if (!closeSecond(out))
        ok = false;
    if (!ok) {
        std::remove(name.c_str());
        ::close(out);
        out = -1;
        return std::string();
    }
    return name;
}

// Publishes an anonymous file: a new unit file is the file linked under its
// name; an existing one (or one that appeared meanwhile) is replaced by the
// file linked under a temporary name and renamed over it. Where /proc cannot
// name the file, its bytes go to a named file that is renamed. `linked`:
// the file itself became the unit file, with no file there before.
bool publishAnonymous(Temporary &temporary, const char *target, bool &linked) {
    const int fd = temporary.fd;
    if (temporary.askWhenPublished) {
        // A unit file there is replaced, and its mode kept, as when the save
        // asked before it began.
        temporary.askWhenPublished = false;
        struct stat old;
        temporary.replacing = stat(target, &old) == 0;
        if (temporary.replacing) {
            const mode_t mode = old.st_mode & 07777;
            if (mode != (0666 & ~creationMask()) && fchmod(fd, mode) != 0)
                return false;
        }
    }
    if (temporary.flushFirst && !closeSecond(fd))
        return false;
    stopBeforeRename();
    int error = EEXIST;
    if (!temporary.replacing) {
        if (forcedTemporary() == ForcedTemporary::appeared) {
            const int appeared = ::open(target, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (appeared >= 0)
                ::close(appeared);
        }
        error = linkAnonymous(fd, target);
        linked = error == 0;
        if (linked)
            return true;
    }
    std::string name;
    int copy = -1;
    if (error == EEXIST)
        error = linkTemporaryName(fd, target, name);
    if (error != 0 && error != EEXIST) {
        if (error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM)
            anonymousFiles = false;
        name = copyToNamed(fd, target, copy);
    }
    if (name.empty())
        return false;
    const bool renamed = std::rename(name.c_str(), target) == 0;
    if (!renamed)
        std::remove(name.c_str());
    if (copy >= 0)
        ::close(copy);
    return renamed;
}

}  // namespace

int makeAnonymousFile(const std::string &directory) {
#ifndef O_TMPFILE
    (void)directory;
    return -1;
#else
    if (!anonymousFiles || forcedTemporary() == ForcedTemporary::named)
        return -1;
    const int fd = ::open(openable(directory), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0 && unsupported(errno))
        anonymousFiles = false;
    return fd;
#endif
}

bool createTemporary(const char *path, UnitFile known, Temporary &temporary) {
    const std::string directory = directoryOf(path);
    removeStaleTemporaries(directory);
    const mode_t fresh = 0666 & ~creationMask();
    mode_t mode = fresh;
    bool asked = false;
    const auto ask = [&] {
        struct stat old;
        temporary.replacing = known != UnitFile::knownNew && stat(path, &old) == 0;
        mode = temporary.replacing ? (old.st_mode & 07777) : fresh;
        asked = true;
    };
    temporary.replacing = false;
    temporary.askWhenPublished = false;
    temporary.name.clear();
    temporary.fd = -1;
    const bool anonymous = anonymousFiles && forcedTemporary() != ForcedTemporary::named;
    if (!anonymous || known != UnitFile::askWhenPublished)
        ask();
    if (anonymous) {
        int fd = writingInBackground() ? takePreparedFile(directory) : -1;
        if (fd < 0)
            fd = makeAnonymousFile(directory);
        if (fd >= 0 && mode != fresh && fchmod(fd, mode) != 0) {
            ::close(fd);
            fd = -1;
        }
        if (fd >= 0) {
            temporary.fd = fd;
            temporary.flushFirst = needsFlush(directory, fd);
            temporary.askWhenPublished = !asked;
            return true;
        }
        // Any other failure is met again, and reported, by the named file.
    }
    if (!asked)
        ask();
    temporary.flushFirst = false;
    temporary.fd = makeNamed(directory, mode, temporary.name);
    return temporary.fd >= 0;
}

bool publishTemporary(Temporary &temporary, const char *target) {
    const int fd = temporary.fd;
    if (temporary.name.empty()) {
        // The file stays open until it has its name: closing it would end it.
        bool linked = false;
        bool published = publishAnonymous(temporary, target, linked);
        temporary.fd = -1;
        if (::close(fd) != 0 && published) {
            // A close that fails after all: a unit file that was new is
            // taken away again, so the failed save leaves none, as a failed
            // rename would.
            if (linked)
                std::remove(target);
            published = false;
        }
        return published;
    }
    // The file stays open, and locked, until it has its final name.
    temporary.fd = -1;
    const bool closed = closeSecond(fd);
    if (closed)
        stopBeforeRename();
    bool renamed = closed && std::rename(temporary.name.c_str(), target) == 0;
    if (!renamed)
        std::remove(temporary.name.c_str());
    if (::close(fd) != 0)
        renamed = false;
    return renamed;
}

void discardTemporary(Temporary &temporary) {
    if (!temporary.name.empty())
        std::remove(temporary.name.c_str());
    if (temporary.fd >= 0)
        ::close(temporary.fd);
    temporary.fd = -1;
}

}  // namespace vif
