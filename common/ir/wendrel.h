// Design libraries: the process-wide list of libraries read from the
// configuration file "$HOX/etc/.HOXRC", and path expansion of configured paths.
#ifndef HOX_WENDREL_H
#define HOX_WENDREL_H

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ir/maps.h"
#include "ir/sllist.h"
#include "ir/strings.h"

class Design;

// One design library: an upper-cased name, a directory, and its units, filed
// under their upper-cased unit names. A unit's file is <directory>/<unit name>.if.
class Lib {
public:
    explicit Lib(const char *name);

    const char *get_name() const { return name_; }
    const char *get_path() const { return path_; }
    void set_path(const char *path) { path_ = path; }
    // The filed units, in the order they were last filed.
    SLList<Design *> gen_designs() const;

    // Files every unit file of the directory under the unit name its file
    // name gives (<unit name>.if); a unit's header is read when the unit is
    // first searched for or listed, and a unit whose header cannot be read or
    // names another unit is then dropped. A directory that cannot be read is
    // fatal. Answers 1.
    int open();
    // Files a unit in memory, replacing one of the same name, and points its
    // path at its file in this library; a name no file of the listing had
    // marks the unit's file as new (Design::set_new_file). 0 after reporting a unit without a
    // usable name (none, or one that would leave the directory).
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

    // The unit name: primary alone, or primary "__" secondary.
    static String makeName(const char *primary, const char *secondary);

private:
    friend class gLib;  // asks whether a library holds units, without a copy

    // Where a unit is filed: the key it was filed under, so that a unit
    // renamed since is still unfiled whole, its place in units_, and for a
    // unit filed from the listing whose header is not read yet, its entry in
    // unread_ (-1 once read, or for a unit filed in memory).
    struct Filing {
        String key;
        std::list<Design *>::iterator at;
        long unread;
    };

    // Reads the header of a unit filed from the directory listing, if not
    // read yet, and unfiles the unit when it cannot be used; answers the
    // unit, or null when it was dropped. Reading a header changes what is
    // filed, but not what the library holds: it is done by const searches.
    Design *settle(Design *unit) const;
    void settleAll() const;
    // 1 when a listing had a unit file of this upper-cased unit name, or
    // one whose name hashes alike: a unit then taken for an old file only
    // costs its first save a look at the file system.
    bool wasListed(const String &key) const;

    const char *name_;
    const char *path_;
    // Each key names at most one unit: filing a unit unfiles the older one.
    std::unordered_map<String, Design *> index_;
    std::list<Design *> units_;  // in the order they were last filed
    std::unordered_map<Design *, Filing> filed_;
    // The directory listed and the file name of each unit filed from the
    // listing, by Filing::unread.
    struct Unread {
        const char *directory;
        String entry;
    };
    std::vector<Unread> unread_;
    // The units filed from a listing are made in one block per listing and
    // live for the run, like every unit; one dropped unread stays unused.
    std::vector<std::unique_ptr<Design[]>> placeholders_;
    // Hashes of the upper-cased file names of the unit files the listings
    // had, sorted: one block, however many files.
    std::vector<std::size_t> listed_;
};

// Handle on the process-wide list of libraries; the first construction reads
// the configuration.
class gLib {
public:
    gLib();

    // The library of that name, or null after reporting that it is undefined.
    // A library that holds no unit yet is scanned (Lib::open) first.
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
