// tessaly's dependency records: design and resolved names, reading and
// writing record files, the record upkeep of one unit split into a plan that
// reads and checks everything and a commit that writes, and the merge of
// "analyzed.file". Failures print one line on standard error and end the
// process with exit status 2.
#include "smart.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "vif/stop_point.h"

NameSet useSet;
SLList<Basic *> idSet;
Design *oldDesign = nullptr;
SLList<Design *> oldDesignList;
SLList<Design *> newDesignList;
String curDesignName;
String workLibPath;
NameSet analyzedDUNames;
PathSet analyzedFiles;
int incMode = 1;
int elabUpper = 0;

// --- Names. ---

String design_name(Design *unit) {
    const char *primary = unit->get_pname();
    String name = upcase(primary ? primary : "");
    if (unit->get_type() == obj_arch_body) {
        const char *secondary = unit->get_sname(0);
        name += "__";
        name += secondary ? secondary : "";
    }
    return name;
}

namespace {

String nameOf(Basic *node) {
    if (!node || !node->hasName())
        return String();
    const char *name = node->get_name();
    return name ? name : "";
}

// An anonymous subtype made for a constrained subtype indication: a subtype
// named "DummyType" and a run-wide number.
bool isDummySubtype(Basic *type) {
    if (type->get_object_type() != obj_type || type->get_type_kind() != type_subtype)
        return false;
    const String name = nameOf(type);
    if (name.size() <= 9 || name.compare(0, 9, "DummyType") != 0)
        return false;
    return name.find_first_not_of("0123456789", 9) == String::npos;
}

// The type that names a parameter's type in a resolved name: a dummy
// subtype stands for the type it is built on. The walk is bounded, so a
// cycle of links cannot hold it.
Basic *namedType(Basic *type) {
    for (int step = 0; type && step < 64 && isDummySubtype(type); ++step)
        type = type->hasType() ? type->get_type() : nullptr;
    return type;
}

String typeName(Basic *node) { return node && node->hasType() ? nameOf(node->get_type()) : String(); }

}  // namespace

String resolved_name(Basic *node) {
    if (!node || !node->hasName())
        return String();
    const object_type kind = node->get_object_type();
    if (kind == obj_subprogram || kind == obj_operator) {
        const subprog_kind sub = node->get_subprog_kind();
        String name = nameOf(node) + "__";
        name += sub == sub_function || sub == sub_func_body ? typeName(node) : String("void");
        for (Basic *parameter : node->gen_parameters())
            name += "__" + nameOf(namedType(parameter && parameter->hasType() ? parameter->get_type()
                                                                              : nullptr));
        return name;
    }
    if (kind == obj_type && node->get_type_kind() == type_element)
        return nameOf(node->hasScope() ? node->get_scope() : nullptr) + "__" + nameOf(node);
    return nameOf(node);
}

// --- Record files. ---

namespace {

RecordFailure failure(const String &message) { return RecordFailure{message}; }

// Temporary records are this stem and six letters or digits (mkstemp's).
const char kTemporaryStem[] = ".hox-record-";

// A name that may become part of a file name: letters (ASCII and the Latin-1
// letters of VHDL identifiers), digits and underscores, at least one.
bool fileNameSafe(const String &name) {
    if (name.empty())
        return false;
    for (char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= 0xC0 && c != 0xD7 && c != 0xF7);
        if (!letter && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

// The count line of a record: a non-negative decimal number.
bool parseCount(const String &line, std::size_t &count) {
    if (line.empty() || line.size() > 9 || line.find_first_not_of("0123456789") != String::npos)
        return false;
    count = std::strtoul(line.c_str(), nullptr, 10);
    return true;
}

bool canRead(const String &path) {
    std::FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// A temporary file beside `path`, named without ".if" so that no library
// scan takes it for a unit, with the mode a new file would get; "" when it
// cannot be made. The descriptor is answered through `fd`.
String makeTemporary(const String &path, int &fd) {
    const String::size_type slash = path.rfind('/');
    String name = slash == String::npos ? String() : path.substr(0, slash + 1);
    name += kTemporaryStem;
    name += "XXXXXX";
    fd = mkstemp(&name[0]);
    if (fd < 0)
        return String();
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) {
        close(fd);
        std::remove(name.c_str());
        return String();
    }
    return name;
}

}  // namespace

RecordRead read_record(const String &path, const String &label, bool fileNames) {
    RecordRead read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return read;
    read.present = true;
    const RecordFailure damaged = failure("damaged record file " + label + "\n");
    // Anything but a whole read of a regular file (a directory, a read
    // error) is a damaged record.
    String text;
    struct stat info;
    bool whole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[4096];
    while (whole) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            whole = got == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!whole) {
        read.damage = damaged;
        return read;
    }
    // Whole lines; a last line without its line feed still counts.
    std::vector<String> lines;
    for (String::size_type start = 0; start < text.size();) {
        String::size_type end = text.find('\n', start);
        if (end == String::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t count = 0;
    if (lines.empty() || !parseCount(lines[0], count) || lines.size() - 1 < count) {
        read.damage = damaged;
        return read;
    }
    for (std::size_t i = 1; i <= count; ++i) {
        if (fileNames && !fileNameSafe(lines[i])) {
            read.damage = damaged;
            read.names.clear();
            return read;
        }
        read.names.push_back(lines[i]);
    }
    return read;
}

namespace {

// The count line, then each name on a line of its own.
template <class Names>
bool writeNames(const String &path, const Names &names, int count) {
    int fd = -1;
    const String temporary = makeTemporary(path, fd);
    if (temporary.empty())
        return false;
    std::FILE *out = fdopen(fd, "w");
    if (!out) {
        close(fd);
        std::remove(temporary.c_str());
        return false;
    }
    bool ok = std::fprintf(out, "%d\n", count) > 0;
    for (const String &name : names)
        ok = ok && std::fwrite(name.data(), 1, name.size(), out) == name.size() &&
             std::fputc('\n', out) != EOF;
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (ok)
        stopBeforeRename();
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool write_record(const String &path, const NameSet &names) {
    return writeNames(path, names, names.count());
}

bool write_record(const String &path, const PathSet &paths) {
    return writeNames(path, paths, paths.count());
}

// --- Record upkeep. ---

namespace {

// Reads a used unit's .dep record, which must exist and be sound.
std::optional<RecordFailure> readDep(const RecordPlan &plan, const String &unit, const String &file,
                                     RecordRead &read) {
    read = read_record(plan.directory + file, file, true);
    if (!read.present)
        return failure(unit + " is not analyzed\n");
    return read.damage;
}

}  // namespace

std::optional<RecordFailure> plan_inc(Design *unit, const char *workLibName, RecordPlan &plan) {
    plan = RecordPlan();
    plan.stored = oldDesign;
    plan.unit = unit;
    oldDesign = nullptr;
    curDesignName = design_name(unit);
    plan.unitName = curDesignName;
    const String &U = plan.unitName;

    Lib *library = workLibName ? gLib().open(workLibName) : nullptr;
    if (!library || !library->get_path())
        return failure("cannot write to file " + U + ".use\n");
    workLibPath = String(library->get_path()) + "/";
    plan.directory = workLibPath;

    // U.use: the previous use set, or none for a new unit.
    const RecordRead use = read_record(plan.directory + U + ".use", U + ".use", true);
    if (use.damage)
        return use.damage;
    NameSet added, dropped;
    if (!use.present) {
        plan.useChanged = true;
        for (const String &name : useSet)
            added.add(name);
        plan.newDep = !canRead(plan.directory + U + ".dep");
    } else {
        NameSet previous;
        for (const String &name : use.names)
            previous.add(name);
        add_set(added, previous, useSet);
        del_set(dropped, previous, useSet);
        plan.useChanged = !added.empty() || !dropped.empty();
    }

    // A used unit that gains U: its .dep named as the use set names it.
    for (const String &N : added) {
        RecordRead dep;
        if (auto problem = readDep(plan, N, N + ".dep", dep))
            return problem;
        RecordPlan::DepUpdate update{N + ".dep", NameSet()};
        for (const String &name : dep.names)
            update.names.add(name);
        if (update.names.add(U))
            plan.gained.push_back(std::move(update));
    }
    // A used unit that loses U: its .dep named upper-cased.
    for (const String &N : dropped) {
        RecordRead dep;
        if (auto problem = readDep(plan, N, upcase(N) + ".dep", dep))
            return problem;
        RecordPlan::DepUpdate update{upcase(N) + ".dep", NameSet()};
        bool listed = false;
        for (const String &name : dep.names) {
            if (name == U)
                listed = true;
            else
                update.names.add(name);
        }
        if (listed)
            plan.lost.push_back(std::move(update));
    }

    // U.ref: the declarations of other units that the unit references.
    for (Basic *node : idSet)
        if (node && !unit->owns(node))
            plan.refNames.add(resolved_name(node));
    return std::nullopt;
}

std::optional<RecordFailure> commit_inc(const RecordPlan &plan) {
    const String &U = plan.unitName;
    auto write = [&](const String &file, const NameSet &names) -> std::optional<RecordFailure> {
        if (write_record(plan.directory + file, names))
            return std::nullopt;
        return failure("cannot write to file " + file + "\n");
    };
    if (auto problem = write(U + ".ref", plan.refNames))
        return problem;
    if (plan.newDep)
        if (auto problem = write(U + ".dep", NameSet()))
            return problem;
    for (const RecordPlan::DepUpdate &update : plan.gained)
        if (auto problem = write(update.file, update.names))
            return problem;
    for (const RecordPlan::DepUpdate &update : plan.lost)
        if (auto problem = write(update.file, update.names))
            return problem;
    // Last, so that a stop before it leaves the previous use set, from which
    // the next upkeep of U finds again every .dep still to be mended.
    if (plan.useChanged)
        if (auto problem = write(U + ".use", useSet))
            return problem;
    idSet.clear();
    useSet.clear();
    oldDesignList.append(plan.stored);
    newDesignList.append(plan.unit);
    return std::nullopt;
}

namespace {
[[noreturn]] void fail(const RecordFailure &problem) {
    std::fputs(problem.message.c_str(), stderr);
    std::exit(2);
}
}  // namespace

void go_inc(Design *unit, const char *workLibName) {
    RecordPlan plan;
    if (auto problem = plan_inc(unit, workLibName, plan))
        fail(*problem);
    if (auto problem = commit_inc(plan))
        fail(*problem);
}

std::optional<RecordFailure> merge_analyzed_file() {
    const String path = workLibPath + "analyzed.file";
    const RecordRead read = read_record(path, path, true);
    if (read.damage)
        return read.damage;
    // An upper-case entry, from the file or from the run, wins.
    for (const String &name : read.names) {
        if (name[0] >= 'A' && name[0] <= 'Z')
            analyzedDUNames.del(name);
        analyzedDUNames.add(name);
    }
    if (!write_record(path, analyzedDUNames))
        return failure("cannot read analyzed DU file " + path + "\n");
    elabUpper = 0;
    return std::nullopt;
}

void update_analyzedDU_file() {
    if (auto problem = merge_analyzed_file())
        fail(*problem);
}

int remove_temporary_records(const String &directory) {
    DIR *dir = opendir(directory.empty() ? "." : directory.c_str());
    if (!dir)
        return 0;
    const std::size_t stem = sizeof kTemporaryStem - 1;
    std::vector<String> leftovers;
    while (const dirent *entry = readdir(dir)) {
        const String name = entry->d_name;
        if (name.size() != stem + 6 || name.compare(0, stem, kTemporaryStem) != 0)
            continue;
        bool ours = true;
        for (std::size_t i = stem; i < name.size(); ++i) {
            const char c = name[i];
            ours = ours && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        }
        if (ours)
            leftovers.push_back(name);
    }
    closedir(dir);
    int removed = 0;
    for (const String &name : leftovers) {
        struct stat info;
        const String path = directory + name;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && std::remove(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}
