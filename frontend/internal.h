// The shared face of the resolvers: the name-resolution helpers, argument
// matching, the implicit operators of types and the guards that every
// resolver uses. The grammar actions include it too.
#ifndef HOX_FRONTEND_INTERNAL_H
#define HOX_FRONTEND_INTERNAL_H

#include <vector>

#include "cast_node.h"
#include "ir/intrinsic.h"
#include "ir/sllist.h"
#include "parse_state.h"
#include "scratch.h"

class Basic;

// --- Name-resolution helpers (internal.cpp) ---

// A predefined attribute name without parameter gets its default one.
Basic *build_default_parameter(Basic *attr);
// A call without actuals of a function whose parameters all have defaults;
// null for anything else.
Basic *build_function_call(Basic *function);
// The type a candidate stands for: the type of a type, expression or
// constraint, a function's return type, else null.
Basic *evaluateType(Basic *node);
// 1 when the literal fits the type (by class with a non-zero flag, else by
// the standard type's name).
int isSameLiteralType(Basic *literal, Basic *type, int literalClassFlag);
// 1 when declaration a is hidden by declaration b.
int isHiddenSubprogram(Basic *a, Basic *b);
// 1 when the declaration belongs to the current unit or its primary units.
int isDirectlyVisible(Basic *declaration);
// 1 when a signal or variable may be used from scope (functions may use only
// their own).
int isWithinFunction(Basic *declaration, Basic *scope);
// Whether a named actual of the call names a formal that an actual before
// it associates by position (overload.cpp).
bool namesPositionalFormal(castNode *call, Basic *subprogram);
// Of several subprograms that fit a call, those that no named actual of it
// associates twice; all of them when every one does (VHDL-93 forms).
void dropPositionallyNamed(castNode *call, std::vector<Basic *> &fitting);
// Whether a candidate of a selected name's examined prefix is a subprogram
// that encloses the current scope: the name is then an expanded name, never
// a selection from a call (VHDL-93 forms; resolve_selected.cpp).
bool namesEnclosingSubprogram(const castNode *prefix);
// The candidate of a selected name's examined prefix that the suffix
// selects from: the first one (no procedure) whose value is a record with a
// field of that name, or for ALL an access value; else the first candidate
// (resolve_selected.cpp).
Basic *selectedPrefixCandidate(const castNode *prefix, const char *suffix);
// The symbol of an operator kind ("+", "and"); empty for a kind out of range
// (resolve_operators.cpp).
const char *operatorName(int kind);
// getStandardType's answer, kept for the run once found (name texts compared
// exactly): STANDARD's unit stays loaded and nothing is declared into it
// after it is read. Asked afresh while STANDARD's own source is analysed.
Basic *standardDeclaration(const char *name);
// A new anonymous subtype "DummyType<n>" in the nearest region holding types.
Basic *build_dummy_type();
// The base of an expected type: subtype links followed to the first node
// that is no subtype.
Basic *expectedBase(Basic *expected);
// Forgets the cached answers of simple-name and operator searches
// (candidates.cpp).
void forgetSearchCache();
// The subprograms with `parameters` parameters among what a deep search of
// the interned operator symbol `designator` from `region` answers, in its
// order; kept until a change to unit links or to that symbol's declarations.
std::shared_ptr<const std::vector<Basic *>> operatorSubprograms(Basic *region,
                                                                const char *designator,
                                                                int parameters);
// The same subprograms and, at the same positions, each one's
// firstFormalType, kept with them.
struct OperatorCandidates {
    std::vector<Basic *> subprograms;
    std::vector<Basic *> firstFormals;
};
std::shared_ptr<const OperatorCandidates> operatorCandidates(Basic *region, const char *designator,
                                                             int parameters);
// Every declaration a deep search of a character literal from `region`
// answers, in its order, kept like the answers for simple names; null for no
// region.
std::shared_ptr<const CandidateList> characterLiteralCandidates(Basic *region,
                                                                const char *literal);
// Forgets the cached answers of isDirectlyVisible (a new unit was started or
// the work library changed).
void forgetVisibilityCache();

// A discrete range from a resolved constraint: a type mark T gives
// T'LOW to T'HIGH, a range a range node typed by the index type; a range
// node stays as it is (resolve_associations.cpp).
Basic *build_index_constraint(Basic *indexType, Basic *constraint);
// The type of a discrete range standing alone (an index of an array type, a
// loop or generate parameter): L to R is of its bounds' base type, so 0 to N
// with N a POSITIVE is an INTEGER range holding 0.
Basic *rangeOwnType(Basic *range);

// --- Subtype indications (resolve_subtypes.cpp) ---

// Resolves the items of a subtype indication (resolution function or null,
// type mark, constraint) and attaches them to decl: 1 when all were taken.
int resolve_subtype_indication(Basic *decl, SLList<castNode *> *items);
// Evaluates the initial value of a constant of an unconstrained type: 0 for
// no constant or a value that is not static, else 1.
int resolve_constant_constraint(Basic *constant);
// Completes the designated type of an access type declared with an
// incomplete type; follows access types to access types (cycles end).
int resolve_access_type(Basic *accessType);

// --- Argument matching (overload.cpp) ---

// While one lives (on the stack), argument matching takes the candidate
// types of each actual from its list's item_types, evaluated once per list,
// instead of evaluating them for each subprogram tested.
class MatchTypesScope {
public:
    MatchTypesScope();
    ~MatchTypesScope();
    MatchTypesScope(const MatchTypesScope &) = delete;
    MatchTypesScope &operator=(const MatchTypesScope &) = delete;

    static MatchTypesScope *active;

private:
    MatchTypesScope *outer_;
};

// 1 when the actuals of the call node fit the subprogram's formals. With
// firstFits the caller has already found, through firstActualTypes, the
// subprogram's firstFormalType among the first actual's types: that test is
// not made again.
int matchArguments(castNode *call, Basic *subprogram, int literalClassFlag,
                   bool firstFits = false);
// The type a positional first actual must have as base type to fit the
// first of a subprogram's parameters (its type, subtypes followed); null when
// there is no parameter or it has no type, and then no call fits.
Basic *firstFormalType(const SLList<Basic *> &parameters);
// For an operator call whose first operand matchArguments tests by the base
// types of its candidates (no literal, aggregate or string): examines that
// operand as the test does, appends those types and answers true. Only a
// subprogram whose firstFormalType is among them can then fit. Needs an
// active MatchTypesScope; answers false and examines nothing otherwise.
bool firstActualTypes(castNode *call, std::vector<Basic *> &types);
// The type the formal of a named association requires in a call of the
// subprogram; null when none is found.
Basic *evaluateActualType(castNode *formal, castNode *actual, Basic *subprogram);
// The parameter of the subprogram that a named formal designates (a simple
// name, or the name inside a conversion or an indexed formal); null when
// the subprogram has no parameter of that name.
Basic *namedFormal(castNode *formal, Basic *subprogram);
// Classification of a parenthesized name for one candidate of its prefix:
// 0, 32 call, 33 defaulted call, 34 conversion, 43 indexed, 44 slice.
int extractParenthKind(castNode *node, Basic *candidate);
// The candidates of `prefix` that may fit the actuals of `call` (the same
// order): those left out are subprograms that matchArguments would refuse
// because no actual can fit their first formal. Uses an index of the
// candidate list by the type of the first formal, so that a name with
// thousands of homographs is not tested candidate by candidate.
std::vector<Basic *> plausibleCandidates(castNode *call, const castNode *prefix);
// The same, appended to `plausible` (reused storage of the caller).
void plausibleCandidates(castNode *call, const castNode *prefix, std::vector<Basic *> &plausible);

// --- Implicit operators of types (implicit_ops.cpp) ---

Basic *build_implicit_function(operator_kind kind, Basic *left, Basic *right, Basic *result);
SLList<Basic *> implicit_subprograms_for_enumeration_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_integer_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_float_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_physical_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_array_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_record_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_access_type(Basic *type);
SLList<Basic *> implicit_subprograms_for_file_type(Basic *type);
// FILE_OPEN (file F; EXTERNAL_NAME; OPEN_KIND := READ_MODE), the same with
// a leading STATUS of mode out, and FILE_CLOSE (file F): what VHDL-93 adds to
// a file type, over STANDARD's FILE_OPEN_KIND and FILE_OPEN_STATUS, at the
// type's line (none when STANDARD lacks them).
SLList<Basic *> implicit_file_operations93(Basic *type);
// Level 0 has no FILE_OPEN or FILE_CLOSE: drops from the declarations found
// those that a file type declared at a VHDL-93 level (in a library unit).
void hideFileOperations93(SLList<Basic *> &found);

// --- Configuration, attribute and disconnection specifications ---

// The instance statements of curRegion that an instantiation list denotes.
SLList<Basic *> resolve_conf_spec(Basic *component, SLList<char *> *labels);
// Default generic and port maps of a binding without them; 0 on failure.
int resolve_binding_indication(Basic *binding, Basic *entity);
// The guarded signals of curRegion that a disconnection list denotes.
SLList<Basic *> resolve_disc_spec(Basic *type, SLList<castNode *> *names);
// The entities of a class in curRegion that an attribute list denotes.
SLList<Basic *> resolve_attr_spec(Basic *attribute, SLList<castNode *> *names, char *entityClass);
SLList<Basic *> resolve_entity_designators(char *entityClass, int withInterface);
int match_signature(castNode *designator, Basic *entity);

// --- Guards ---

// Depth of nested resolution, measured on the machine stack: deep expression
// trees end with one report instead of overflowing the stack.
class ResolveDepth {
public:
    ResolveDepth();
    ~ResolveDepth();
    ResolveDepth(const ResolveDepth &) = delete;
    ResolveDepth &operator=(const ResolveDepth &) = delete;
    // False when this level is beyond the budget (reported once per tree).
    explicit operator bool() const { return ok_; }

private:
    bool ok_;
};

// Sets curPrefix for a nested resolution, saving the old one on prefixStack
// and restoring it on every way out.
class PrefixScope {
public:
    explicit PrefixScope(Basic *prefix);
    ~PrefixScope();
    PrefixScope(const PrefixScope &) = delete;
    PrefixScope &operator=(const PrefixScope &) = delete;
};

// Sets scopeFlag for a nested resolution; back to 0 afterwards.
class ScopeFlagScope {
public:
    explicit ScopeFlagScope(int value) { scopeFlag = value; }
    ~ScopeFlagScope() { scopeFlag = 0; }
    ScopeFlagScope(const ScopeFlagScope &) = delete;
    ScopeFlagScope &operator=(const ScopeFlagScope &) = delete;
};

#endif
