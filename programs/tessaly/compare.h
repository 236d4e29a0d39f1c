// Comparison of a re-analysed design unit with its stored version: the
// unit's comparable items are paired by resolved name and compared
// structurally, giving the names of the items added, deleted and changed.
#ifndef HOX_TESSALY_COMPARE_H
#define HOX_TESSALY_COMPARE_H

#include <optional>

#include "ir/sllist.h"
#include "ir/strings.h"
#include "names.h"

class Basic;
class Design;

// A node kind the comparison has no rule for: the message printed on
// standard error before the process ends with exit status 3.
struct CompareFailure {
    String message;
};

// Appends the comparable items of a design unit's top node (entity,
// architecture body, package or configuration) to `list`. Throws
// CompareFailure for any other node.
void gen_identifiers(SLList<Basic *> &list, Basic *top);
// Appends the component instantiations among the concurrent statements of
// the architecture body itself (not those inside blocks or generates).
void instance_names(SLList<Basic *> &list, Basic *archBody);
// 1 when the two nodes differ, 0 when they are equal by the comparison's
// rules; sets elabUpper when an entity's or a component's interface
// differs. Throws CompareFailure for a node kind without a rule.
int differ(Basic *a, Basic *b);

// Pairs the items of the stored and the new top node (the k-th stored item
// of a resolved name with the k-th free new item of that name) and fills
// the three sets: new items without a partner (added), stored items without
// one (deleted), pairs that differ (changed, by the new item's name).
// Answers the failure instead of throwing.
std::optional<CompareFailure> make_change_set(NameSet &added, NameSet &deleted, NameSet &changed,
                                              Basic *stored, Basic *current);

// True when the stored version can take part in a comparison: it was read
// in full (its load neither failed nor stopped at the header) and its top
// node is of the unit's kind.
bool comparable(Design *stored);

// True when a unit file linking into `stored` by node id and name could not
// be read against `current`: the node counts differ, or some id holds a
// node of another kind or name.
bool node_table_moved(Design *stored, Design *current);

#endif
