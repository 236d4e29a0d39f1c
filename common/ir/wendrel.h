// Design libraries: the process-wide list of libraries read from the
// configuration file "$HOX/etc/.HOXRC", and path expansion of configured paths.
#ifndef HOX_WENDREL_H
#define HOX_WENDREL_H

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ir/maps.h"
#include "ir/sllist.h"
#include "ir/strings.h"

class Design;

// One design library: an upper-cased name, a directory, and its units, filed
// under their unit names, letter case ignored. A unit's file is <directory>/<unit name>.if.
class Lib {
public:
    explicit Lib(const char *name);
    ~Lib();
    Lib(const Lib &) = delete;
    Lib &operator=(const Lib &) = delete;

    const char *get_name() const { return name_; }
    const char *get_path() const { return path_; }
    void set_path(const char *path) { path_ = path; }
    // The filed units, in the order they were last filed.
    SLList<Design *> gen_designs() const;

    // Opens the directory for its listing, which files every unit file of
    // the directory under the unit name its file name gives (<unit name>.if).
    // The listing is read when a search first misses the units filed in
    // memory since the open, before a file is written that it could show
    // (listBeforeWriting), or when all units are asked for; a unit's header
    // is read when the unit is first searched for or listed, and a unit whose
    // header cannot be read or names another unit is then dropped. A
    // directory that cannot be read is fatal. Answers 1.
    int open();
    // Files a unit in memory, replacing one of the same name, and points its
    // path at its file in this library. Once the listing is read, a name no
    // file of the listing had marks the unit's file as new
    // (Design::set_new_file); before, the unit is marked as filed unlisted
    // (Design::set_file_unlisted). 0 after reporting a unit without a usable
    // name (none, or one that would leave the directory).
    int add_designs(Design *unit);
    // Unfiles a unit in memory; the unit itself stays. 0 for a unit without name.
    int sub_designs(Design *unit);
    // The unit filed under the name, letter case ignored ("" secondary for
    // primary units); null when there is none.
    Design *search(const char *primary, const char *secondary) const;
    // Nothing to release: units live for the run. Answers 1.
    int close();
    // Prints the library's name, directory and unit names on standard output
    // and, with a non-zero argument, the header of each unit (common/print).
    // Answers 1.
    int dump(int full) const;

    // Reads, before `unit`'s file is written, the listing of every library
    // opened and not listed yet that does not file `unit` since its open:
    // a listing shows the directory as it was opened.
    static void listBeforeWriting(const Design *unit);

    // The unit name: primary alone, or primary "__" secondary.
    static String makeName(const char *primary, const char *secondary);

private:
    friend class gLib;  // asks whether a library holds units, without a copy

    // One filing of a unit under its name: a unit file of a listing, whose
    // unit is made when its header is first read, or a unit filed in memory.
    // Slots are never removed: an unfiled one stays, so that its name still
    // tells that a listing had that file.
    struct Slot {
        const char *name;       // the file name of a listed unit; else the
                                // unit name within the unit's path
        const char *directory;  // the directory listed; null for a unit filed in memory
        Design *unit;           // null for a listed unit not read yet
        std::uint32_t length;   // of the unit name, ".if" left out
        std::uint32_t hash;     // of the unit name, letter case ignored
        std::int32_t prev;      // neighbours in the order of filing, -1 at either end
        std::int32_t next;
        bool filed;
    };

    // Reads the header of a unit filed from the directory listing, if not
    // read yet, and unfiles the unit when it cannot be used; answers the
    // unit, or null when it was dropped. Reading a header changes what is
    // filed, but not what the library holds: it is done by const searches.
    Design *settle(std::int32_t slot) const;
    void settleAll() const;
    // Reads the listing opened by open(), if not read yet, and files its units
    // before the units filed in memory since the open.
    void readListing() const;
    void fileListing(const std::vector<char> &listed, std::size_t units, const char *dir);
    // The filed slot of that unit name, letter case ignored; -1 when none.
    std::int32_t findFiled(std::string_view name, std::uint32_t hash) const;
    // 1 when a listing had a unit file of that unit name, letter case
    // ignored: a unit then taken for an old file only costs its first save a
    // look at the file system.
    bool wasListed(std::string_view name, std::uint32_t hash) const;
    // Appends a filed slot at the end of the order and indexes it.
    std::int32_t file(const Slot &slot);
    // Files an unfiled slot again, at the end of the order.
    void refile(std::int32_t slot);
    void unfile(std::int32_t slot);
    void index(std::int32_t slot);

    const char *name_;
    const char *path_;
    std::vector<Slot> slots_;
    // Open addressing over slots_ by name hash, -1 for a free place; never
    // more than half full.
    std::vector<std::int32_t> table_;
    std::int32_t first_ = -1;  // the order in which units were last filed
    std::int32_t last_ = -1;
    // The slot of each unit made or filed in memory so far.
    std::unordered_map<Design *, std::int32_t> slotOf_;
    // The file names of each listing, one after another, each ended by a NUL.
    std::vector<std::vector<char>> listings_;
    // The directory opened for a listing not read yet; -1 when none.
    int listing_ = -1;
    // The first slot made after the last open: slots from there on that are
    // not listed ones are units filed in memory since the open.
    std::int32_t openedAt_ = 0;
};

// Handle on the process-wide list of libraries; the first construction reads
// the configuration.
class gLib {
public:
    gLib();

    // The library of that name, or null after reporting that it is undefined.
    // A library that holds no unit, and has no listing waiting to be read,
    // is opened (Lib::open) first.
    Lib *open(const char *name);
    // The first library whose name equals `name` without regard to case.
    Lib *search(const char *name) const;
    // Reads one configuration file; 0 when it cannot be opened.
    int setLib(const char *file);

    static SLList<Lib *> _libs;
};

// Expands a leading "~" (HOME) or "$NAME" (an environment variable) up to the
// first "/"; unset variables expand to nothing. Answers 1.
int resolve_path(String &path);

#endif
