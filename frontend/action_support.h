// Shared face of the grammar actions: the abandon of a source file, the hook
// that receives each finished design unit, the deferred-specification hook of
// closing actions, context-clause helpers and small list and text helpers.
#ifndef HOX_FRONTEND_ACTION_SUPPORT_H
#define HOX_FRONTEND_ACTION_SUPPORT_H

#include <exception>

#include "ir/intrinsic.h"
#include "ir/sllist.h"
#include "parse_state.h"

class Basic;
class Design;
class castNode;
class RegionBox;

// Thrown by an opening action whose library or primary unit cannot be found
// or loaded; the driver (analyzeFile) catches it and goes on with the next
// file. Nothing else catches it.
class AbandonFile : public std::exception {
public:
    const char *what() const noexcept override { return "source file abandoned"; }
};

// The default of unitCompleted (parse_state.h): prints the unit's node count
// and library on the reporter's stream.
void reportUnitCount(Design *unit);

// What a program's analysis does differently from the front end's own actions
// (a program sets it before its first file; the defaults are the front end's):
// the variant in force is actionVariant (parse_state.h).
struct ActionVariant {
    // Progress texts of the opening actions, each with the unit's name.
    const char *entityText = "\tEntity declaration `%s'\n";
    const char *architectureText = "\tArchitecture body `%s'\n";
    const char *packageText = "\tPackage declaration `%s'\n";
    const char *packageBodyText = "\tPackage body `%s'\n";
    const char *configurationText = "\tConfiguration declaration `%s'\n";
    // Called by architecture_body right after the entity's unit took the
    // architecture's name as its secondary name.
    void (*entityRenamed)(Design *entity) = nullptr;
    // Does design_file's whole work in place of the front end's when set.
    void (*designFile)(Basic *context) = nullptr;
    // Subprogram designators kept as written instead of upper-cased.
    bool keepDesignatorCase = false;
    // Replace the front end's instantiation and binding actions when set.
    Basic *(*componentInstantiation)(object_type kind, char *label, castNode *unit,
                                     char *architecture) = nullptr;
    void (*entityAspect)(object_type kind, castNode *unit, char *architecture) = nullptr;
    // The front end's component instantiation leaves the parse-node pool as
    // it is (it is emptied at the end of the unit) when set.
    bool keepParseNodes = false;
    // A group declaration in a configuration's declarative part is a syntax
    // error, raised before GROUP, when set.
    bool noConfigurationGroups = false;
    // Called first by the opening actions of an entity declaration, a
    // package declaration and an architecture body (kind obj_entity,
    // obj_package, obj_arch_body) with the unit's name and an architecture's
    // entity (else null), and after the unit was opened.
    void (*unitOpening)(object_type kind, const char *name, const char *entity) = nullptr;
    void (*unitOpened)(object_type kind) = nullptr;
    // Called first by use_clause_name with its three parts.
    void (*useClauseNamed)(const char *first, const char *second, const char *third) = nullptr;
    // Called first by block_specification with the block's name.
    void (*blockSpecified)(const char *name) = nullptr;
    // Called by the front end's entity_aspect once the unit is bound, with
    // the entity that the bound unit stands for (null when there is none).
    void (*entityBound)(Basic *entity) = nullptr;
};

// A source file that opens for reading and is no directory (a directory
// opens on some systems but cannot be read as text).
bool canOpenSource(const char *path);

// Parses one source file with the real actions: the reporter's label is the
// path, its line 1 and its count 0. An abandoned file leaves the region stack,
// the line anchors and the parse-node pool empty. Answers the file's error
// count, or -1 when it cannot be opened.
int analyzeFile(const char *path);

// Deferred specifications of the closing region, resolved right before the
// region is closed, in the order attribute, configuration, disconnection.
void resolve_deferred_specifications(bool attributes, bool configurations, bool disconnections);
// Adds the VHDL-93 file operations of the file types that the closing
// package declaration declares, after everything else it declares.
void declare_file_operations93();
// The region-stack entry on which a specification of curRegion queues its
// names: the top entry when it opened curRegion itself; null for an entry
// that stands for a construct that was not built (no region, or the region
// of the entry below it reopened). A specification made without such an
// entry is neither added to the region nor queued.
RegionBox *specificationEntry();

// An architecture of the entity: looked up in the entity's library (the
// work library when the entity has none) and loaded; null when it cannot be.
Basic *architectureOf(Basic *entity, const char *architecture);

// Context clauses.
Basic *buildUseClause(SLList<char *> *names);
int isInclude(Basic *use, SLList<char *> *names);
Basic *exportLibrary(Basic *context, Basic *primaryTop);
Basic *exportUseClause(Basic *context, Basic *primaryTop);

// Helpers.
// Pops one line anchor; an empty stack is reported and answers the current
// line.
int popAnchor();
// 1 when the texts are equal without regard to ASCII letter case.
int sameName(const char *a, const char *b);
// Adds a name to the sensitivity list of a process or wait statement. An
// alias is refused at level 0 as VHDL-87 analysis always refused it.
int addSensitivity(Basic *statement, Basic *name);
// Upper-cases a text in place (ASCII only); an extended identifier is left as written.
void upperCase(char *text);
// The flag word of impure functions and postponed statements.
inline void *impureMark() { return reinterpret_cast<void *>(1); }

#endif
