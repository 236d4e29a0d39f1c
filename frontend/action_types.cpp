// Actions of type and subtype declarations: each type class becomes its IF
// type node in the current region, followed by its implicit operations; the
// small phrases (subtype indications, ranges, units, record elements,
// unconstrained indexes) become the parse-node forms their consumers take.
#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"

namespace {

// Adds the type to the region, then each implicit operation in list order.
Basic *declare(Basic *type, SLList<Basic *> (*implicit)(Basic *)) {
    // Without a type or a region nothing is added, and the argument, which may be null, is
    // returned unchanged.
    if (!type || !curRegion)
        return type;
    curRegion->add_types(type);
    // The implicit operations are added after the type. A null generator, as used for incomplete
    // types and subtypes, adds only the type.
    if (implicit)
        for (Basic *op : implicit(type))
            curRegion->add_subprograms(op);
    return type;
}

// File types declared in the open package declaration, whose VHDL-93 file
// operations wait for its end (declare_file_operations93).
SLList<Basic *> packageFileTypes;

}  // namespace

// Only types still scoped to the current region get operations. The list is emptied on every call,
// so file types of one package never carry over into the next.
void declare_file_operations93() {
    for (Basic *type : packageFileTypes)
        if (curRegion && type->get_scope() == curRegion)
            for (Basic *op : implicit_file_operations93(type))
                curRegion->add_subprograms(op);
    packageFileTypes.clear();
}

// The subtype indication is the three-entry list from subtype_indication and is freed in every
// case. If it fails to resolve, null is returned and the type is never declared.
Basic *access_type_definition(char *name, SLList<castNode *> *subtype) {
    Basic *type = curDesign->create_type(errCtl.line, type_access, name);
    const int ok = type && subtype ? resolve_subtype_indication(type, subtype) : 0;
    delete subtype;
    if (!ok)
        return nullptr;
    return declare(type, implicit_subprograms_for_access_type);
}

Basic *enumeration_type_definition(char *name, SLList<char *> *literals) {
    Basic *type = curDesign->create_type(errCtl.line, type_enum, name);
    // Unlike declare, the type is added before its literals. Its implicit operations are generated
    // only after every literal has been attached as a type_element in list order.
    if (type && curRegion)
        curRegion->add_types(type);
    if (literals) {
        for (char *literal : *literals) {
            Basic *element = type ? curDesign->create_type(errCtl.line, type_element, literal) : nullptr;
            if (element)
                type->add_elements(element);
        }
        delete literals;
    }
    if (type && curRegion)
        for (Basic *op : implicit_subprograms_for_enumeration_type(type))
            curRegion->add_subprograms(op);
    return type;
}

Basic *integer_float_type_definition(char *name, castNode *range) {
    type_kind kind = type_float;
    // Outside the standard source, the resolved range chooses the kind. An attribute operator or a
    // discrete range gives an integer type, and anything else gives a floating type. In the
    // standard source the name alone decides, so only INTEGER is an integer type.
    if (!isStandardSource()) {
        Basic *resolved = range ? range->resolve(nullptr) : nullptr;
        // Outside the standard source, an unresolvable range returns null before any type is
        // created.
        if (!resolved)
            return nullptr;
        if ((resolved->isRight(obj_operator) && resolved->isRight(op_attribute)) ||
            isDiscreteRange(resolved))
            kind = type_integer;
    } else if (sameName(name, "INTEGER")) {
        kind = type_integer;
    }
    Basic *type = curDesign->create_type(errCtl.line, kind, name);
    if (!type || !curRegion)
        return type;
    curRegion->add_types(type);
    // The range is resolved again here for the node that is stored. The first resolution only
    // chose the kind, and in the standard source this is the only resolution.
    Basic *resolved = range ? range->resolve(nullptr) : nullptr;
    if (!resolved)
        return nullptr;
    type->set_range(resolved);
    for (Basic *op : kind == type_integer ? implicit_subprograms_for_integer_type(type)
                                          : implicit_subprograms_for_float_type(type))
        curRegion->add_subprograms(op);
    return type;
}

Basic *physical_type_definition(char *name, castNode *range, SLList<Basic *> *units) {
    Basic *type = curDesign->create_type(errCtl.line, type_physical, name);
    if (type && curRegion)
        curRegion->add_types(type);
    if (type && range) {
        // typeConvFlag is raised only while the range resolves against integer. It is a counter,
        // so decrementing it restores any enclosing value.
        ++typeConvFlag;
        Basic *resolved = range->resolve("integer");
        --typeConvFlag;
        if (resolved)
            type->set_range(resolved);
    }
    // Units are attached in declaration order, null ones are skipped, and the list container is
    // freed.
    if (units) {
        for (Basic *unit : *units)
            if (type && unit)
                type->add_units(unit);
        delete units;
    }
    if (type && curRegion)
        for (Basic *op : implicit_subprograms_for_physical_type(type))
            curRegion->add_subprograms(op);
    return type;
}

// This builds the unit list one declaration at a time and starts it on the first call. A primary
// unit has no base unit, so it gets neither a base nor a literal.
SLList<Basic *> *unit_declarations(SLList<Basic *> *list, char *unit, char *value, char *baseUnit) {
    if (!list)
        list = new SLList<Basic *>;
    Basic *node = curDesign->create_type(errCtl.line, type_unit, unit);
    if (node && baseUnit) {
        // Only units earlier in this list are candidates, and the first case-insensitive match
        // wins. For 'ps = 1000 fs', fs must already be listed, and 1000 becomes the literal. An
        // unknown base is reported, but the unit is still appended.
        Basic *base = nullptr;
        for (Basic *earlier : *list)
            if (!base && sameName(earlier->get_name(), baseUnit))
                base = earlier;
        if (base)
            node->set_base_unit(base);
        else
            errCtl.error(st_syntactic, "unit_declaration()", "Use symbol `%s' without declaration.",
                         baseUnit);
        // A secondary unit written without a value takes the multiplier 1.
        Basic *literal = curDesign->create_literal(errCtl.line, value ? value : "1");
        if (literal) {
            // The literal is wrapped in a parse node so that it can be resolved against integer
            // like any other expression.
            castNode *wrapped = cnodHeap.allocate(nk_literal, literal);
            if (Basic *resolved = wrapped->resolve("integer"))
                node->set_literal(resolved);
        }
    }
    delete[] baseUnit;
    if (node)
        list->append(node);
    return list;
}

// Record and physical types share this end-name check, and only the message depends on the kind.
// The end name is freed in every case.
void type_definition_end(type_kind kind, const char *typeName, char *endName) {
    if (endName && typeName && !sameName(endName, typeName))
        errCtl.error(st_syntactic,
                     kind == type_record ? "record_type_definition()" : "physical_type_definition()",
                     kind == type_record ? "The name `%s' appeared at the end of record type "
                                           "definition should repeat the type name."
                                         : "The name `%s' appeared at the end of physical type "
                                           "definition should repeat the type name.",
                     endName);
    delete[] endName;
}

Basic *record_type_definition(char *name, SLList<Basic *> *fields) {
    Basic *type = curDesign->create_type(errCtl.line, type_record, name);
    if (fields) {
        for (Basic *field : *fields)
            if (type && field)
                type->add_fields(field);
        delete fields;
    }
    return declare(type, implicit_subprograms_for_record_type);
}

// Each name pops its own anchor for its line, and every field resolves the same subtype list. A
// field whose indication fails is dropped from the list.
SLList<Basic *> *field_declaration(SLList<Basic *> *list, SLList<char *> *names,
                                   SLList<castNode *> *subtype) {
    if (!list)
        list = new SLList<Basic *>;
    if (names) {
        for (char *name : *names) {
            const int line = popAnchor();
            Basic *field = curDesign->create_type(line, type_field, name);
            if (field && subtype && resolve_subtype_indication(field, subtype))
                list->append(field);
        }
    }
    delete subtype;
    delete names;
    return list;
}

Basic *constrained_array_definition(char *name, SLList<castNode *> *indexes,
                                    SLList<castNode *> *element) {
    Basic *type = curDesign->create_type(errCtl.line, type_array, name);
    // The element subtype is resolved first. On failure the index list is freed and nothing is
    // declared.
    const int ok = type && element ? resolve_subtype_indication(type, element) : 0;
    delete element;
    if (!ok) {
        delete indexes;
        return nullptr;
    }
    if (indexes) {
        // Each index range becomes a constraint typed by the range's own type. An index that does
        // not resolve is skipped without an error here.
        for (castNode *index : *indexes) {
            Basic *resolved = index ? index->resolve(nullptr) : nullptr;
            if (!resolved)
                continue;
            if (Basic *constraint = build_index_constraint(rangeOwnType(resolved), resolved))
                type->add_indexs(constraint);
        }
        delete indexes;
    }
    return declare(type, implicit_subprograms_for_array_type);
}

Basic *unconstrained_array_definition(char *name, SLList<Basic *> *indexes,
                                      SLList<castNode *> *element) {
    // These indexes are already the range nodes built by discrete_unconstraint_ranges, so they are
    // attached without being resolved.
    Basic *type = curDesign->create_type(errCtl.line, type_array, name);
    const int ok = type && element ? resolve_subtype_indication(type, element) : 0;
    delete element;
    if (!ok) {
        delete indexes;
        return nullptr;
    }
    if (indexes) {
        for (Basic *index : *indexes)
            if (index)
                type->add_indexs(index);
        delete indexes;
    }
    return declare(type, implicit_subprograms_for_array_type);
}

SLList<Basic *> *discrete_unconstraint_ranges(SLList<Basic *> *list, castNode *typeMark) {
    if (!list)
        list = new SLList<Basic *>;
    // Each 'type_mark range <>' gives one op_range node, typed by the type mark when it resolves.
    // The node is appended even when the type mark does not resolve.
    Basic *range = curDesign->create_operator(errCtl.line, op_range, attr_invalid);
    if (range && typeMark)
        if (Basic *type = typeMark->resolve_name(nullptr))
            range->set_type(type);
    if (range)
        list->append(range);
    return list;
}

Basic *file_type_definition(char *name, castNode *typeMark) {
    Basic *type = curDesign->create_type(errCtl.line, type_file, name);
    if (type && typeMark)
        if (Basic *element = typeMark->resolve_name(nullptr))
            type->set_type(element);
    // The VHDL-93 file operations follow only when specFlag is set. Without it the file type gets
    // only its implicit operations.
    if (!declare(type, implicit_subprograms_for_file_type) || !specFlag || !curRegion)
        return type;
    // A package declaration calls no procedure, so its file types' FILE_OPEN
    // and FILE_CLOSE come after everything it declares: its other nodes keep
    // the ids they had without them, and units stored against it still link.
    if (curRegion->isRight(obj_package))
        packageFileTypes.append(type);
    else
        for (Basic *op : implicit_file_operations93(type))
            curRegion->add_subprograms(op);
    return type;
}

Basic *incomplete_type_definition(char *name) {
    // An incomplete type gets no implicit operations.
    return declare(curDesign->create_type(errCtl.line, type_incomplete, name), nullptr);
}

Basic *subtype_declaration(char *name, SLList<castNode *> *subtype) {
    Basic *type = curDesign->create_type(errCtl.line, type_subtype, name);
    const int ok = type && subtype ? resolve_subtype_indication(type, subtype) : 0;
    delete subtype;
    if (!ok)
        return nullptr;
    // A subtype declares only itself, with no implicit operations.
    return declare(type, nullptr);
}

SLList<castNode *> *subtype_indication(castNode *resolution, castNode *typeMark,
                                       castNode *constraint) {
    // Every slot is appended even when it is null, so the list always holds three entries in the
    // order resolution, type mark, constraint.
    auto *list = new SLList<castNode *>;
    list->append(resolution);
    list->append(typeMark);
    list->append(constraint);
    return list;
}

castNode *range(castNode *left, operator_kind kind, castNode *right) {
    // op_invalid means the range is a lone name. Only an attribute name passes through; anything
    // else is reported and gives null.
    if (kind == op_invalid) {
        if (left && left->get_name_kind() == nk_attribute)
            return left;
        errCtl.error(st_syntactic, "range()", "Illegal as an range_attribute_name.");
        return nullptr;
    }
    Basic *op = curDesign->create_operator(errCtl.line, kind, attr_invalid);
    if (!op)
        return nullptr;
    // A range such as '0 to 7' becomes an operator node with the left bound as its first argument
    // and the right bound as its second.
    castNode *node = cnodHeap.allocate(nk_object, op);
    node->add_arguments(left);
    node->add_arguments(right);
    return node;
}

castNode *discrete_range(castNode *typeMark, castNode *range) {
    Basic *op = curDesign->create_operator(errCtl.line, op_range, attr_invalid);
    if (!op)
        return nullptr;
    // Here the type mark is the first argument and the range the second, under a single op_range
    // operator.
    castNode *node = cnodHeap.allocate(nk_object, op);
    node->add_arguments(typeMark);
    node->add_arguments(range);
    return node;
}
