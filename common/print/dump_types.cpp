// Dump record of the type classes: one body for all thirteen, whose links
// and lists are chosen by the type kind.
#include "nodes/all_nodes.h"
#include "print/dump_lines.h"

using namespace dumpout;

void Type::dump() {
    attributeHeading();
    commonLines(this);
    textLine("name", get_name());
    const type_kind kind = get_type_kind();
    textLine("type_kind", HOX_KIND_NAME(typeKind, kind));
    if (kind < type_subtype || kind > type_file)
        return;  // no kind, no links to show
    relationshipHeading();
    switch (kind) {
    case type_subtype:
        relations(this, {DUMP_LINK(scope), DUMP_LINK(res_func), DUMP_LINK(type), DUMP_LIST(ranges)});
        break;
    case type_enum: relations(this, {DUMP_LIST(elements)}); break;
    case type_element:
    case type_incomplete: relations(this, {DUMP_LINK(scope)}); break;
    case type_integer:
    case type_float: relations(this, {DUMP_LINK(scope), DUMP_LINK(range)}); break;
    case type_physical:
        relations(this, {DUMP_LINK(scope), DUMP_LINK(range), DUMP_LIST(units)});
        break;
    case type_unit:
        relations(this, {DUMP_LINK(scope), DUMP_LINK(literal), DUMP_LINK(base_unit)});
        break;
    case type_array:
        relations(this, {DUMP_LINK(scope), DUMP_LIST(indexs), DUMP_LINK(res_func), DUMP_LINK(type),
                         DUMP_LIST(ranges)});
        break;
    case type_record: relations(this, {DUMP_LINK(scope), DUMP_LIST(fields)}); break;
    case type_field:
        relations(this, {DUMP_LINK(scope), DUMP_LINK(res_func), DUMP_LINK(type), DUMP_LIST(ranges)});
        break;
    case type_access:
        relations(this, {DUMP_LINK(scope), DUMP_LINK(type), DUMP_LIST(ranges)});
        break;
    case type_file: relations(this, {DUMP_LINK(scope), DUMP_LINK(type)}); break;
    default: break;
    }
}

#define HOX_TYPE_CLASS(C) \
    void C::dump() { Type::dump(); }
HOX_TYPE_CLASS(subtype)
HOX_TYPE_CLASS(enum_type)
HOX_TYPE_CLASS(element_type)
HOX_TYPE_CLASS(integer_type)
HOX_TYPE_CLASS(float_type)
HOX_TYPE_CLASS(physical_type)
HOX_TYPE_CLASS(unit_type)
HOX_TYPE_CLASS(incomplete_type)
HOX_TYPE_CLASS(array_type)
HOX_TYPE_CLASS(record_type)
HOX_TYPE_CLASS(field_type)
HOX_TYPE_CLASS(access_type)
HOX_TYPE_CLASS(file_type)
#undef HOX_TYPE_CLASS
