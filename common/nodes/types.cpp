// Type node classes. Construction only fixes the name and the kind; the own
// lists of enumeration, physical and record types check their items' type
// kind, and the first two register each item in the symbol table of the region
// that declares the type, so enumeration literals and units are visible there.
#include "nodes/types.h"

#include "nodes/own_lists.h"
#include "nodes/search.h"

// Constructors and destructors are out of line for the reason given in ambrel.h.

Type::Type(type_kind k) : Basic(-1, 0), _name(nullptr), kind(k) {}
Type::~Type() = default;

#define TYPE_CLASS(cls, kind)                                                         \
    cls::cls(int id, int line, const char *name) : Basic(id, line), _name(name), Type(kind) {} \
    cls::~cls() = default;

TYPE_CLASS(subtype, type_subtype)
TYPE_CLASS(enum_type, type_enum)
TYPE_CLASS(element_type, type_element)
TYPE_CLASS(integer_type, type_integer)
TYPE_CLASS(float_type, type_float)
TYPE_CLASS(physical_type, type_physical)
TYPE_CLASS(unit_type, type_unit)
TYPE_CLASS(incomplete_type, type_incomplete)
TYPE_CLASS(array_type, type_array)
TYPE_CLASS(record_type, type_record)
TYPE_CLASS(field_type, type_field)
TYPE_CLASS(access_type, type_access)
TYPE_CLASS(file_type, type_file)

#undef TYPE_CLASS

namespace {

// The literals of an enumeration type and the units of a physical type go to
// the symbol table of the type's scope. A type without a scope yet has no
// region to register in, and one without a symbol table takes the report of
// Basic's regist.
void registerInScope(Basic *type, Basic *item) {
    if (Basic *scope = type->get_scope())
        scope->regist(item->get_name(), item);
}

void cancelInScope(Basic *type, Basic *item) {
    if (!item)
        return;
    if (Basic *scope = type->get_scope())
        scope->cancel(item->get_name(), item);
}

}  // namespace

int enum_type::add_elements(Basic *element) {
    if (!element || !element->isRight(type_element))
        return refuseNode("enum_type::add_elements()", "Illegal as element.");
    elements.append(element);
    registerInScope(this, element);
    element->set_scope(this);
    return 1;
}

int enum_type::sub_elements(Basic *element) {
    elements.remove_all(element);
    cancelInScope(this, element);
    return 1;
}

int physical_type::add_units(Basic *unit) {
    if (!unit || !unit->isRight(type_unit))
        return refuseNode("physical_type::add_units()", "Illegal as element of physical type.");
    units.append(unit);
    registerInScope(this, unit);
    unit->set_scope(this);
    return 1;
}

int physical_type::sub_units(Basic *unit) {
    units.remove_all(unit);
    cancelInScope(this, unit);
    return 1;
}

int record_type::add_fields(Basic *field) {
    return ownlist::add(fields, field, field && field->isRight(type_field), this,
                        "record_type::add_fields()", "Illegal as element of record type.");
}

int record_type::sub_fields(Basic *field) {
    fields.remove_all(field);
    return 1;
}

// The fields named so, in list order; a deep search goes on in the scope.
SLList<Basic *> record_type::search(const char *name, int deep) {
    ownlist::SearchGuard guard(this, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    const String key = symbolKey(name);
    for (Basic *field : fields)
        if (ownlist::nameMatches(field, key))
            found.append(field);
    if (deep)
        if (Basic *scope = get_scope())
            for (Basic *node : scope->search(name, deep))
                found.append(node);
    return found;
}
