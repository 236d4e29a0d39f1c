// Dependency records of tessaly's work library: per unit U the records U.use
// (the work-library units U uses), U.dep (the units that use U) and U.ref
// (the declarations of other units that U references), and "analyzed.file"
// (the units analysed). Each record is a count line and that many names,
// one a line. The process-wide state of the records is declared in program.h.
#ifndef HOX_TESSALY_SMART_H
#define HOX_TESSALY_SMART_H

#include <optional>
#include <vector>

#include "ir/sllist.h"
#include "ir/strings.h"
#include "names.h"
#include "program.h"

class Basic;
class Design;

// --- Names. ---

// CPU__ALU for architecture ALU of entity CPU (the primary name upper-cased,
// the secondary as stored); the upper-cased primary name for other units.
String design_name(Design *unit);
// The name under which a referenced declaration is recorded: a subprogram or
// operator F gives F, "__", its result type's name (or "void" for a
// procedure), then "__" and the type name of each parameter (a parameter of
// an anonymous "DummyType<n>" subtype gives the type that subtype is built
// on); an enumeration literal IDLE of type STATE gives STATE__IDLE; a node
// without a name (use clause, attribute, configuration or disconnection
// specification) gives ""; any other node its name.
String resolved_name(Basic *node);

// --- Record files. ---

// A record failure: the message printed on standard error before the
// process ends with exit status 2.
struct RecordFailure {
    String message;
};

// What a record file read as: absent (it could not be opened), damaged, or
// its names. Names are whole lines; names that become file names (kept for
// .use, .dep and analyzed.file) must be letters, digits and underscores.
struct RecordRead {
    bool present = false;
    std::optional<RecordFailure> damage;
    std::vector<String> names;  // in the order of the file
};
RecordRead read_record(const String &path, const String &label, bool fileNames);
// Writes a record whole through a temporary file in the same directory and
// a rename; false when any step failed (nothing replaced then).
bool write_record(const String &path, const NameSet &names);
bool write_record(const String &path, const PathSet &paths);
// Removes the temporary records that a stopped run left in `directory`
// (ending with "/"): regular files named ".hox-record-" and six letters or
// digits, as write_record makes them, nothing else. Answers how many.
int remove_temporary_records(const String &directory);

// --- Record upkeep of one unit, in two steps. ---

// Everything the upkeep of `unit` will write, worked out by reading and
// checking every record first.
struct RecordPlan {
    Design *stored = nullptr;        // the stored version (oldDesign), or null
    Design *unit = nullptr;          // the new unit
    String unitName;                 // U, the unit's design name
    String directory;                // the work library's directory with "/"
    bool useChanged = false;         // U.use is (re)written
    bool newDep = false;             // U.dep is created ("0\n")
    NameSet refNames;                // U.ref
    struct DepUpdate {
        String file;                 // N.dep as named by its step
        NameSet names;               // its new names
    };
    std::vector<DepUpdate> gained;   // used units that gain U
    std::vector<DepUpdate> lost;     // used units that lose U
};

// Steps of the upkeep of `unit` (the unit the front end completed), whose
// work-library clause names `workLibName`: takes the pair (oldDesign, unit)
// into the plan (oldDesign becomes null), names the unit, finds the work
// library, then reads and checks every record it will change. Writes
// nothing; a failure leaves every file as it was.
std::optional<RecordFailure> plan_inc(Design *unit, const char *workLibName, RecordPlan &plan);
// Writes the planned records in this order: U.ref, a new U.dep, the used
// units' .dep that gain U, the .dep that lose U, U.use; then empties useSet
// and idSet and appends the plan's pair to oldDesignList and newDesignList.
// U.use goes last: at any stop the previous U.use still names every used
// unit whose .dep the next upkeep of U must mend, and N.dep lists U only
// when U.ref exists.
std::optional<RecordFailure> commit_inc(const RecordPlan &plan);
// The whole upkeep: plan_inc, then commit_inc; a failure is printed on
// standard error and ends the process with exit status 2.
void go_inc(Design *unit, const char *workLibName);

// Merges "analyzed.file" of the work library with analyzedDUNames (an
// upper-case entry wins over a lower-case one) and rewrites it; resets
// elabUpper. The failure variant answers instead of ending the process.
std::optional<RecordFailure> merge_analyzed_file();
void update_analyzedDU_file();

#endif
