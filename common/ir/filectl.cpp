// Unit file stream. Every element is encoded byte by byte, most significant
// byte first, so files are the same on every host. Reads check each element
// completely and abandon the load on a short read instead of answering garbage.
#include "ir/filectl.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ir/strings.h"

namespace {
constexpr int kQuote = 0x22;
char sharedBuffer[64 * 1024];
bool sharedBufferLent = false;
}

FileCtl<FILE *>::~FileCtl() {
    if (file_)
        std::fclose(file_);  // before the buffer it may still use is lent again
    releaseBuffer();
}

int FileCtl<FILE *>::open(const char *path, const char *mode) {
    if (file_)
        std::fclose(file_);
    releaseBuffer();
    file_ = std::fopen(path, mode);
    writeFailed_ = false;
    return file_ ? 1 : 0;
}

int FileCtl<FILE *>::wopenDescriptor(int fd) {
    if (file_)
        std::fclose(file_);
    releaseBuffer();
    writeFailed_ = false;
    file_ = fd >= 0 ? fdopen(fd, "wb+") : nullptr;
    if (!file_) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    // One block for the whole run, lent to one stream at a time: a large
    // allocation per save would make the allocator sort its free lists
    // every time. A second stream open at once keeps the usual buffer.
    if (!sharedBufferLent && std::setvbuf(file_, sharedBuffer, _IOFBF, sizeof sharedBuffer) == 0) {
        sharedBufferLent = true;
        lentBuffer_ = true;
    }
    return 1;
}

void FileCtl<FILE *>::releaseBuffer() {
    if (lentBuffer_) {
        lentBuffer_ = false;
        sharedBufferLent = false;
    }
}

int FileCtl<FILE *>::close() {
    if (!file_)
        return 0;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    releaseBuffer();
    return (flushed && closed && !writeFailed_) ? 1 : 0;
}

int FileCtl<FILE *>::seek(long offset, int whence) {
    return (file_ && std::fseek(file_, offset, whence) == 0) ? 1 : 0;
}

long FileCtl<FILE *>::tell() const { return file_ ? std::ftell(file_) : -1; }

void FileCtl<FILE *>::writeBytes(const unsigned char *buf, int n) {
    if (!file_ || std::fwrite(buf, 1, n, file_) != static_cast<std::size_t>(n))
        writeFailed_ = true;
}

void FileCtl<FILE *>::readBytes(unsigned char *buf, int n) {
    if (!file_ || std::fread(buf, 1, n, file_) != static_cast<std::size_t>(n))
        throw UnitReadAbandoned{};
}

void FileCtl<FILE *>::writeWord(int value) {
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    writeBytes(b, 4);
}

int FileCtl<FILE *>::readWord() {
    unsigned char b[4];
    readBytes(b, 4);
    const std::uint32_t v = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
                            (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
    return static_cast<std::int32_t>(v);
}

void FileCtl<FILE *>::writeByte(int value) {
    const unsigned char b = static_cast<unsigned char>(value);
    writeBytes(&b, 1);
}

signed char FileCtl<FILE *>::readByte() {
    unsigned char b;
    readBytes(&b, 1);
    return static_cast<signed char>(b);
}

void FileCtl<FILE *>::writeDouble(double value) {
    std::uint64_t bits;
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

void FileCtl<FILE *>::writeString(const char *s) {
    if (s) {
        const unsigned char quote = kQuote;
        writeBytes(&quote, 1);
        writeBytes(reinterpret_cast<const unsigned char *>(s), static_cast<int>(std::strlen(s)));
    }
    const unsigned char nul = 0;
    writeBytes(&nul, 1);
}

const char *FileCtl<FILE *>::readString() {
    if (readByte() != kQuote)
        return nullptr;
    std::string text;
    for (;;) {
        const signed char c = readByte();
        if (c == 0)
            break;
        text.push_back(static_cast<char>(c));
    }
    return intern(text);
}
