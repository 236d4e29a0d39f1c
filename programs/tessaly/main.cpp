// tessaly, the incremental VHDL analyzer: reads its options (work library,
// VHDL-93, no check), prints its banner, analyses the source files into the
// work library with their dependency records (first the files still owed a
// re-analysis by an earlier run), then runs the end-of-run step. The status
// is 1 after any counted error of the run, unless the step ended it with 2
// or 3.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "action_support.h"
#include "dependents.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "owed.h"
#include "parse_state.h"
#include "program.h"
#include "smart.h"
#include "tessaly.h"

int semanticFlag = 1;
int verboseFlag = 1;
const char *progname = "tessaly";

namespace {

void banner() {
    std::fprintf(stderr, "\nIncremental VHDL Analyzer (HOX version %s)\n\n%s\n\n", "2.8",
                 "Analyses VHDL-87 and VHDL-93 design units into design libraries,\n"
                 "keeping the dependency records of the work library.\n");
}

int usage() {
    static const char *const lines[] = {
        "\noptions:\n",
        "\t-w LIB : assign working design library. [default WORK]\n",
        "\t-s     : apply VHDL'93 specification. [not default]\n",
        "\t-t     : turn off semantic checking.\n",
        "\t-v     : turn off verbose mode.\n",
        "\t-h     : print help messages.\n",
    };
    std::fprintf(stderr, "Usage: %s [options] VHDL_sources ...\n", progname);
    for (const char *line : lines)
        std::fputs(line, stderr);
    return 1;
}

[[noreturn]] void recordFailure(const RecordFailure &problem) {
    std::fputs(problem.message.c_str(), stderr);
    std::exit(2);
}

// The work library's directory with "/" when the configuration names it
// and the directory can be read; "" otherwise. Asks nothing that would
// report: a missing configuration or library is reported, as ever, when
// the first unit starts.
String quietWorkDirectory() {
    const char *hox = std::getenv("HOX");
    if (!hox || access((String(hox) + "/etc/.HOXRC").c_str(), R_OK) != 0)
        return String();
    Lib *library = gLib().search(workLibName);
    const char *path = library ? library->get_path() : nullptr;
    if (!path || access(path, R_OK | X_OK) != 0)
        return String();
    return String(path) + "/";
}

// The owed files that are not named on the command line, in dependency
// order: those whose units use a unit of a command-line file, or of a file
// put after so, run after the command-line files; the others run first.
struct OwedFiles {
    std::vector<String> first, after;
};

OwedFiles owedFilesOfTheRun(char **files, int count) {
    PathSet named;
    for (int i = 0; i < count; ++i)
        named.add(files[i]);
    PathSet carried;
    for (const String &path : owedFiles)
        if (!named.contains(path))
            carried.add(path);
    if (carried.empty())
        return {};
    Lib *library = gLib().open(workLibName);
    if (!library)
        return {std::vector<String>(carried.begin(), carried.end()), {}};
    // Each carried file with the files of the units its units use.
    const String directory = String(library->get_path()) + "/";
    std::vector<std::pair<String, String>> uses;
    for (Design *unit : library->gen_designs()) {
        const char *path = unit->get_spath();
        if (!path || !carried.contains(path) || unit->get_type() == obj_pack_body)
            continue;
        const String useFile = design_name(unit) + ".use";
        for (const String &name : read_record(directory + useFile, useFile, true).names) {
            Design *used = library->search(name.c_str(), "");
            if (used && used->get_spath() && String(used->get_spath()) != path)
                uses.emplace_back(path, used->get_spath());
        }
    }
    PathSet deferred;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto &use : uses)
            if (!deferred.contains(use.first) &&
                (named.contains(use.second) || deferred.contains(use.second)))
                grew = deferred.add(use.first) || grew;
    }
    PathSet first;
    for (const String &path : carried)
        if (!deferred.contains(path))
            first.add(path);
    return {dependency_order(first, library), dependency_order(deferred, library)};
}

// Analyses owed files one at a time: one that cannot be opened is noted as
// failed by the driver and the others still run.
void analyseOwed(std::vector<String> &paths) {
    for (String &path : paths) {
        char *file = &path[0];
        do_parsing(&file, 1);
    }
}

// Before the first file: the temporary records a stopped run left are
// removed and the record of owed re-analyses is read. Answers the owed
// files to run before and after the command-line files.
OwedFiles startOfRun(char **files, int count) {
    const String directory = quietWorkDirectory();
    if (directory.empty())
        return {};
    workLibPath = directory;
    remove_temporary_records(directory);
    if (auto problem = load_owed(directory))
        recordFailure(*problem);
    return owedFilesOfTheRun(files, count);
}

}  // namespace

int main(int argc, char **argv) {
    progname = argv[0];
    int optionErrors = 0;
    bool help = false;
    int c;
    // "+": options end at the first file name (POSIX order).
    while (!help && (c = getopt(argc, argv, "+w:stvh")) != -1) {
        switch (c) {
        case 'w':
            upperCase(optarg);
            workLibName = optarg;
            break;
        case 's':
            specFlag = 1;
            break;
        case 't':
            semanticFlag = 0;
            break;
        case 'v':
            verboseFlag = 0;
            break;
        case 'h':
            help = true;
            break;
        default:
            ++optionErrors;
            break;
        }
    }
    banner();
    if (help || optionErrors || optind >= argc)
        return usage();
    installIncrementalActions();
    OwedFiles owed = startOfRun(argv + optind, argc - optind);
    analyseOwed(owed.first);
    if (!do_parsing(argv + optind, argc - optind))
        return usage();
    analyseOwed(owed.after);
    // Statuses 2 and 3 end the step inside; they win over status 1.
    analyze_dep_files();
    return runErrorCount ? 1 : 0;
}
