// List helpers of the text writers: merging node lists by source line, taking
// the block of comments that goes with a node, joining names, and merging a
// region's declarations in the order of its kind of declarative part.
#ifndef HOX_HELPERS_H
#define HOX_HELPERS_H

#include <string>

#include "ir/ostrel.h"

// The merge of two lists in source order. Ties go to the first list; nodes of
// the second list with a negative line (implicit items) are dropped, nodes of
// the first list are all kept. Neither argument changes.
SLList<Basic *> sortByLine(const SLList<Basic *> &first, SLList<Basic *> second);

// Moves out of `comments` (in source order) the comments that go with `node`:
// every comment before its line, then each following comment at most one line
// after the one taken before it. A null node takes nothing.
SLList<Basic *> extByLine(SLList<Basic *> &comments, Basic *node);

// The names of the nodes, as `name` answers them, joined by ", ".
std::string joinNames(const SLList<Basic *> &list, const char *(*name)(Basic *));

// Which declarations a region's declarative part merges, in order.
enum class DeclOrder { entity, architecture, process, package, packageBody };

// The region's declarations merged by line, implicit ones dropped.
SLList<Basic *> declarationsOf(Basic *region, DeclOrder order);
// Declarations with the comments up to the last one (or up to the region's
// own line when it declares nothing), taken out of `comments`.
SLList<Basic *> withComments(Basic *region, DeclOrder order, SLList<Basic *> &comments);

#endif
