// Design libraries: the process-wide list of libraries read from the
// configuration file "$HOX/etc/.HOXRC", and path expansion of configured paths.
#ifndef HOX_WENDREL_H
#define HOX_WENDREL_H

#include "ir/maps.h"
#include "ir/sllist.h"
#include "ir/strings.h"

class Design;

// One design library: an upper-cased name and a directory.
class Lib {
public:
    explicit Lib(const char *name);

    const char *get_name() const { return name_; }
    const char *get_path() const { return path_; }
    void set_path(const char *path) { path_ = path; }
    SLList<Design *> gen_designs() const { return units_; }

    // The unit name: primary alone, or primary "__" secondary.
    static String makeName(const char *primary, const char *secondary);

private:
    const char *name_;
    const char *path_;
    StringMap<Design *> index_;
    SLList<Design *> units_;
};

// Handle on the process-wide list of libraries; the first construction reads
// the configuration.
class gLib {
public:
    gLib();

    // The library of that name, or null after reporting that it is undefined.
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
