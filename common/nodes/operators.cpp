// Operator node classes. Construction fixes the operator kind (and the
// attribute kind of an attribute name); aggregates and indexed names check
// the items of their own lists, association elements their formal and actual.
#include "nodes/operators.h"

#include "nodes/own_lists.h"

// Constructors and destructors are out of line for the reason given in ambrel.h.

Operator::Operator(operator_kind k) : Basic(-1, 0), kind(k) {}
Operator::~Operator() = default;

unary::unary(int id, int line, operator_kind kind) : Basic(id, line), Operator(kind) {}
unary::~unary() = default;

binary::binary(int id, int line, operator_kind kind) : Basic(id, line), Operator(kind) {}
binary::~binary() = default;

#define OPERATOR_CLASS(cls, kind)                                           \
    cls::cls(int id, int line) : Basic(id, line), Operator(kind) {}         \
    cls::~cls() = default;

OPERATOR_CLASS(aggregate, op_aggregate)
OPERATOR_CLASS(func_call, op_func_call)
OPERATOR_CLASS(qualified, op_qualified)
OPERATOR_CLASS(type_conv, op_type_conv)
OPERATOR_CLASS(allocator, op_allocator)
OPERATOR_CLASS(physical, op_physical)
OPERATOR_CLASS(arrow, op_arrow)
OPERATOR_CLASS(choice_, op_choice)
OPERATOR_CLASS(range, op_range)
OPERATOR_CLASS(to, op_to)
OPERATOR_CLASS(downto, op_downto)
OPERATOR_CLASS(selected_name, op_selected)
OPERATOR_CLASS(indexed_name, op_indexed)
OPERATOR_CLASS(slice_name, op_slice)

#undef OPERATOR_CLASS

attribute_name::attribute_name(int id, int line, attr_kind kind)
    : Basic(id, line), Operator(op_attribute), attribute(kind) {}
attribute_name::~attribute_name() = default;

// Neither list sets a scope or registers a name.

int aggregate::add_elements(Basic *element) {
    return ownlist::add(elements, element,
                        element && (element->isExpression() || element->isRight(op_choice)),
                        nullptr, "aggregate::add_elements()", "Illegal as element of aggregate.");
}

int aggregate::sub_elements(Basic *element) {
    elements.remove_all(element);
    return 1;
}

int indexed_name::add_indexs(Basic *index) {
    return ownlist::add(indexes, index, index && index->isExpression(), nullptr,
                        "indexed_name::add_indexs()", "Illegal as index of indexed name.");
}

int indexed_name::sub_indexs(Basic *index) {
    indexes.remove_all(index);
    return 1;
}

// The where text keeps the system's own spelling.
int arrow::set_formal(Basic *node) {
    if (!node || !node->isExpression())
        return refuseNode("arrow::set_fromal()", "Illegal as formal part of association.");
    formal = node;
    return 1;
}

int arrow::set_actual(Basic *node) {
    if (!node || !node->isExpression())
        return refuseNode("arrow::set_actual()", "Illegal as actual part of association.");
    actual = node;
    return 1;
}
