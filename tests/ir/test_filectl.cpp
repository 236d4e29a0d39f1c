// Unit file stream: byte encodings, round trips, and reads that meet the end
// of the file abandoning the load instead of looping or answering garbage.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "ir/filectl.h"

namespace {
class TempFile {
public:
    TempFile() {
        char name[] = "/tmp/hox_filectl_XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        ::close(fd);
        path_ = name;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const char *path() const { return path_.c_str(); }
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out;
        FILE *f = std::fopen(path_.c_str(), "rb");
        for (int c; (c = std::fgetc(f)) != EOF;)
            out.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
        return out;
    }
    void write(const std::vector<unsigned char> &data) const {
        FILE *f = std::fopen(path_.c_str(), "wb");
        if (!data.empty())
            std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }

private:
    std::string path_;
};

using Bytes = std::vector<unsigned char>;
}  // namespace

TEST(FileCtl, EncodingsAreBigEndianAndExact) {
    TempFile t;
    FileCtl<FILE *> f;
    ASSERT_EQ(f.wopen(t.path()), 1);
    f.writeWord(0x01030507);
    f.writeWord(-1);
    f.writeWord(-2);
    f.writeByte(200);
    f.writeDouble(1.0);
    f.writeDouble(-2.5);
    f.writeString("2.8");
    f.writeString("");
    f.writeString(nullptr);
    ASSERT_EQ(f.close(), 1);
    EXPECT_EQ(t.bytes(), (Bytes{0x01, 0x03, 0x05, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xC8,
                                0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0xC0, 0x04, 0, 0, 0, 0, 0, 0,
                                0x22, 0x32, 0x2E, 0x38, 0x00, 0x22, 0x00, 0x00}));

    ASSERT_EQ(f.ropen(t.path()), 1);
    EXPECT_EQ(f.readWord(), 0x01030507);
    EXPECT_EQ(f.readWord(), -1);
    EXPECT_EQ(f.readWord(), -2);
    EXPECT_EQ(f.readByte(), -56);  // 200 comes back as a signed byte
    EXPECT_EQ(f.readDouble(), 1.0);
    EXPECT_EQ(f.readDouble(), -2.5);
    EXPECT_STREQ(f.readString(), "2.8");
    const char *empty = f.readString();
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(f.readString(), nullptr);
    EXPECT_THROW(f.readByte(), UnitReadAbandoned);
    f.close();
}

TEST(FileCtl, LongStringsReadBackWhole) {
    for (std::size_t n : {254u, 255u, 256u, 5000u}) {
        TempFile t;
        const std::string s(n, 'q');
        FileCtl<FILE *> f;
        ASSERT_EQ(f.wopen(t.path()), 1);
        f.writeString(s.c_str());
        f.writeWord(42);
        ASSERT_EQ(f.close(), 1);
        ASSERT_EQ(f.ropen(t.path()), 1);
        EXPECT_EQ(f.readString(), s) << n;
        EXPECT_EQ(f.readWord(), 42) << n;
        f.close();
    }
}

TEST(FileCtl, StrayByteReadsAsNullString) {
    TempFile t;
    t.write({0x41, 0x00, 0x00, 0x00, 0x05});
    FileCtl<FILE *> f;
    ASSERT_EQ(f.ropen(t.path()), 1);
    EXPECT_EQ(f.readString(), nullptr);
    EXPECT_EQ(f.readWord(), 5);  // the stray byte alone was consumed
    f.close();
}

TEST(FileCtl, PartialWordAbandons) {
    TempFile t;
    t.write({0, 0, 0, 9, 0x12, 0x34});
    FileCtl<FILE *> f;
    ASSERT_EQ(f.ropen(t.path()), 1);
    EXPECT_EQ(f.readWord(), 9);
    EXPECT_THROW(f.readWord(), UnitReadAbandoned);
    EXPECT_THROW(f.readWord(), UnitReadAbandoned);
    f.close();
}

TEST(FileCtl, ReadWithoutOpenFileAbandons) {
    FileCtl<FILE *> f;
    EXPECT_THROW(f.readWord(), UnitReadAbandoned);
    EXPECT_THROW(f.readString(), UnitReadAbandoned);
    EXPECT_EQ(f.ropen("/nonexistent/dir/x.if"), 0);
    EXPECT_THROW(f.readDouble(), UnitReadAbandoned);
    EXPECT_EQ(f.close(), 0);
}

TEST(FileCtl, CutAtEveryOffsetAbandonsCleanly) {
    TempFile full;
    {
        FileCtl<FILE *> f;
        ASSERT_EQ(f.wopen(full.path()), 1);
        f.writeWord(0x01030507);
        f.writeString("ENTITY_NAME");
        f.writeByte(-3);
        f.writeDouble(3.25);
        f.writeString(nullptr);
        f.writeString("");
        f.writeWord(-77);
        ASSERT_EQ(f.close(), 1);
    }
    const Bytes whole = full.bytes();
    // Reads the whole record sequence; answers how far it got.
    auto readAll = [](FileCtl<FILE *> &f) {
        int done = 0;
        try {
            if (f.readWord() != 0x01030507) return -1;
            ++done;
            if (std::string(f.readString()) != "ENTITY_NAME") return -1;
            ++done;
            if (f.readByte() != -3) return -1;
            ++done;
            if (f.readDouble() != 3.25) return -1;
            ++done;
            if (f.readString() != nullptr) return -1;
            ++done;
            const char *e = f.readString();
            if (!e || *e) return -1;
            ++done;
            if (f.readWord() != -77) return -1;
            ++done;
        } catch (const UnitReadAbandoned &) {
            return -(done + 100);
        }
        return done;
    };
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        TempFile t;
        t.write(Bytes(whole.begin(), whole.begin() + cut));
        FileCtl<FILE *> f;
        ASSERT_EQ(f.ropen(t.path()), 1);
        const int got = readAll(f);
        f.close();
        if (cut == whole.size())
            EXPECT_EQ(got, 7);
        else
            EXPECT_LE(got, -100) << "cut at " << cut << " was not abandoned";
    }
}

TEST(FileCtl, StringCutAfterQuoteAbandons) {
    TempFile t;
    t.write({0x22, 'a', 'b'});
    FileCtl<FILE *> f;
    ASSERT_EQ(f.ropen(t.path()), 1);
    EXPECT_THROW(f.readString(), UnitReadAbandoned);
    f.close();
}

TEST(FileCtl, SeekAndUpdateInPlace) {
    TempFile t;
    FileCtl<FILE *> f;
    ASSERT_EQ(f.wopen(t.path()), 1);
    for (int i = 0; i < 4; ++i)
        f.writeWord(i);
    ASSERT_EQ(f.close(), 1);
    ASSERT_EQ(f.rwopen(t.path()), 1);
    ASSERT_EQ(f.seek(8, SEEK_SET), 1);
    f.writeWord(99);
    ASSERT_EQ(f.close(), 1);
    ASSERT_EQ(f.ropen(t.path()), 1);
    f.seek(4, SEEK_SET);
    EXPECT_EQ(f.readWord(), 1);
    EXPECT_EQ(f.readWord(), 99);
    EXPECT_EQ(f.readWord(), 3);
    f.close();
}

TEST(FileCtl, FailedWritesAreReportedByClose) {
    FileCtl<FILE *> f;
    if (f.wopen("/dev/full") != 1)
        GTEST_SKIP() << "/dev/full is not available";
    for (int i = 0; i < 5000; ++i)
        f.writeWord(i);
    EXPECT_EQ(f.close(), 0);
}

// ---------------------------------------------------------------------------
// Writing through a descriptor: the bytes are gathered and go out a block at
// a time and at close().

namespace {

// One mixed sequence of every element; `seed` varies the contents and `bulk`
// adds a long string and a long run of short ones so a file outgrows any
// small buffer.
void writeSample(FileCtl<FILE *> &f, int seed, int bulk) {
    f.writeWord(0x01030507 + seed);
    f.writeString("2.8");
    f.writeZeros(seed % 300);
    f.writeByte(-seed);
    f.writeDouble(seed * 0.5);
    f.writeString(nullptr);
    if (bulk)  // one string longer than any block a stream starts with
        f.writeString(std::string(70000 + seed, 'x').c_str());
    for (int i = 0; i < bulk; ++i) {
        f.writeString(("name_" + std::to_string(seed) + "_" + std::to_string(i)).c_str());
        f.writeWord(i);
    }
    f.writeWord(-1);
}

int createFor(const TempFile &t) { return ::open(t.path(), O_WRONLY | O_TRUNC); }

bool descriptorIsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

// The bytes the stream writes by path, the reference for a descriptor's.
Bytes byPath(int seed, int bulk) {
    TempFile t;
    FileCtl<FILE *> f;
    EXPECT_EQ(f.wopen(t.path()), 1);
    writeSample(f, seed, bulk);
    EXPECT_EQ(f.close(), 1);
    return t.bytes();
}

}  // namespace

// Two streams gathering at once (one of them has to do without the shared
// buffer), then each reused for a shorter file: every file holds exactly
// what was written to it, and every descriptor is closed.
TEST(FileCtl, DescriptorWritesMatchWritesByPath) {
    struct Case {
        int seedA, bulkA, seedB, bulkB;
    };
    const Case cases[] = {
        {1, 0, 2, 0},
        {3, 20000, 4, 5},     // the first outgrows a block
        {5, 3, 6, 30000},     // the second does
        {9, 150000, 10, 1},   // many blocks' worth
        {7, 0, 8, 0},         // shorter again: nothing of the earlier files stays
    };
    FileCtl<FILE *> a, b;
    for (const Case &c : cases) {
        TempFile ta, tb;
        const int fa = createFor(ta), fb = createFor(tb);
        ASSERT_GE(fa, 0);
        ASSERT_GE(fb, 0);
        ASSERT_EQ(a.wopenDescriptor(fa), 1);
        ASSERT_EQ(b.wopenDescriptor(fb), 1);
        EXPECT_TRUE(a.isOpen());
        writeSample(a, c.seedA, c.bulkA);
        writeSample(b, c.seedB, c.bulkB);
        const long toldA = a.tell();
        EXPECT_EQ(b.close(), 1);
        EXPECT_EQ(a.close(), 1);
        EXPECT_EQ(toldA, static_cast<long>(ta.bytes().size()));
        EXPECT_FALSE(a.isOpen());
        EXPECT_FALSE(descriptorIsOpen(fa));
        EXPECT_FALSE(descriptorIsOpen(fb));
        EXPECT_EQ(ta.bytes(), byPath(c.seedA, c.bulkA)) << c.seedA;
        EXPECT_EQ(tb.bytes(), byPath(c.seedB, c.bulkB)) << c.seedB;
    }
}

TEST(FileCtl, DescriptorFailuresAreReportedByClose) {
    FileCtl<FILE *> f;
    EXPECT_EQ(f.wopenDescriptor(-1), 0);
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.close(), 0);

    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0)
        GTEST_SKIP() << "/dev/full is not available";
    ASSERT_EQ(f.wopenDescriptor(full), 1);
    writeSample(f, 1, 10);
    EXPECT_EQ(f.close(), 0);
    EXPECT_FALSE(descriptorIsOpen(full));
    // A block that fails to go out before the end is remembered too.
    const int fullAgain = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fullAgain, 0);
    ASSERT_EQ(f.wopenDescriptor(fullAgain), 1);
    writeSample(f, 1, 150000);
    f.writeWord(1);
    EXPECT_EQ(f.close(), 0);
    EXPECT_FALSE(descriptorIsOpen(fullAgain));

    // A stream dropped while gathering closes its descriptor and writes nothing.
    TempFile t;
    const int fd = createFor(t);
    {
        FileCtl<FILE *> dropped;
        ASSERT_EQ(dropped.wopenDescriptor(fd), 1);
        writeSample(dropped, 2, 10);
    }
    EXPECT_FALSE(descriptorIsOpen(fd));
    EXPECT_EQ(t.bytes(), Bytes{});
    // The shared buffer was given back: a new stream starts empty.
    TempFile u;
    ASSERT_EQ(f.wopenDescriptor(createFor(u)), 1);
    f.writeWord(7);
    EXPECT_EQ(f.close(), 1);
    EXPECT_EQ(u.bytes(), (Bytes{0, 0, 0, 7}));
}

// ---------------------------------------------------------------------------
// Writing through a FileCursor: the cursor keeps its place in the gathered
// block of the stream, hands it back for writes of the stream's own, and
// lets the stream write what does not fit.

namespace {

// One element of a written sequence; `direct` ones are written by the
// stream itself between release() and resume(), as a unit file's link
// records are.
struct Element {
    enum Kind { word, byte, real, string, nullString, zeros };
    Element(Kind k, int v = 0, std::string t = {}, bool d = false)
        : kind(k), value(v), text(std::move(t)), direct(d) {}
    Kind kind;
    int value;
    std::string text;
    bool direct;
};
using Sequence = std::vector<Element>;

// Every kind of element, a string longer than a block, runs of short
// strings, then runs of words, of bytes and of doubles alone, so that each
// kind of element meets the end of the room; `seed` varies contents and sizes.
Sequence sampleSequence(int seed, int bulk) {
    Sequence s;
    s.push_back({Element::word, 0x01030507 + seed});
    s.push_back({Element::string, 0, "2.8"});
    s.push_back({Element::zeros, seed % 300, "", true});
    s.push_back({Element::byte, -seed});
    s.push_back({Element::real, seed});
    s.push_back({Element::nullString});
    if (bulk)
        s.push_back({Element::string, 0, std::string(70000 + seed, 'x')});
    for (int i = 0; i < bulk; ++i) {
        s.push_back({Element::string, 0, "name_" + std::to_string(seed) + "_" + std::to_string(i)});
        s.push_back({Element::word, i, "", i % 7 == 3});
    }
    for (int i = 0; i < bulk; ++i)
        s.push_back({Element::word, -i});
    for (int i = 0; i < bulk; ++i)
        s.push_back({Element::byte, i});
    for (int i = 0; i < bulk; ++i)
        s.push_back({Element::real, i - seed});
    s.push_back({Element::word, -1});
    return s;
}

void writeByStream(FileCtl<FILE *> &f, const Element &e) {
    switch (e.kind) {
    case Element::word: f.writeWord(e.value); break;
    case Element::byte: f.writeByte(e.value); break;
    case Element::real: f.writeDouble(e.value * 0.5); break;
    case Element::string: f.writeString(e.text.c_str()); break;
    case Element::nullString: f.writeString(nullptr); break;
    case Element::zeros: f.writeZeros(e.value); break;
    }
}

void writeByCursor(FileCtl<FILE *> &f, const Sequence &sequence) {
    FileCursor out(f);
    for (const Element &e : sequence) {
        if (e.direct || e.kind == Element::zeros) {
            out.release();
            writeByStream(f, e);
            out.resume();
            continue;
        }
        switch (e.kind) {
        case Element::word: out.writeWord(e.value); break;
        case Element::byte: out.writeByte(e.value); break;
        case Element::real: out.writeDouble(e.value * 0.5); break;
        case Element::string: out.writeString(e.text.c_str()); break;
        case Element::nullString: out.writeString(nullptr); break;
        case Element::zeros: break;
        }
    }
}

// The bytes of the stream's own writes of the sequence, to a path.
Bytes byStream(const Sequence &sequence) {
    TempFile t;
    FileCtl<FILE *> f;
    EXPECT_EQ(f.wopen(t.path()), 1);
    for (const Element &e : sequence)
        writeByStream(f, e);
    EXPECT_EQ(f.close(), 1);
    return t.bytes();
}

// How often a held stream ran its beforeSpill.
int spills = 0;

}  // namespace

// Every way a stream takes bytes: by path (no gathered block, so every
// element goes through the stream), through a descriptor in blocks, and
// held whole up to a limit that the file may pass. The file holds exactly
// the bytes of the stream's own writes, and tell() counts them all.
TEST(FileCursor, WritesTheBytesOfTheStreamsOwnWrites) {
    enum class Way { path, descriptor, held };
    struct Case {
        Way way;
        int seed, bulk;
        std::size_t limit;  // for `held`
    };
    const Case cases[] = {
        {Way::path, 1, 0, 0},
        {Way::path, 2, 3000, 0},
        {Way::descriptor, 3, 0, 0},
        {Way::descriptor, 4, 20000, 0},   // outgrows a block
        {Way::descriptor, 5, 90000, 0},   // many blocks' worth
        {Way::descriptor, 6, 90001, 0},   // the same, each element shifted
        {Way::held, 7, 30000, 8u << 20},  // held whole
        {Way::held, 8, 60000, 300000},    // passes the limit, then goes out in blocks
        {Way::descriptor, 9, 2, 0},       // short again after long ones
    };
    for (const Case &c : cases) {
        const Sequence sequence = sampleSequence(c.seed, c.bulk);
        TempFile t;
        FileCtl<FILE *> f;
        spills = 0;
        if (c.way == Way::path) {
            ASSERT_EQ(f.wopen(t.path()), 1);
        } else {
            ASSERT_EQ(f.wopenDescriptor(createFor(t)), 1);
            if (c.way == Way::held)
                f.holdGathered(c.limit, [] { ++spills; });
        }
        writeByCursor(f, sequence);
        const long told = f.tell();
        const bool heldWhole = f.holdsWhole();
        ASSERT_EQ(f.close(), 1);
        const Bytes expected = byStream(sequence);
        EXPECT_EQ(t.bytes(), expected) << c.seed;
        EXPECT_EQ(told, static_cast<long>(expected.size())) << c.seed;
        if (c.way == Way::held) {
            EXPECT_EQ(heldWhole, expected.size() <= c.limit) << c.seed;
            EXPECT_EQ(spills, heldWhole ? 0 : 1) << c.seed;
        }
    }
}
