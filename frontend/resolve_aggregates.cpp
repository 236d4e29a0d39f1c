// Aggregates: typed by the context alone. A record aggregate gives each
// element its field (positional ones are stored as field choices too); an
// array aggregate is one level per dimension of its array type, each level
// marked with its dimension number, the last level's elements resolved
// against the element type.
#include "internal.h"

#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"

namespace {

bool isNamedElement(castNode *element) {
    Basic *op = element ? element->get_object() : nullptr;
    return element && element->get_name_kind() == nk_object && op && op->isRight(op_choice);
}

bool isKind(Basic *type, type_kind kind) { return type && type->isRight(kind); }

// The dimension that the array aggregate being resolved stands for, and the
// dimensions saved while the elements of a last dimension are resolved.
int dimension = 0;
SLStack<int> dimensionStack;

const char *const positionalAfterNamed =
    "Positional association should appear before named association.";

// The type that every field not given by the aggregate's elements so far
// shares: the context of an others choice's value. Null when none is left or
// their types differ (the value must then tell its own type).
Basic *othersFieldType(Basic *record, Basic *aggregate) {
    Basic *common = nullptr;
    for (Basic *field : record->gen_fields()) {
        bool given = false;
        for (Basic *element : aggregate->gen_elements())
            for (Basic *choice : element->gen_choices())
                given = given || choice == field;
        if (given)
            continue;
        if (common && field->get_type() != common)
            return nullptr;
        common = field->get_type();
    }
    return common;
}

}  // namespace

Basic *castNode::resolve_aggregate(Basic *expected) {
    Basic *base = expectedBase(expected);
    if (isKind(base, type_record))
        return resolve_record_aggregate(expected);
    if (isKind(base, type_array))
        return resolve_array_aggregate(expected);
    errCtl.error(st_syntactic, "castNode::resolve_aggregate()", "Illegal as an aggregate.");
    return nullptr;
}

Basic *castNode::resolve_record_aggregate(Basic *expected) {
    Basic *aggregate = object;
    if (!aggregate->gen_elements().empty())
        return aggregate;
    Basic *record = expectedBase(expected);
    SLList<Basic *> fields = record->gen_fields();
    if (fields.length() < arguments.length()) {
        errCtl.error(st_syntactic, "castNode::resolve_record_aggregate()",
                     "Illegal as record aggregate.");
        return nullptr;
    }
    aggregate->set_type(expected);
    int named = 0;
    for (castNode *element : arguments) {
        Basic *field = fields.empty() ? nullptr : fields.remove_front();
        if (!element)
            return nullptr;
        if (isNamedElement(element)) {
            Basic *choice;
            {
                // An others choice (no choice after the value) takes its
                // value's type from the fields it stands for.
                Basic *othersType = element->argument(1) ? nullptr : othersFieldType(record, aggregate);
                PrefixScope scope(record);
                choice = element->resolve_choice(othersType);
            }
            if (!choice)
                return nullptr;
            aggregate->add_elements(choice);
            ++named;
            continue;
        }
        if (named) {
            errCtl.error(st_syntactic, "castNode::resolve_record_aggregate()", positionalAfterNamed);
            return nullptr;
        }
        Basic *value = element->resolve(field ? field->get_type() : nullptr);
        if (!value)
            return nullptr;
        Basic *choice = curDesign->create_operator(errCtl.line, op_choice, attr_invalid);
        if (!choice)
            return nullptr;
        choice->add_choices(field);
        choice->set_expression(value);
        aggregate->add_elements(choice);
    }
    return aggregate;
}

namespace {

// Enters one dimension of an array aggregate and leaves it on every way out.
class DimensionLevel {
public:
    explicit DimensionLevel(bool last) : last_(last) {
        if (last_) {
            dimensionStack.push(dimension);
            dimension = 0;
        } else {
            ++dimension;
        }
    }
    ~DimensionLevel() {
        if (last_)
            dimension = dimensionStack.pop();
        else
            --dimension;
    }
    DimensionLevel(const DimensionLevel &) = delete;
    DimensionLevel &operator=(const DimensionLevel &) = delete;

private:
    bool last_;
};

}  // namespace

Basic *castNode::resolve_array_aggregate(Basic *expected) {
    Basic *aggregate = object;
    if (!aggregate->gen_elements().empty())
        return aggregate;
    Basic *array = expectedBase(expected);
    const SLList<Basic *> indexes = array->gen_indexs();
    std::vector<Basic *> dims(indexes.begin(), indexes.end());
    const int here = dimension;
    Basic *indexType = here >= 0 && here < static_cast<int>(dims.size())
                           ? getExprType(dims[static_cast<size_t>(here)])
                           : nullptr;
    aggregate->set_flag(reinterpret_cast<void *>(static_cast<intptr_t>(here)));
    aggregate->set_type(expected);
    const bool last = here + 1 >= static_cast<int>(dims.size());
    Basic *elementType = last ? array->get_type() : expected;
    DimensionLevel level(last);
    int named = 0;
    for (castNode *element : arguments) {
        if (!element)
            return nullptr;
        if (isNamedElement(element)) {
            Basic *choice;
            {
                PrefixScope scope(indexType);
                choice = element->resolve_choice(elementType);
            }
            if (!choice)
                return nullptr;
            aggregate->add_elements(choice);
            ++named;
            continue;
        }
        if (named) {
            errCtl.error(st_syntactic, "castNode::resolve_array_aggregate()", positionalAfterNamed);
            return nullptr;
        }
        Basic *value = element->resolve(elementType);
        if (!value)
            return nullptr;
        aggregate->add_elements(value);
    }
    return aggregate;
}
