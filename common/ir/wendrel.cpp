// Design libraries. The configuration file is a stream of blank-separated
// words: LIBRARY name directory, INCLUDE file, and "#" comments to the end of
// the line. Included files are read in place; a file already being read is
// not entered again, so a configuration that includes itself cannot loop.
// A library indexes its units by upper-cased unit name; its directory is
// scanned by listing the unit files when a unit not filed in memory is first
// searched for, and a unit's header is read when the unit is first needed, so
// a program start costs no listing, and a program that needs one costs one
// listing, not a read of every unit file.
#include "ir/wendrel.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "vif/writer.h"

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

}  // namespace

namespace {

// A hash of a unit name that ignores letter case: each byte is taken with
// the bit that tells ASCII lower from upper case cleared, eight at a time.
std::uint32_t nameHash(std::string_view name) {
    constexpr std::uint64_t caseBits = 0xDFDFDFDFDFDFDFDFull;
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = name.size();
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        hash = (((hash << 5) | (hash >> 59)) ^ (word & caseBits)) * multiplier;
    }
    if (at < name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, name.size() - at);
        hash = (((hash << 5) | (hash >> 59)) ^ (word & caseBits)) * multiplier;
    }
    hash ^= hash >> 29;
    hash *= multiplier;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

namespace {

// The libraries whose listing is opened and not read yet.
std::vector<const Lib *> &waitingListings() {
    static std::vector<const Lib *> libraries;
    return libraries;
}

void stopWaiting(const Lib *lib) {
    std::vector<const Lib *> &waiting = waitingListings();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), lib), waiting.end());
}

}  // namespace

Lib::~Lib() {
    if (listing_ >= 0) {
        ::close(listing_);
        stopWaiting(this);
    }
}

void Lib::listBeforeWriting(const Design *unit) {
    // A library that files the unit since its open leaves the unit's name
    // out of its listing anyway; any other could list the new file. Reading
    // a listing takes its library off the list, so the search starts again.
    const std::vector<const Lib *> &waiting = waitingListings();
    const auto mayListTheFile = [unit](const Lib *lib) {
        const auto made = lib->slotOf_.find(const_cast<Design *>(unit));
        return made == lib->slotOf_.end() || made->second < lib->openedAt_;
    };
    for (auto lib = std::find_if(waiting.begin(), waiting.end(), mayListTheFile);
         lib != waiting.end(); lib = std::find_if(waiting.begin(), waiting.end(), mayListTheFile))
        (*lib)->readListing();
}

int Lib::open() {
    // A listing opened before and not read yet is read first: each open
    // lists the directory as it was then.
    if (listing_ >= 0)
        readListing();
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
    listing_ = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing_ < 0) {
        errCtl.errorAt(programName(), st_fatal, "Lib::open()", "`%s' directory can not be opened.",
                       dir);
        return 1;
    }
    openedAt_ = static_cast<std::int32_t>(slots_.size());
    waitingListings().push_back(this);
    return 1;
}

void Lib::readListing() const {
    // The library object is never const itself; only its searches are.
    Lib *self = const_cast<Lib *>(this);
    const int fd = std::exchange(self->listing_, -1);
    if (fd < 0)
        return;
    stopWaiting(this);
    // The listing shows the unit files the writer thread still holds.
    vif::drainWrites();
    const char *dir = path_ ? path_ : "";
    // The unit file names, one after another in one block, in the order of
    // the listing.
    std::vector<char> names;
    std::size_t units = 0;
    {
        std::unique_ptr<DIR, int (*)(DIR *)> listing(fdopendir(fd), closedir);
        if (!listing) {
            ::close(fd);
            errCtl.errorAt(programName(), st_fatal, "Lib::open()",
                           "`%s' directory can not be opened.", dir);
            return;
        }
        while (const dirent *entry = readdir(listing.get())) {
            const std::size_t length = std::strlen(entry->d_name);
            if (length <= 3 || std::memcmp(entry->d_name + length - 3, ".if", 3) != 0)
                continue;
            names.insert(names.end(), entry->d_name, entry->d_name + length + 1);
            ++units;
        }
    }
    if (!units)
        return;
    self->listings_.push_back(std::move(names));
    self->fileListing(self->listings_.back(), units, dir);
}

void Lib::fileListing(const std::vector<char> &listed, std::size_t units, const char *dir) {
    // A unit is filed under the name its file gives, in the order of the
    // listing; its header is read when the unit is first needed. Only a file
    // named after the unit its header holds stays filed: the unit is always
    // read back from <unit name>.if, so a backup such as "old.if.bak", or a
    // renamed file, must not stand for the unit of another file. A name filed
    // already (file names that differ in letter case alone, or a library read
    // again) is settled at once, in the order of the listing, as the last
    // usable unit of a name is the one filed.
    // The listing stands for the directory as it was opened: a unit filed in
    // memory since then replaced the listed unit of its name, which stays
    // unfiled, and the units filed since come after the listed ones. Those
    // follow every unit filed before the open, which never moves meanwhile.
    std::int32_t sinceFirst = first_;
    while (sinceFirst >= 0 && sinceFirst < openedAt_)
        sinceFirst = slots_[static_cast<std::size_t>(sinceFirst)].next;
    const std::int32_t sinceLast = sinceFirst >= 0 ? last_ : -1;
    if (sinceFirst >= 0) {
        last_ = slots_[static_cast<std::size_t>(sinceFirst)].prev;
        (last_ >= 0 ? slots_[static_cast<std::size_t>(last_)].next : first_) = -1;
        slots_[static_cast<std::size_t>(sinceFirst)].prev = -1;
    }
    // Room for as many units again to be filed in memory: capacity that is
    // never used costs no memory, and the listed slots are not copied.
    slots_.reserve(2 * (slots_.size() + units));
    const std::size_t needed = 2 * (slots_.size() + units);
    if (table_.size() < needed) {
        std::size_t size = 64;
        while (size < needed)
            size *= 2;
        table_.assign(size, -1);
        for (std::size_t at = 0; at < slots_.size(); ++at)
            index(static_cast<std::int32_t>(at));
    }
    const std::size_t mask = table_.size() - 1;
    for (const char *entry = listed.data(); entry != listed.data() + listed.size();) {
        const std::size_t length = std::strlen(entry);
        const std::string_view unitName(entry, length - 3);
        const std::uint32_t hash = nameHash(unitName);
        // One probe finds a unit filed under the name, a unit filed in memory
        // since the open, and the free place.
        std::int32_t older = -1;
        bool replaced = false;
        std::size_t free = hash & mask;
        for (; table_[free] >= 0; free = (free + 1) & mask) {
            const std::int32_t at = table_[free];
            const Slot &other = slots_[static_cast<std::size_t>(at)];
            if (other.hash != hash || !iequal(std::string_view(other.name, other.length), unitName))
                continue;
            if (at >= openedAt_ && !other.directory)
                replaced = true;
            else if (other.filed)
                older = at;
        }
        const auto slot = static_cast<std::int32_t>(slots_.size());
        slots_.push_back(Slot{entry, dir, nullptr, static_cast<std::uint32_t>(length - 3), hash, -1,
                              -1, false});
        table_[free] = slot;
        if (!replaced) {
            refile(slot);
            if (older >= 0) {
                settle(older);
                if (settle(slot))
                    unfile(older);
            }
        }
        entry += length + 1;
    }
    if (sinceFirst >= 0) {
        if (last_ >= 0) {
            slots_[static_cast<std::size_t>(last_)].next = sinceFirst;
            slots_[static_cast<std::size_t>(sinceFirst)].prev = last_;
        } else {
            first_ = sinceFirst;
        }
        last_ = sinceLast;
    }
    ++searchEpoch;
}

void Lib::index(std::int32_t slot) {
    const std::size_t mask = table_.size() - 1;
    std::size_t at = slots_[static_cast<std::size_t>(slot)].hash & mask;
    while (table_[at] >= 0)
        at = (at + 1) & mask;
    table_[at] = slot;
}

std::int32_t Lib::file(const Slot &slot) {
    if (table_.size() < 2 * (slots_.size() + 1)) {
        table_.assign(std::max<std::size_t>(64, 2 * table_.size()), -1);
        for (std::size_t at = 0; at < slots_.size(); ++at)
            index(static_cast<std::int32_t>(at));
    }
    const auto at = static_cast<std::int32_t>(slots_.size());
    slots_.push_back(slot);
    slots_.back().filed = false;
    index(at);
    refile(at);
    return at;
}

void Lib::refile(std::int32_t at) {
    Slot &slot = slots_[static_cast<std::size_t>(at)];
    slot.filed = true;
    slot.prev = last_;
    slot.next = -1;
    (last_ >= 0 ? slots_[static_cast<std::size_t>(last_)].next : first_) = at;
    last_ = at;
    if (slot.unit)
        slotOf_[slot.unit] = at;
}

void Lib::unfile(std::int32_t at) {
    Slot &slot = slots_[static_cast<std::size_t>(at)];
    if (!slot.filed)
        return;
    slot.filed = false;
    (slot.prev >= 0 ? slots_[static_cast<std::size_t>(slot.prev)].next : first_) = slot.next;
    (slot.next >= 0 ? slots_[static_cast<std::size_t>(slot.next)].prev : last_) = slot.prev;
    slot.prev = slot.next = -1;
    if (slot.unit) {
        const auto made = slotOf_.find(slot.unit);
        if (made != slotOf_.end() && made->second == at)
            slotOf_.erase(made);
    }
}

std::int32_t Lib::findFiled(std::string_view name, std::uint32_t hash) const {
    if (table_.empty())
        return -1;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t at = hash & mask; table_[at] >= 0; at = (at + 1) & mask) {
        const Slot &slot = slots_[static_cast<std::size_t>(table_[at])];
        if (slot.filed && slot.hash == hash && iequal(std::string_view(slot.name, slot.length), name))
            return table_[at];
    }
    return -1;
}

bool Lib::wasListed(std::string_view name, std::uint32_t hash) const {
    if (table_.empty())
        return false;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t at = hash & mask; table_[at] >= 0; at = (at + 1) & mask) {
        const Slot &slot = slots_[static_cast<std::size_t>(table_[at])];
        if (slot.directory && slot.hash == hash &&
            iequal(std::string_view(slot.name, slot.length), name))
            return true;
    }
    return false;
}

Design *Lib::settle(std::int32_t at) const {
    // The library object is never const itself; only its searches are.
    Lib *self = const_cast<Lib *>(this);
    const Slot &slot = slots_[static_cast<std::size_t>(at)];
    if (slot.unit || !slot.filed)
        return slot.unit;
    const char *entry = slot.name;
    Design *unit = new Design;
    unit->set_path(intern(String(slot.directory) + "/" + entry));
    // A header that cannot be read is reported by load; the unit is dropped.
    if (unit->load(1) && makeName(unit->get_pname(), unit->get_sname(1)) + ".if" == entry &&
        legalUnitNames(unit->get_pname(), unit->get_sname(1))) {
        self->slots_[static_cast<std::size_t>(at)].unit = unit;
        self->slotOf_[unit] = at;
        return unit;
    }
    delete unit;
    self->unfile(at);
    ++searchEpoch;
    return nullptr;
}

void Lib::settleAll() const {
    readListing();
    for (std::int32_t at = first_; at >= 0;) {
        const std::int32_t next = slots_[static_cast<std::size_t>(at)].next;
        settle(at);
        at = next;
    }
}

SLList<Design *> Lib::gen_designs() const {
    settleAll();
    SLList<Design *> units;
    for (std::int32_t at = first_; at >= 0; at = slots_[static_cast<std::size_t>(at)].next)
        units.append(slots_[static_cast<std::size_t>(at)].unit);
    return units;
}

int Lib::add_designs(Design *unit) {
    ++searchEpoch;
    const char *primary = unit ? unit->get_pname() : nullptr;
    const char *secondary = unit ? unit->get_sname(1) : nullptr;
    if (!legalUnitNames(primary, secondary))
        return 0;
    const String name = makeName(primary, secondary);
    const String directory = String(path_ ? path_ : "") + "/";
    const char *path = intern(directory + name + ".if");
    unit->set_path(path);
    const std::uint32_t hash = nameHash(name);
    // Before the listing is read, whether the file is new is left to the save.
    unit->set_new_file(listing_ < 0 && !wasListed(name, hash));
    unit->set_file_unlisted(listing_ >= 0);
    // Replaced before its header was needed, a listed unit's header is never read.
    const std::int32_t older = findFiled(name, hash);
    if (older >= 0 && slots_[static_cast<std::size_t>(older)].unit != unit)
        unfile(older);
    // Filed already: under this name it moves to the end; under a name it
    // had before, that filing ends. Filed before an open whose listing waits,
    // it takes a new slot, so that the listing knows it as filed since.
    const auto made = slotOf_.find(unit);
    if (made != slotOf_.end()) {
        const std::int32_t at = made->second;
        unfile(at);
        if (at == older && (listing_ < 0 || at >= openedAt_)) {
            refile(at);
            return 1;
        }
    }
    file(Slot{path + directory.size(), nullptr, unit, static_cast<std::uint32_t>(name.size()), hash,
              -1, -1, true});
    return 1;
}

int Lib::sub_designs(Design *unit) {
    ++searchEpoch;
    const auto made = unit ? slotOf_.find(unit) : slotOf_.end();
    if (made == slotOf_.end()) {
        const char *primary = unit ? unit->get_pname() : nullptr;
        if (!primary || !*primary) {
            errCtl.error(st_error, "Lib::sub_designs()", "Illegal design unit.");
            return 0;
        }
        return 1;
    }
    unfile(made->second);
    return 1;
}

Design *Lib::search(const char *primary, const char *secondary) const {
    const String name = makeName(primary, secondary);
    const std::uint32_t hash = nameHash(name);
    // A unit filed in memory since the open stands for its name whatever the
    // listing holds; any other name needs the listing.
    std::int32_t at = findFiled(name, hash);
    if (listing_ >= 0 && at < openedAt_) {
        readListing();
        at = findFiled(name, hash);
    }
    return at < 0 ? nullptr : settle(at);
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
    // Opened again only once its listing showed no unit file and no unit is
    // filed in memory: files may have come since.
    if (lib->first_ < 0 && lib->listing_ < 0)
        lib->open();
    return lib;
}
