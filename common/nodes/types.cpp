// Type node classes. Construction only fixes the name, and each class answers
// its own kind; the own lists of enumeration, physical and record types check
// their items' type kind, and the first two register each item in the symbol
// table of the region that declares the type, so enumeration literals and
// units are visible there.
#include "nodes/types.h"

#include "nodes/own_lists.h"
#include "nodes/search.h"

// Constructors and destructors are out of line for the reason given in ambrel.h.

Type::Type() : Basic(-1, 0), _name(nullptr) {}
Type::~Type() = default;

#define TYPE_CLASS(cls)                                                               \
    cls::cls(int id, int line, const char *name) : Basic(id, line), _name(name) {}    \
    cls::~cls() = default;

TYPE_CLASS(subtype)
TYPE_CLASS(enum_type)
TYPE_CLASS(element_type)
TYPE_CLASS(integer_type)
TYPE_CLASS(float_type)
TYPE_CLASS(physical_type)
TYPE_CLASS(unit_type)
TYPE_CLASS(incomplete_type)
TYPE_CLASS(array_type)
TYPE_CLASS(record_type)
TYPE_CLASS(field_type)
TYPE_CLASS(access_type)
TYPE_CLASS(file_type)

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
