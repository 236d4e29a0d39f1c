// The temporary file of a unit file's save, and how it becomes the unit file.
// Where the file system allows it the file is anonymous (it has no name in
// the directory until it is published, and vanishes if the process dies);
// otherwise it is a named file beside the unit file, renamed over it. Either
// way the unit file's name shows the new content only once every write
// succeeded.
#ifndef HOX_VIF_TEMPORARY_H
#define HOX_VIF_TEMPORARY_H

#include <string>

namespace vif {

struct Temporary {
    int fd = -1;
    std::string name;        // its name in the directory; empty for an anonymous file
    bool replacing = false;  // a unit file was there when the save began
    bool flushFirst = false; // closing may report write errors on this file system
    bool askWhenPublished = false;  // whether a unit file is there is not asked yet
};

// What a save knows of the unit file it writes.
enum class UnitFile {
    ask,               // the file system is asked whether it is there, and its mode
    knownNew,          // the library index knows no unit file of that name exists
    askWhenPublished,  // asked when the file is published, where the file allows it
};

// A temporary file beside `path`, open for writing, with the mode the unit
// file has or, for a new one, 0666 less the umask. With `knownNew` the mode
// is not asked; with `askWhenPublished` an anonymous file is given the mode
// when it is published, so that a save on the analysis thread asks the
// directory nothing while the writer thread changes it. False (nothing left
// behind) when no file can be created.
bool createTemporary(const char *path, UnitFile known, Temporary &temporary);

// Every write succeeded: names the file `target` (over the unit file there)
// and closes it. False when that failed, with nothing left behind and the
// unit file as it was. Counts as one rename for HOX_TEST_STOP_AT_RENAME.
bool publishTemporary(Temporary &temporary, const char *target);

// A write failed: closes the file and removes its name, if it has one.
void discardTemporary(Temporary &temporary);

// An anonymous file in `directory` (a path ending in '/', or "" for the
// current directory) with mode 0666 less the umask, for the writer thread to
// keep ready; -1 when the file system or the directory does not allow one.
int makeAnonymousFile(const std::string &directory);

}  // namespace vif

#endif
