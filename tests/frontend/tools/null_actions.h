// Grammar actions that build nothing, for running the scanner and parser on
// their own. Every action consumes what the grammar hands it (lists are
// deleted, texts released, line anchors popped) and answers a placeholder of
// its kind: the list it was given, or an opaque node that the parser only
// passes on. On request each call is traced as one line naming the action
// and its arguments, with the line anchors it popped, so that tests can see
// what the grammar passes.
#ifndef HOX_NULL_ACTIONS_H
#define HOX_NULL_ACTIONS_H

#include <string>

namespace null_actions {

// Appends one line per traced call to *sink; null stops tracing. Each call
// forgets the placeholders described so far and the open-region count.
void trace_to(std::string *sink);

// Makes the named action (block_specification, component_configuration or
// configuration_specification) answer null, as when its names do not
// resolve; a null name makes all of them answer again.
void refuse(const char *action);

// Thrown by architecture_body or primary when named with throw_from: an
// action that leaves the parser, as the opening actions do when a library
// unit cannot be found. A null name stops the throwing.
struct Abandon {};
void throw_from(const char *action);

// Regions opened by the actions and not closed yet (pop_region and the
// closing actions close one each).
int open_regions();

}  // namespace null_actions

#endif
