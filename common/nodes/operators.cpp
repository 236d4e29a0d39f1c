// Operator node classes. Each class answers its operator kind; the predefined
// operators keep theirs from construction, as does an attribute name its
// attribute kind; aggregates and indexed names check the items of their own
// lists, association elements their formal and actual.
#include "nodes/operators.h"

#include <type_traits>

#include "nodes/all_nodes.h"
#include "nodes/own_lists.h"

// Basic::isExpression asks the operator class questions of operators only.
#define NODE_CLASS(name)                                                              \
    static_assert(std::is_base_of<Operator, name>::value ||                           \
                      !(std::is_base_of<arithmetical_operator, name>::value ||        \
                        std::is_base_of<operand, name>::value ||                      \
                        std::is_base_of<name_operator, name>::value),                 \
                  #name " answers an operator class question but is no operator");
#include "nodes/node_classes.def"
#undef NODE_CLASS

// Constructors and destructors are out of line for the reason given in ambrel.h.

Operator::Operator() : Basic(-1, 0) {}
Operator::~Operator() = default;

unary::unary(int id, int line, operator_kind k) : Basic(id, line), kind(k) {}
unary::~unary() = default;

binary::binary(int id, int line, operator_kind k) : Basic(id, line), kind(k) {}
binary::~binary() = default;

#define OPERATOR_CLASS(cls)                                                 \
    cls::cls(int id, int line) : Basic(id, line) {}                         \
    cls::~cls() = default;

OPERATOR_CLASS(aggregate)
OPERATOR_CLASS(func_call)
OPERATOR_CLASS(qualified)
OPERATOR_CLASS(type_conv)
OPERATOR_CLASS(allocator)
OPERATOR_CLASS(physical)
OPERATOR_CLASS(arrow)
OPERATOR_CLASS(choice_)
OPERATOR_CLASS(range)
OPERATOR_CLASS(to)
OPERATOR_CLASS(downto)
OPERATOR_CLASS(selected_name)
OPERATOR_CLASS(indexed_name)
OPERATOR_CLASS(slice_name)

#undef OPERATOR_CLASS

attribute_name::attribute_name(int id, int line, attr_kind kind)
    : Basic(id, line), attribute(kind) {}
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
