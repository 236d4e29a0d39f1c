// Dump records of expressions: one body for every operator and name class,
// whose links and lists are those of the operator kind's unit-file record,
// and one for every literal class, chosen by the literal kind.
#include <cstdio>

#include "nodes/all_nodes.h"
#include "print/dump_lines.h"

using namespace dumpout;

void Operator::dump() {
    attributeHeading();
    commonLines(this);
    const operator_kind kind = get_operator_kind();
    textLine("operator_kind", HOX_KIND_NAME(operatorKind, kind));
    // The attribute kind is an attribute line, so it precedes the heading.
    if (kind == op_attribute)
        textLine("attr_kind", HOX_KIND_NAME(attrKind, get_attr_kind()));
    relationshipHeading();
    // The kind's unit-file record: a one-operand predefined operator keeps
    // its operand as its right one and has no left line.
    relations(this);
}

#define HOX_OPERATOR_CLASS(C) \
    void C::dump() { Operator::dump(); }
HOX_OPERATOR_CLASS(unary)
HOX_OPERATOR_CLASS(binary)
HOX_OPERATOR_CLASS(aggregate)
HOX_OPERATOR_CLASS(func_call)
HOX_OPERATOR_CLASS(qualified)
HOX_OPERATOR_CLASS(type_conv)
HOX_OPERATOR_CLASS(allocator)
HOX_OPERATOR_CLASS(physical)
HOX_OPERATOR_CLASS(arrow)
HOX_OPERATOR_CLASS(choice_)
HOX_OPERATOR_CLASS(range)
HOX_OPERATOR_CLASS(to)
HOX_OPERATOR_CLASS(downto)
HOX_OPERATOR_CLASS(selected_name)
HOX_OPERATOR_CLASS(indexed_name)
HOX_OPERATOR_CLASS(slice_name)
HOX_OPERATOR_CLASS(attribute_name)
#undef HOX_OPERATOR_CLASS

void Literal::dump() {
    attributeHeading();
    commonLines(this);
    const literal_kind kind = get_literal_kind();
    textLine("literal_kind", HOX_KIND_NAME(literalKind, kind));
    textLine("string", get_string());
    if (kind == lit_integer || kind == lit_float)
        std::printf("\t\t abstract_value: %e\n", get_abstract_value());
    else if (kind == lit_string || kind == lit_bit_string)
        textLine("string_value", get_string_value());
    relationshipHeading();
    relations(this, {DUMP_LINK(type)});
}

void null_literal::dump() { Literal::dump(); }
void string_literal::dump() { Literal::dump(); }
void abstract_literal::dump() { Literal::dump(); }
