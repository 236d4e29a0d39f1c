// Dump record of the type classes: one body for all thirteen, whose links
// and lists are those of the kind's unit-file record.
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
    // An enumeration type's line list leaves out the scope its record stores.
    if (kind == type_enum)
        relations(this, {DUMP_LIST(elements)});
    else
        relations(this);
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
