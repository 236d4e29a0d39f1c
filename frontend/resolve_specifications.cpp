// Which nodes of the closing region an attribute or disconnection
// specification denotes: the entities of an entity class (declared, aliased,
// interface objects), chosen by name and signature or by OTHERS and ALL, and
// the guarded signals a disconnection names.
#include <cstring>
#include <unordered_set>

#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/strings.h"

namespace {

// Longest alias chain followed; a longer one is a cycle.
constexpr int maxAliasDepth = 1000;

// An entity class: its object kind and, for subprograms and types, the
// subprogram or type kind that its members have (0: any).
struct EntityClass {
    object_type kind = obj_invalid;
    int subkind = 0;
};

bool isKeyword(const castNode *node, const char *word) {
    return node && node->get_name() && iequal(node->get_name(), word);
}

bool sameDesignator(const char *a, const char *b) {
    if (!a || !b)
        return false;
    // Character literals keep their case: 'a' and 'A' are different literals.
    if (a[0] == '\'' || b[0] == '\'')
        return std::strcmp(a, b) == 0;
    return iequal(a, b);
}

// The object an alias finally stands for (an alias chain followed; a
// cycle answers null); any other node answers itself.
Basic *aliasTarget(Basic *node) {
    for (int depth = 0; node && node->isRight(obj_alias); ++depth) {
        if (depth == maxAliasDepth)
            return nullptr;
        node = node->get_aliased_object();
    }
    return node;
}

bool isLabelled(Basic *statement) {
    const char *label = statement->get_name();
    return label && *label;
}

bool isSubtype(Basic *type) { return type->isRight(type_subtype); }

// A subprogram body whose specification is declared before it in the same
// list: the declaration stands for both.
bool isSecondHalf(Basic *body, const SLList<Basic *> &subprograms) {
    if (!(body->isRight(sub_proc_body) || body->isRight(sub_func_body)))
        return false;
    for (Basic *earlier : subprograms) {
        if (earlier == body)
            return false;
        if ((earlier->isRight(sub_procedure) || earlier->isRight(sub_function)) &&
            isSameSubprogram(earlier, body))
            return true;
    }
    return false;
}

EntityClass classOf(const char *word) {
    struct Row {
        const char *word;
        EntityClass entityClass;
    };
    static const Row rows[] = {
        {"ENTITY", {obj_entity, 0}},
        {"ARCH_BODY", {obj_arch_body, 0}},
        {"CONFIGURATION", {obj_configuration, 0}},
        {"PACKAGE", {obj_package, 0}},
        {"PROCEDURE", {obj_subprogram, sub_procedure}},
        {"FUNCTION", {obj_subprogram, sub_function}},
        {"TYPE", {obj_type, 0}},
        {"SUBTYPE", {obj_type, type_subtype}},
        {"CONSTANT", {obj_constant, 0}},
        {"SIGNAL", {obj_signal, 0}},
        {"VARIABLE", {obj_variable, 0}},
        {"COMPONENT", {obj_component, 0}},
        {"GROUP", {obj_group, 0}},
        {"FILE", {obj_file, 0}},
        {"STATEMENT", {obj_statement, 0}},
        {"LITERAL", {obj_type, type_element}},
        {"UNITS", {obj_type, type_unit}},
    };
    if (word)
        for (const Row &row : rows)
            if (iequal(word, row.word))
                return row.entityClass;
    return {};
}

// 1 when the subprogram is of the class's kind: the procedure class takes
// procedure declarations and bodies, the function class functions.
bool subprogramOf(Basic *subprogram, const EntityClass &c) {
    return c.subkind == sub_procedure ? subprogram->isProcedure() != 0
                                      : subprogram->isFunction() != 0;
}

// The entities of the class declared in the region, in declaration order.
SLList<Basic *> declaredEntities(Basic *region, const EntityClass &c) {
    SLList<Basic *> found;
    switch (c.kind) {
    case obj_entity:
    case obj_arch_body:
    case obj_configuration:
    case obj_package:
        if (region->isRight(c.kind))
            found.append(region);
        break;
    case obj_subprogram:
        if (region->hasSubprograms()) {
            const SLList<Basic *> subprograms = region->gen_subprograms();
            for (Basic *s : subprograms)
                if (subprogramOf(s, c) && !isSecondHalf(s, subprograms))
                    found.append(s);
        }
        break;
    case obj_type:
        if (region->hasTypes())
            for (Basic *type : region->gen_types()) {
                if (c.subkind == 0 && !isSubtype(type))
                    found.append(type);
                else if (c.subkind == type_subtype && isSubtype(type))
                    found.append(type);
                else if (c.subkind == type_element && type->isRight(type_enum))
                    for (Basic *literal : type->gen_elements())
                        found.append(literal);
                else if (c.subkind == type_unit && type->isRight(type_physical))
                    for (Basic *unit : type->gen_units())
                        found.append(unit);
            }
        break;
    case obj_constant:
        if (region->hasConstants())
            found = region->gen_constants();
        break;
    case obj_signal:
        if (region->hasSignals())
            found = region->gen_signals();
        break;
    case obj_variable:
        if (region->hasVariables())
            found = region->gen_variables();
        break;
    case obj_component:
        if (region->hasComponents())
            found = region->gen_components();
        break;
    case obj_group:
        if (region->hasGroups())
            found = region->gen_groups();
        break;
    case obj_file:
        if (region->hasFiles())
            found = region->gen_files();
        break;
    case obj_statement:
        // A statement without a label is no named entity.
        if (region->hasConcStmts())
            for (Basic *statement : region->gen_conc_stmts())
                if (isLabelled(statement))
                    found.append(statement);
        if (region->isConcStmt() && isLabelled(region))
            found.append(region);
        break;
    default:
        break;
    }
    return found;
}

// 1 when what an alias stands for belongs to the class.
bool aliasOf(Basic *target, const EntityClass &c) {
    if (!target || !target->isRight(c.kind))
        return false;
    if (c.kind == obj_subprogram)
        return subprogramOf(target, c);
    if (c.kind != obj_type)
        return true;
    if (c.subkind != 0)
        return target->isRight(static_cast<type_kind>(c.subkind)) != 0;
    // An alias of a literal or a unit denotes no type.
    return !target->isRight(type_element) && !target->isRight(type_unit) &&
           !target->isRight(type_field);
}

// The generics and ports of an entity or block, the parameters of a
// subprogram.
SLList<Basic *> interfaceObjects(Basic *region) {
    SLList<Basic *> objects;
    if (region->isRight(obj_entity) || region->isRight(stmt_block)) {
        objects = region->gen_generics();
        for (Basic *port : region->gen_ports())
            objects.append(port);
    } else if (region->isRight(obj_subprogram)) {
        objects = region->gen_parameters();
    }
    return objects;
}

bool contains(const std::unordered_set<Basic *> &set, Basic *node) { return set.count(node) != 0; }

}  // namespace

SLList<Basic *> resolve_entity_designators(char *entityClass, int withInterface) {
    SLList<Basic *> found;
    Basic *region = curRegion;
    if (!region)
        return found;
    const EntityClass c = classOf(entityClass);
    if (c.kind == obj_invalid)
        return found;
    found = declaredEntities(region, c);
    if (region->hasAliases())
        for (Basic *alias : region->gen_aliases())
            if (aliasOf(aliasTarget(alias->get_aliased_object()), c))
                found.append(alias);
    if (withInterface)
        for (Basic *object : interfaceObjects(region))
            if (object && object->isRight(c.kind))
                found.append(object);
    return found;
}

int match_signature(castNode *designator, Basic *entity) {
    if (!designator || !entity)
        return 0;
    Basic *returnType = designator->get_object();
    const int marks = designator->args().length();
    if (!returnType && marks == 0)
        return 1;
    Basic *target = aliasTarget(entity);
    if (!target)
        return 0;
    if (target->isRight(obj_subprogram)) {
        if (returnType && !(target->isFunction() &&
                            getBaseType(target->get_type()) == getBaseType(returnType)))
            return 0;
        return matchArguments(designator, target, 0);
    }
    // An enumeration literal is a function without parameters that returns
    // its type: [return T] matches when T is that type.
    if (target->isRight(type_element)) {
        if (marks != 1 || !returnType)
            return 0;
        return getBaseType(returnType) == getBaseType(target->get_scope()) ? 1 : 0;
    }
    return 0;
}

SLList<Basic *> resolve_attr_spec(Basic *attribute, SLList<castNode *> *names, char *entityClass) {
    SLList<Basic *> answer;
    if (!names || names->empty() || !curRegion)
        return answer;
    castNode *first = names->front();
    if (isKeyword(first, "ALL")) {
        answer = resolve_entity_designators(entityClass, 0);
        if (answer.empty())
            errCtl.error(st_warning, "resolve_attr_spec()",
                         "The `All' must denote one or more entities of specified class in this "
                         "declarative region.");
        return answer;
    }
    if (isKeyword(first, "OTHERS")) {
        std::unordered_set<Basic *> covered;
        if (curRegion->hasAttrSpecs())
            for (Basic *spec : curRegion->gen_attr_specs())
                if (spec->get_attribute() == attribute)
                    for (Basic *entity : spec->gen_attr_objects())
                        covered.insert(entity);
        for (Basic *entity : resolve_entity_designators(entityClass, 0))
            if (!contains(covered, entity))
                answer.append(entity);
        // As the attribute's only specification in a region without entities
        // of the class, OTHERS denotes nothing, which is legal like ALL.
        if (answer.empty())
            errCtl.error(covered.empty() ? st_warning : st_syntactic, "resolve_attr_spec()",
                         "The `Others' must denote one or more entities of specified class in this "
                         "declarative region.");
        return answer;
    }
    const SLList<Basic *> candidates = resolve_entity_designators(entityClass, 1);
    for (castNode *name : *names) {
        if (!name)
            continue;
        bool denotes = false;
        for (Basic *candidate : candidates)
            if (sameDesignator(candidate->get_name(), name->get_name()) &&
                match_signature(name, candidate)) {
                answer.append(candidate);
                denotes = true;
            }
        if (!denotes)
            errCtl.error(st_syntactic, "resolve_attr_spec()",
                         "Name `%s' must denote entity of specified class in this declarative "
                         "region.",
                         name->get_name() ? name->get_name() : "");
    }
    return answer;
}

SLList<Basic *> resolve_disc_spec(Basic *type, SLList<castNode *> *names) {
    SLList<Basic *> answer;
    Basic *region = curRegion;
    if (!names || names->empty() || !region)
        return answer;
    SLList<Basic *> guarded;
    if (region->hasSignals())
        for (Basic *signal : region->gen_signals())
            if (signal->get_signal_kind() != sig_null)
                guarded.append(signal);
    castNode *first = names->front();
    if (isKeyword(first, "ALL"))
        return guarded;
    if (isKeyword(first, "OTHERS")) {
        std::unordered_set<Basic *> covered;
        if (region->hasDiscSpecs())
            for (Basic *spec : region->gen_disc_specs())
                for (Basic *signal : spec->gen_guarded_signals())
                    covered.insert(signal);
        for (Basic *signal : guarded)
            if (!contains(covered, signal))
                answer.append(signal);
        return answer;
    }
    SLList<Basic *> named;
    for (castNode *name : *names)
        if (name)
            if (Basic *node = name->resolve_prefix(type))
                named.append(node);
    for (Basic *node : named) {
        if (!node->isRight(obj_signal) || node->get_signal_kind() == sig_null ||
            node->get_scope() != region)
            errCtl.error(st_syntactic, "resolve_disc_spec()",
                         "Name must be a guarded signal declared in this region.");
        else
            answer.append(node);
    }
    return answer;
}
