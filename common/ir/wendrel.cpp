// Design libraries. The configuration file is a stream of blank-separated
// words: LIBRARY name directory, INCLUDE file, and "#" comments to the end of
// the line. Included files are read in place; a file already being read is
// not entered again, so a configuration that includes itself cannot loop.
// A library indexes its units by upper-cased unit name; its directory is
// scanned by listing the unit files, and a unit's header is read when the
// unit is first needed, so a program start costs one listing, not a read of
// every unit file.
#include "ir/wendrel.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"

const char *workLibName = "WORK";

SLList<Lib *> gLib::_libs;

Lib::Lib(const char *name) : name_(name), path_("") {}

String Lib::makeName(const char *primary, const char *secondary) {
    String unit = primary ? primary : "";
    if (secondary && *secondary)
        unit += String("__") + secondary;
    return unit;
}

namespace {

// A name part that can stand in a file name inside the library directory:
// no "/", and not a directory's own or parent entry.
bool staysInDirectory(const char *part) {
    return !std::strchr(part, '/') && std::strcmp(part, ".") != 0 && std::strcmp(part, "..") != 0;
}

// Faults of the configuration and of library directories concern no source
// line: they are reported under the program's own name.
const char *programName() {
#ifdef __GLIBC__
    return program_invocation_short_name;
#else
    return "hox";
#endif
}

// `dir` as an absolute path, for messages about a directory that is missing.
String absolutePath(const char *dir) {
    if (dir[0] == '/')
        return dir;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        return dir;
    return String(cwd) + "/" + dir;
}

// A unit whose names can name its file inside the library directory; other
// units are reported and never filed.
bool legalUnitNames(const char *primary, const char *secondary) {
    if (primary && *primary && staysInDirectory(primary) &&
        (!secondary || staysInDirectory(secondary)))
        return true;
    errCtl.error(st_error, "Lib::add_designs()", "Illegal design unit.");
    return false;
}

bool endsWith(const String &text, const char *tail) {
    const std::size_t n = std::strlen(tail);
    return text.size() > n && text.compare(text.size() - n, n, tail) == 0;
}

}  // namespace

int Lib::open() {
    const char *dir = path_ ? path_ : "";
    struct stat status;
    if (stat(dir, &status) != 0) {
        if (errno == ENOENT)
            errCtl.errorAt(programName(), st_fatal, "Lib::open()",
                           "Directory `%s' of library `%s' does not exist; create it first.",
                           absolutePath(dir).c_str(), name_);
        else
            errCtl.errorAt(programName(), st_fatal, "Lib::open()", "`%s' path can not be accessed.",
                           dir);
        return 1;
    }
    if (!S_ISDIR(status.st_mode)) {
        errCtl.errorAt(programName(), st_fatal, "Lib::open()", "`%s' path is not directory.", dir);
        return 1;
    }
    std::vector<String> entries;
    {
        std::unique_ptr<DIR, int (*)(DIR *)> listing(opendir(dir), closedir);
        if (!listing) {
            errCtl.errorAt(programName(), st_fatal, "Lib::open()",
                           "`%s' directory can not be opened.", dir);
            return 1;
        }
        while (const dirent *entry = readdir(listing.get()))
            entries.emplace_back(entry->d_name);
    }
    // A unit is filed under the name its file gives, in the order of the
    // listing; its header is read when the unit is first needed. Only a file
    // named after the unit its header holds stays filed: the unit is always
    // read back from <unit name>.if, so a backup such as "old.if.bak", or a
    // renamed file, must not stand for the unit of another file. A name filed
    // already (file names that differ in letter case alone, or a library read
    // again) is settled at once, in the order of the listing, as the last
    // usable unit of a name is the one filed.
    std::size_t units = 0;
    for (const String &entry : entries)
        units += endsWith(entry, ".if");
    index_.reserve(index_.size() + units);
    filed_.reserve(filed_.size() + units);
    unread_.reserve(unread_.size() + units);
    std::vector<std::size_t> listed;
    listed.reserve(units);
    Design *placeholders = nullptr;
    if (units) {
        placeholders_.emplace_back(new Design[units]);
        placeholders = placeholders_.back().get();
    }
    for (String &entry : entries) {
        if (!endsWith(entry, ".if"))
            continue;
        String key = upcase(entry.substr(0, entry.size() - 3));
        listed.push_back(std::hash<String>()(key));
        const auto older = index_.find(key);
        if (older != index_.end()) {
            settle(older->second);
            Design *unit = new Design;
            unit->set_path(intern(String(dir) + "/" + entry));
            // A header that cannot be read is reported by load; the unit is dropped.
            if (!unit->load(1) || makeName(unit->get_pname(), unit->get_sname(1)) + ".if" != entry ||
                !add_designs(unit))
                delete unit;
            else
                unit->set_new_file(false);
            continue;
        }
        // Its path is set when its header is read.
        Design *unit = placeholders++;
        index_.emplace(key, unit);
        filed_.emplace(unit, Filing{std::move(key), units_.insert(units_.end(), unit),
                                    static_cast<long>(unread_.size())});
        unread_.push_back(Unread{dir, std::move(entry)});
    }
    if (units)
        ++searchEpoch;
    std::sort(listed.begin(), listed.end());
    std::vector<std::size_t> merged;
    merged.reserve(listed_.size() + listed.size());
    std::merge(listed_.begin(), listed_.end(), listed.begin(), listed.end(),
               std::back_inserter(merged));
    listed_ = std::move(merged);
    return 1;
}

bool Lib::wasListed(const String &key) const {
    return std::binary_search(listed_.begin(), listed_.end(), std::hash<String>()(key));
}

Design *Lib::settle(Design *unit) const {
    const auto filed = unit ? filed_.find(unit) : filed_.end();
    if (filed == filed_.end() || filed->second.unread < 0)
        return unit;
    // The library object is never const itself; only its searches are.
    Lib *self = const_cast<Lib *>(this);
    Filing &filing = const_cast<Filing &>(filed->second);
    Unread &unread = self->unread_[static_cast<std::size_t>(filing.unread)];
    filing.unread = -1;
    const String entry = std::move(unread.entry);
    unit->set_path(intern(String(unread.directory) + "/" + entry));
    // A header that cannot be read is reported by load; the unit is dropped.
    if (unit->load(1) && makeName(unit->get_pname(), unit->get_sname(1)) + ".if" == entry &&
        legalUnitNames(unit->get_pname(), unit->get_sname(1)))
        return unit;
    // The unit stays in its block, unused.
    self->index_.erase(filing.key);
    self->units_.erase(filing.at);
    self->filed_.erase(unit);
    ++searchEpoch;
    return nullptr;
}

void Lib::settleAll() const {
    for (auto at = units_.begin(); at != units_.end();) {
        Design *unit = *at++;
        settle(unit);
    }
}

SLList<Design *> Lib::gen_designs() const {
    settleAll();
    SLList<Design *> units;
    for (Design *unit : units_)
        units.append(unit);
    return units;
}

int Lib::add_designs(Design *unit) {
    ++searchEpoch;
    const char *primary = unit ? unit->get_pname() : nullptr;
    const char *secondary = unit ? unit->get_sname(1) : nullptr;
    if (!legalUnitNames(primary, secondary))
        return 0;
    const String name = makeName(primary, secondary);
    unit->set_path(intern(String(path_ ? path_ : "") + "/" + name + ".if"));
    String key = upcase(name);
    unit->set_new_file(!wasListed(key));
    const auto older = index_.find(key);
    if (older != index_.end() && older->second != unit) {
        // Replaced before its header was needed: the header is never read,
        // and the unit stays in its block, unused.
        Design *replaced = older->second;
        const auto filing = filed_.find(replaced);
        if (filing != filed_.end() && filing->second.unread >= 0)
            unread_[static_cast<std::size_t>(filing->second.unread)].entry = String();
        sub_designs(replaced);
    }
    // Filed already (under this name or one it had before): moves to the end.
    const auto filed = filed_.find(unit);
    if (filed != filed_.end()) {
        Filing &filing = filed->second;
        units_.splice(units_.end(), units_, filing.at);
        if (filing.key != key) {
            index_.erase(filing.key);
            index_[key] = unit;
            filing.key = std::move(key);
        }
        return 1;
    }
    index_[key] = unit;
    filed_.emplace(unit, Filing{std::move(key), units_.insert(units_.end(), unit), -1});
    return 1;
}

int Lib::sub_designs(Design *unit) {
    ++searchEpoch;
    const auto filed = unit ? filed_.find(unit) : filed_.end();
    if (filed == filed_.end()) {
        const char *primary = unit ? unit->get_pname() : nullptr;
        if (!primary || !*primary) {
            errCtl.error(st_error, "Lib::sub_designs()", "Illegal design unit.");
            return 0;
        }
        return 1;
    }
    index_.erase(filed->second.key);
    units_.erase(filed->second.at);
    filed_.erase(filed);
    return 1;
}

Design *Lib::search(const char *primary, const char *secondary) const {
    const auto found = index_.find(upcase(makeName(primary, secondary)));
    return found == index_.end() ? nullptr : settle(found->second);
}

int Lib::close() { return 1; }

int resolve_path(String &path) {
    if (path.empty() || (path[0] != '~' && path[0] != '$'))
        return 1;
    const std::size_t slash = path.find('/');
    const String rest = slash == String::npos ? String() : path.substr(slash);
    const char *value = nullptr;
    if (path[0] == '~') {
        value = std::getenv("HOME");
    } else {
        const String name = path.substr(1, slash == String::npos ? String::npos : slash - 1);
        value = std::getenv(name.c_str());
    }
    path = String(value ? value : "") + rest;
    return 1;
}

namespace {

// Reads configuration words the way "%s" scanning does, with no length limit.
class WordReader {
public:
    explicit WordReader(FILE *f) : f_(f) {}
    // The next word, or the empty word at the end of the file.
    String word() {
        int c;
        while ((c = std::fgetc(f_)) != EOF && std::isspace(c))
            ;
        String w;
        for (; c != EOF && !std::isspace(c); c = std::fgetc(f_))
            w.push_back(static_cast<char>(c));
        if (c != EOF)
            std::ungetc(c, f_);
        return w;
    }
    void skipLine() {
        int c;
        while ((c = std::fgetc(f_)) != EOF && c != '\n')
            ;
    }
    // End of the file, or a read error, which ends the reading too.
    bool atEnd() const { return std::feof(f_) || std::ferror(f_); }
    bool failed() const { return std::ferror(f_); }

private:
    FILE *f_;
};

// Canonical names of the configuration files being read, outermost first.
std::vector<String> &filesBeingRead() {
    static std::vector<String> files;
    return files;
}

String canonical(const char *file) {
    char resolved[PATH_MAX];
    return realpath(file, resolved) ? String(resolved) : String(file);
}

}  // namespace

gLib::gLib() {
    if (!_libs.empty())
        return;
    const char *hox = std::getenv("HOX");
    if (!hox)
        errCtl.errorAt(programName(), st_fatal, "gLib::gLib()", "Variable `HOX' should be defined.");
    const String file = String(hox) + "/etc/.HOXRC";
    if (!setLib(file.c_str())) {
        struct stat status;
        if (stat(file.c_str(), &status) != 0 && errno == ENOENT)
            errCtl.errorAt(programName(), st_fatal, "gLib::gLib()",
                           "Configuration file `%s' is not found.", file.c_str());
        errCtl.errorAt(programName(), st_fatal, "gLib::gLib()", "`%s' is a corrupted file.",
                       file.c_str());
    }
}

Lib *gLib::search(const char *name) const {
    if (!name)
        return nullptr;
    for (Lib *lib : _libs)
        if (iequal(lib->get_name(), name))
            return lib;
    return nullptr;
}

int gLib::setLib(const char *file) {
    const String self = canonical(file);
    for (const String &open : filesBeingRead())
        if (open == self)
            return 1;  // already being read further out: reading it again would not end
    std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(file, "r"), std::fclose);
    if (!f)
        return 0;
    filesBeingRead().push_back(self);

    WordReader in(f.get());
    while (!in.atEnd()) {
        const String word = in.word();
        const String key = upcase(word);
        if (key.empty())
            continue;
        if (key[0] == '#') {
            in.skipLine();
        } else if (key == "LIBRARY") {
            const String name = upcase(in.word());
            String dir = in.word();
            if (name.empty() || dir.empty()) {
                errCtl.error(st_warning, "gLib::setLib()", "Can not parse `%s'.", key.c_str());
                continue;
            }
            Lib *lib = search(name.c_str());
            if (!lib) {
                lib = new Lib(intern(name));
                _libs.append(lib);
            }
            resolve_path(dir);
            lib->set_path(intern(dir));
        } else if (key == "INCLUDE") {
            String included = in.word();
            if (included.empty()) {
                errCtl.error(st_warning, "gLib::setLib()", "Can not parse `%s'.", key.c_str());
                continue;
            }
            resolve_path(included);
            setLib(included.c_str());
        } else {
            errCtl.error(st_warning, "gLib::setLib()", "Can not parse `%s'.", key.c_str());
        }
    }
    filesBeingRead().pop_back();
    return in.failed() ? 0 : 1;
}

Lib *gLib::open(const char *name) {
    Lib *lib = search(name);
    if (!lib) {
        errCtl.error(st_error, "gLib::open()",
                     "Design library `%s' is not defined in the configuration file `.hoxrc'.", name ? name : "");
        return nullptr;
    }
    if (lib->units_.empty())
        lib->open();
    return lib;
}
