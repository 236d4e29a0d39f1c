// Unit file stream. Every element is encoded byte by byte, most significant
// byte first, so files are the same on every host. Reads check each element
// completely and abandon the load on a short read instead of answering garbage.
// A save gathers the file in a bounded memory block and hands it to the
// system a block at a time.
#include "ir/filectl.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "ir/strings.h"

namespace {
// readString compares this with readByte's signed result; because the value is below 0x80, the
// signed and unsigned bytes are equal.
constexpr int kQuote = 0x22;

// The gathered bytes go out when they would pass this size: few write calls,
// and memory that does not grow with the unit file.
constexpr std::size_t kGatherBytes = 256 * 1024;

// Set while one stream holds the shared buffer and cleared by that stream's discard(); a
// descriptor opened in the meantime gathers into its own buffer.
bool sharedGatheredLent = false;

// Writes every byte, resuming after short writes and interrupted calls.
bool writeAll(int fd, const unsigned char *data, std::size_t size) {
    // write() may take fewer bytes than asked, so the loop advances past what it took and writes
    // the rest.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A call interrupted before writing anything is retried, not counted as a failure.
            if (errno == EINTR)
                continue;
            return false;
        }
        // A zero-byte write with bytes still pending is treated as failure, so the loop cannot
        // spin forever.
        if (n == 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

// It keeps its block, so later saves allocate nothing.
FileCtl<FILE *>::Gathered &FileCtl<FILE *>::sharedGathered() {
    // Built on first use; discard() only resets its size, so the block survives from save to save.
    static Gathered buffer;
    return buffer;
}

void FileCtl<FILE *>::Gathered::grow(std::size_t more) {
    // The first block is kGatherBytes; after that the capacity doubles until the room covers more,
    // e.g. capacity 262144, size 262140 and more 10 give 524288.
    std::size_t wanted = capacity ? capacity : kGatherBytes;
    while (wanted - size < more)
        wanted *= 2;
    // The gathered bytes are copied into the larger block, and the old block is freed when block
    // is reassigned.
    std::unique_ptr<unsigned char[]> larger(new unsigned char[wanted]);
    if (size)
        std::memcpy(larger.get(), block.get(), size);
    block = std::move(larger);
    capacity = wanted;
}

// discard() writes nothing, so gathered bytes are lost unless close() or detachDescriptor() ran
// first.
FileCtl<FILE *>::~FileCtl() { discard(); }

void FileCtl<FILE *>::discard() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (gathered_) {
        gathered_->size = 0;
        // Only the shared buffer is given back; an own buffer stays in ownGathered_ for the next
        // descriptor.
        if (gathered_ == &sharedGathered())
            sharedGatheredLent = false;
        gathered_ = nullptr;
    }
    flushed_ = 0;
    writeFailed_ = false;
    holdLimit_ = 0;
    beforeSpill_ = nullptr;
}

int FileCtl<FILE *>::open(const char *path, const char *mode) {
    // Whatever was open before is dropped without writing its gathered bytes.
    discard();
    file_ = std::fopen(path, mode);
    return file_ ? 1 : 0;
}

int FileCtl<FILE *>::wopenDescriptor(int fd) {
    discard();
    if (fd < 0)
        return 0;
    fd_ = fd;
    // The shared buffer goes to the first descriptor; while it is lent, this stream makes or
    // reuses a buffer of its own.
    if (sharedGatheredLent) {
        if (!ownGathered_)
            ownGathered_ = std::make_unique<Gathered>();
        gathered_ = ownGathered_.get();
    } else {
        gathered_ = &sharedGathered();
        sharedGatheredLent = true;
    }
    gathered_->size = 0;
    return 1;
}

void FileCtl<FILE *>::holdGathered(std::size_t limit, void (*beforeSpill)()) {
    // Without a descriptor the call does nothing; a limit of 0 leaves the file unheld, since
    // holdsWhole() tests for non-zero.
    if (fd_ < 0)
        return;
    holdLimit_ = limit;
    beforeSpill_ = beforeSpill;
}

int FileCtl<FILE *>::takeGathered(std::unique_ptr<unsigned char[]> &bytes, std::size_t &capacity,
                                  std::size_t &size) {
    if (!holdsWhole())
        return -1;
    size = gathered_->size;
    if (!bytes || capacity < size) {
        // Whole pages, so a block is more often large enough to be used again.
        capacity = (size | 4095) + 1;
        bytes.reset(new unsigned char[capacity]);
    }
    if (size)
        std::memcpy(bytes.get(), gathered_->block.get(), size);
    const int fd = fd_;
    // fd_ is cleared before discard() so the descriptor stays open and passes to the caller; the
    // gathered bytes are not written.
    fd_ = -1;
    discard();
    return fd;
}

int FileCtl<FILE *>::detachDescriptor(bool &written) {
    written = false;
    if (fd_ < 0) {
        discard();
        return -1;
    }
    // The gathered bytes go out before handing over; written reflects every failure since opening,
    // not just this flush.
    flushGathered();
    written = !writeFailed_;
    const int fd = fd_;
    fd_ = -1;
    discard();
    return fd;
}

int FileCtl<FILE *>::close() {
    if (fd_ >= 0) {
        flushGathered();
        const bool written = !writeFailed_;
        // The descriptor is closed even after a failed write, and either failure makes the answer
        // 0.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        discard();
        return (written && closed) ? 1 : 0;
    }
    if (!file_)
        return 0;
    // ferror catches fwrite failures the flush alone would not report.
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    // writeFailed_ is read before discard() resets it.
    const bool failed = writeFailed_;
    discard();
    return (flushed && closed && !failed) ? 1 : 0;
}

int FileCtl<FILE *>::seek(long offset, int whence) {
    return (file_ && std::fseek(file_, offset, whence) == 0) ? 1 : 0;
}

long FileCtl<FILE *>::tell() const {
    // For a descriptor the position counts bytes already flushed plus those gathered, e.g. 262144
    // flushed and 100 gathered give 262244.
    if (gathered_)
        return flushed_ + static_cast<long>(gathered_->size);
    return file_ ? std::ftell(file_) : -1;
}

void FileCtl<FILE *>::writeBytesSlowly(const unsigned char *buf, int n) {
    if (n <= 0)
        return;
    if (gathered_) {
        // After makeRoom the inline writeBytes always finds room, so it never comes back here.
        makeRoom(static_cast<std::size_t>(n));
        writeBytes(buf, n);
    } else if (!file_ || std::fwrite(buf, 1, n, file_) != static_cast<std::size_t>(n)) {
        writeFailed_ = true;
    }
}

void FileCtl<FILE *>::makeRoom(std::size_t n) {
    if (gathered_->capacity - gathered_->size >= n)
        return;
    // A held file grows in memory within holdLimit_; the first element that would pass it ends
    // holding for good and runs beforeSpill once before any byte is flushed.
    if (holdLimit_) {
        if (gathered_->size + n <= holdLimit_) {
            gathered_->grow(n);
            return;
        }
        holdLimit_ = 0;
        if (beforeSpill_)
            beforeSpill_();
    }
    flushGathered();
    // After a flush the size is 0, so the block grows only for a single element longer than its
    // capacity; an empty first block is allocated here.
    if (gathered_->capacity < n)
        gathered_->grow(n);
}

void FileCtl<FILE *>::flushGathered() {
    if (!gathered_->size)
        return;
    // A failed write still counts the bytes in flushed_ and drops them, so tell() and later writes
    // continue.
    if (!writeAll(fd_, gathered_->block.get(), gathered_->size))
        writeFailed_ = true;
    flushed_ += static_cast<long>(gathered_->size);
    gathered_->size = 0;
}

FileCtl<FILE *>::Room FileCtl<FILE *>::wordAfter(const unsigned char *at, int value) {
    // fill() first counts the bytes the cursor stored, so the element lands after them and room()
    // reflects any flush or growth.
    fill(at);
    writeWord(value);
    return room();
}

FileCtl<FILE *>::Room FileCtl<FILE *>::byteAfter(const unsigned char *at, int value) {
    fill(at);
    writeByte(value);
    return room();
}

FileCtl<FILE *>::Room FileCtl<FILE *>::doubleAfter(const unsigned char *at, double value) {
    fill(at);
    writeDouble(value);
    return room();
}

FileCtl<FILE *>::Room FileCtl<FILE *>::stringAfter(const unsigned char *at, const char *s) {
    fill(at);
    writeString(s);
    return room();
}

void FileCtl<FILE *>::writeZeros(long n) {
    if (n <= 0)
        return;
    if (gathered_) {
        makeRoom(static_cast<std::size_t>(n));
        std::memset(gathered_->block.get() + gathered_->size, 0, static_cast<std::size_t>(n));
        gathered_->size += static_cast<std::size_t>(n);
        return;
    }
    static const unsigned char zeros[256] = {};
    // A stream opened by path gets zeros in 256-byte pieces, e.g. n = 600 writes 256, 256 and 88.
    for (; n > 0; n -= long(sizeof zeros))
        writeBytes(zeros, static_cast<int>(n < long(sizeof zeros) ? n : long(sizeof zeros)));
}

void FileCtl<FILE *>::readBytes(unsigned char *buf, int n) {
    if (!file_)
        throw UnitReadAbandoned{};
    // Elements are a few bytes long: taken one by one from the stream's
    // buffer without the locking of a call per element (one thread reads).
    for (int i = 0; i < n; ++i) {
        // An EOF from end of file or error throws at once, so a partly read element is never
        // returned.
        const int c = getc_unlocked(file_);
        if (c == EOF)
            throw UnitReadAbandoned{};
        buf[i] = static_cast<unsigned char>(c);
    }
}

int FileCtl<FILE *>::readWord() {
    unsigned char b[4];
    readBytes(b, 4);
    // Big-endian: bytes 00 00 01 02 give 258, and ff ff ff ff gives -1 through the cast to int32.
    const std::uint32_t v = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
                            (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
    return static_cast<std::int32_t>(v);
}

signed char FileCtl<FILE *>::readByte() {
    unsigned char b;
    readBytes(&b, 1);
    // A stored 0xff reads back as -1.
    return static_cast<signed char>(b);
}

void FileCtl<FILE *>::writeDouble(double value) {
    std::uint64_t bits;
    // The bit pattern is copied unchanged and written most significant byte first, the order
    // readDouble rebuilds.
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    writeBytes(b, 8);
}

double FileCtl<FILE *>::readDouble() {
    unsigned char b[8];
    readBytes(b, 8);
    std::uint64_t bits = 0;
    for (unsigned char byte : b)
        bits = (bits << 8) | byte;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void FileCtl<FILE *>::writeStringSlowly(const char *s) {
    // Reached when the inline writeString lacked room: makeRoom flushes or grows, then the whole
    // string goes in at once.
    if (s && gathered_) {
        // Quote, characters and NUL in one step.
        const std::size_t n = std::strlen(s);
        makeRoom(n + 2);
        unsigned char *at = gathered_->block.get() + gathered_->size;
        at[0] = kQuote;
        std::memcpy(at + 1, s, n);
        at[n + 1] = 0;
        gathered_->size += n + 2;
        return;
    }
    // For a stream opened by path the quote and characters go through writeBytes; a null string
    // writes only the NUL.
    if (s) {
        const unsigned char quote = kQuote;
        writeBytes(&quote, 1);
        writeBytes(reinterpret_cast<const unsigned char *>(s), static_cast<int>(std::strlen(s)));
    }
    const unsigned char nul = 0;
    writeBytes(&nul, 1);
}

const char *FileCtl<FILE *>::readString() {
    // readByte throws when no file is open, so the loop below always has a stream.
    if (readByte() != kQuote)
        return nullptr;
    std::string text;
    for (int c; (c = getc_unlocked(file_)) != 0;) {
        if (c == EOF)
            throw UnitReadAbandoned{};
        text.push_back(static_cast<char>(c));
    }
    // text is local, so the answer is the interned copy, which outlives this call.
    return intern(text);
}
