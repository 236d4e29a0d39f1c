// Resolvers of the constructs whose resolution is not written yet
// (operators, aggregates, qualified expressions, allocators, expanded,
// selected, attribute and parenthesized names): each reports that the
// operation does not exist yet, as the node interface does for a missing
// operation, and answers nothing.
#include "internal.h"

namespace {

Basic *missing(const char *where) {
    errCtl.error(st_relation, where, "Nonexisting member function");
    return nullptr;
}

}  // namespace

Basic *castNode::resolve_arithmetic(Basic *) { return missing("castNode::resolve_arithmetic()"); }
Basic *castNode::resolve_aggregate(Basic *) { return missing("castNode::resolve_aggregate()"); }
Basic *castNode::resolve_array_aggregate(Basic *) {
    return missing("castNode::resolve_array_aggregate()");
}
Basic *castNode::resolve_record_aggregate(Basic *) {
    return missing("castNode::resolve_record_aggregate()");
}
Basic *castNode::resolve_qualified(Basic *) { return missing("castNode::resolve_qualified()"); }
Basic *castNode::resolve_allocator(Basic *) { return missing("castNode::resolve_allocator()"); }
Basic *castNode::resolve_selected_name(Basic *) {
    return missing("castNode::resolve_selected_name()");
}
Basic *castNode::resolve_expanded_name(Basic *) {
    return missing("castNode::resolve_expanded_name()");
}
Basic *castNode::resolve_attribute_name(Basic *) {
    return missing("castNode::resolve_attribute_name()");
}
Basic *castNode::resolve_parenth_name(Basic *) {
    return missing("castNode::resolve_parenth_name()");
}
