// The binary stream of one unit file: big-endian words and doubles, signed
// bytes and quoted NUL-terminated strings. A read that cannot deliver its
// element abandons the load of the unit by throwing UnitReadAbandoned, which
// only the unit loader catches.
#ifndef HOX_FILECTL_H
#define HOX_FILECTL_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// Thrown by a failed read of a unit file; caught only where a unit load is
// recovered. Never crosses a public interface.
class UnitReadAbandoned {};

template <class S>
class FileCtl;

template <>
class FileCtl<FILE *> {
public:
    FileCtl() = default;
    ~FileCtl();
    FileCtl(const FileCtl &) = delete;
    FileCtl &operator=(const FileCtl &) = delete;

    // Open with "rb", "wb+" or "rb+"; 1 on success, 0 (and no stream) otherwise.
    int ropen(const char *path) { return open(path, "rb"); }
    int wopen(const char *path) { return open(path, "wb+"); }
    int rwopen(const char *path) { return open(path, "rb+"); }
    // Takes over a descriptor opened for writing (a freshly created file).
    // The writes gather in a memory block of bounded size that goes out
    // whenever it is full and at close(), so a large unit file never sits
    // whole in memory; the descriptor is closed there, or here at once when
    // it is not valid.
    int wopenDescriptor(int fd);
    // For a writer that takes the whole file over: the bytes gathered for the
    // descriptor stay in memory up to `limit`; a file that would pass it runs
    // `beforeSpill` once and goes out a block at a time from then on.
    void holdGathered(std::size_t limit, void (*beforeSpill)());
    bool holdsWhole() const { return holdLimit_ != 0 && fd_ >= 0; }
    // The descriptor and a copy of the bytes of a file held whole, in
    // `bytes` when its `capacity` is enough, else in a new block; the
    // stream is left closed with nothing written. -1 when none is held.
    int takeGathered(std::unique_ptr<unsigned char[]> &bytes, std::size_t &capacity,
                     std::size_t &size);

    // Writes never jump; their failures are remembered and answered by close().
    void writeWord(int value) {
        const auto v = static_cast<std::uint32_t>(value);
        const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        writeBytes(b, 4);
    }
    void writeByte(int value) {
        const unsigned char b = static_cast<unsigned char>(value);
        writeBytes(&b, 1);
    }
    void writeDouble(double value);
    // A null string is the single byte 00; otherwise 0x22, the characters, 00.
    // A string that fits in the gathered block goes in at once; the rest of
    // the work is out of line.
    void writeString(const char *s) {
        if (s && gathered_) {
            const std::size_t n = std::strlen(s);
            if (gathered_->capacity - gathered_->size >= n + 2) {
                unsigned char *at = gathered_->block.get() + gathered_->size;
                at[0] = 0x22;
                std::memcpy(at + 1, s, n);
                at[n + 1] = 0;
                gathered_->size += n + 2;
                return;
            }
        }
        writeStringSlowly(s);
    }
    // `n` zero bytes.
    void writeZeros(long n);
    // Elements encoded beforehand, written as they are.
    void writeEncoded(const unsigned char *bytes, std::size_t n) {
        writeBytes(bytes, static_cast<int>(n));
    }

    // The free room of the gathered block, for a writer that keeps its own
    // cursor (FileCursor): bytes stored from `at` on count as written once
    // the cursor is handed back by fill(). Empty when nothing is gathered.
    struct Room {
        unsigned char *at;
        unsigned char *end;
    };
    Room room() const {
        if (!gathered_)
            return {nullptr, nullptr};
        unsigned char *block = gathered_->block.get();
        return {block + gathered_->size, block + gathered_->capacity};
    }
    void fill(const unsigned char *at) {
        if (gathered_ && at)
            gathered_->size = static_cast<std::size_t>(at - gathered_->block.get());
    }
    // An element that did not fit in the room at `at`: the bytes before it
    // are counted, the element is written as by the write of its own, and
    // the room after it is answered.
    Room wordAfter(const unsigned char *at, int value);
    Room byteAfter(const unsigned char *at, int value);
    Room doubleAfter(const unsigned char *at, double value);
    Room stringAfter(const unsigned char *at, const char *s);

    // Reads throw UnitReadAbandoned when no file is open or the element is cut
    // by the end of the file or a read error.
    int readWord();
    signed char readByte();
    double readDouble();
    // Answers the string interned for the run, or null for the null string
    // (a first byte other than the quote also reads as null and is consumed).
    const char *readString();

    // Writes out the bytes gathered for a descriptor and hands it back open
    // (the caller closes it), with whether every write succeeded; the stream
    // is left closed. -1 (and false) when no descriptor was taken over.
    int detachDescriptor(bool &written);

    // Positions in a file opened by path; a descriptor's bytes cannot be
    // sought (0), and tell() answers how many were written so far.
    int seek(long offset, int whence);
    long tell() const;
    // Closes the stream; answers 1 when every write since opening and the close
    // itself succeeded, 0 otherwise (and 0 when nothing was open).
    int close();
    bool isOpen() const { return file_ != nullptr || fd_ >= 0; }

private:
    int open(const char *path, const char *mode);
    // Drops whatever is open without writing gathered bytes.
    void discard();
    void readBytes(unsigned char *buf, int n);
    // Gathered bytes that fit go straight into the block; the rest of the
    // work (growing it, or a stream opened by path) is out of line.
    void writeBytes(const unsigned char *buf, int n) {
        if (gathered_ && gathered_->capacity - gathered_->size >= static_cast<std::size_t>(n)) {
            std::memcpy(gathered_->block.get() + gathered_->size, buf, static_cast<std::size_t>(n));
            gathered_->size += static_cast<std::size_t>(n);
            return;
        }
        writeBytesSlowly(buf, n);
    }
    void writeBytesSlowly(const unsigned char *buf, int n);
    void writeStringSlowly(const char *s);
    // Room for `n` more gathered bytes: the block goes out first when it is
    // too full, and grows only for one element longer than it.
    void makeRoom(std::size_t n);
    // Hands the gathered bytes to the descriptor; a failure is remembered.
    void flushGathered();

    FILE *file_ = nullptr;
    bool writeFailed_ = false;
    // A descriptor taken over by wopenDescriptor, and the bytes gathered for
    // it: the one buffer of the process, reused from save to save, or the
    // stream's own when that one is lent to another stream.
    struct Gathered {
        std::unique_ptr<unsigned char[]> block;
        std::size_t size = 0;
        std::size_t capacity = 0;
        // Room for `more` bytes after the ones gathered: the first block,
        // or doubling.
        void grow(std::size_t more);
    };
    // The one of the process, lent to one stream at a time.
    static Gathered &sharedGathered();

    int fd_ = -1;
    std::size_t holdLimit_ = 0;  // a file held whole up to this size; 0 when not held
    void (*beforeSpill_)() = nullptr;
    long flushed_ = 0;  // bytes already handed to the descriptor
    Gathered *gathered_ = nullptr;
    std::unique_ptr<Gathered> ownGathered_;  // made when first needed
};

// Writes many small elements straight into the gathered block of a stream
// through a cursor of its own, which stays in registers when the writer is
// a local; the stream counts the bytes when the writer is done or hands the
// stream over (release). An element that does not fit, or a stream that
// gathers nothing, is written by the stream itself, which makes room as for
// any write of its own, so the bytes and the moments they go out are the
// same as with the stream's writes.
class FileCursor {
public:
    explicit FileCursor(FileCtl<FILE *> &file) : file_(file), room_(file.room()) {}
    ~FileCursor() { release(); }
    FileCursor(const FileCursor &) = delete;
    FileCursor &operator=(const FileCursor &) = delete;

    void writeWord(int value) {
        if (free() < 4) {
            room_ = file_.wordAfter(room_.at, value);
            return;
        }
        const auto v = static_cast<std::uint32_t>(value);
        room_.at[0] = static_cast<unsigned char>(v >> 24);
        room_.at[1] = static_cast<unsigned char>(v >> 16);
        room_.at[2] = static_cast<unsigned char>(v >> 8);
        room_.at[3] = static_cast<unsigned char>(v);
        room_.at += 4;
    }
    void writeByte(int value) {
        if (free() < 1) {
            room_ = file_.byteAfter(room_.at, value);
            return;
        }
        *room_.at++ = static_cast<unsigned char>(value);
    }
    void writeDouble(double value) {
        if (free() < 8) {
            room_ = file_.doubleAfter(room_.at, value);
            return;
        }
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i)
            room_.at[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
        room_.at += 8;
    }
    // As FileCtl::writeString: 0x22, the characters, 00; a null string is 00.
    void writeString(const char *s) {
        if (!s) {
            writeByte(0);
            return;
        }
        const std::size_t n = std::strlen(s);
        if (free() < n + 2) {
            room_ = file_.stringAfter(room_.at, s);
            return;
        }
        room_.at[0] = 0x22;
        std::memcpy(room_.at + 1, s, n);
        room_.at[n + 1] = 0;
        room_.at += n + 2;
    }

    // The stream counts what was written, so that it can be written to
    // directly; resume() takes up the cursor again after such writes.
    void release() {
        file_.fill(room_.at);
        room_ = {nullptr, nullptr};
    }
    void resume() { room_ = file_.room(); }

private:
    std::size_t free() const { return static_cast<std::size_t>(room_.end - room_.at); }

    FileCtl<FILE *> &file_;
    FileCtl<FILE *>::Room room_;
};

#endif
