// Actions of object declarations (constants, signals, variables, files),
// interface lists (generics, ports, parameters) and the other simple
// declarations: aliases, attributes, components, group templates, groups.
#include <memory>
#include <string>
#include <vector>

#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "parse_state.h"

namespace {

// What differs between the object declarations sharing one loop.
enum class Member { constant, signal, variable, file, generic, port, parameter };

// Only signals take the signal kind. Any class other than signal, variable or file makes a
// constant, including the obj_constant that generics pass in.
Basic *makeObject(object_type cls, int line, const char *name, mode_kind mode, signal_kind kind) {
    switch (cls) {
    case obj_signal: return curDesign->create_signal(line, name, mode, kind);
    case obj_variable: return curDesign->create_variable(line, name, mode);
    case obj_file: return curDesign->create_file(line, name, mode);
    default: return curDesign->create_constant(line, name, mode);
    }
}

// Parameters go only into the caller's list and never into a region. Every other member needs a
// current region and is silently dropped when there is none.
void addTo(Member member, Basic *object, SLList<Basic *> *out) {
    if (member == Member::parameter) {
        out->append(object);
        return;
    }
    if (!curRegion)
        return;
    switch (member) {
    case Member::constant: curRegion->add_constants(object); break;
    case Member::signal: curRegion->add_signals(object); break;
    case Member::variable: curRegion->add_variables(object); break;
    case Member::file: curRegion->add_files(object); break;
    case Member::generic: curRegion->add_generics(object); break;
    case Member::port: curRegion->add_ports(object); break;
    case Member::parameter: break;
    }
}

// The loop every object declaration shares: one object per name, its line
// popped from the anchors in name order. Consumes both lists.
void declareObjects(Member member, object_type cls, SLList<char *> *names, mode_kind mode,
                    SLList<castNode *> *subtype, signal_kind kind, castNode *value,
                    castNode *openKind, SLList<Basic *> *out) {
    // A null name list declares nothing, but the subtype list is still deleted below.
    if (names) {
        for (char *name : *names) {
            // The anchor is popped before any skip. A name whose object cannot be created still
            // uses up its anchor, so later names keep their own lines.
            const int line = popAnchor();
            Basic *object = makeObject(cls, line, name, mode, kind);
            if (!object)
                continue;
            // The error count is compared because the subtype's success is not read here. An
            // object whose subtype reported an error is never added to a region or list.
            const int before = errCtl.count;
            if (subtype)
                resolve_subtype_indication(object, subtype);
            if (errCtl.count > before)
                continue;
            if (value) {
                // For a file, the value is its file name and is resolved as a string. Other
                // objects resolve their initial value against their own type, and an unresolved
                // value leaves the object without an expression.
                Basic *resolved = cls == obj_file ? value->resolve("string")
                                                  : value->resolve(object->get_type());
                if (resolved)
                    object->set_expression(resolved);
            }
            // Runs for each constant whether or not its value resolved, after any expression has
            // been set.
            if (cls == obj_constant)
                resolve_constant_constraint(object);
            // Only files with an open kind get one, resolved against file_open_kind. An unresolved
            // kind leaves the file without one.
            if (cls == obj_file && openKind)
                if (Basic *open = openKind->resolve("file_open_kind"))
                    object->set_open_expr(open);
            addTo(member, object, out);
        }
    }
    // Both lists are consumed even when nothing was declared.
    delete subtype;
    delete names;
}

}  // namespace

// No output list: constants land in the current region's constants.
void constant_declaration(SLList<char *> *names, mode_kind mode, SLList<castNode *> *subtype,
                          castNode *value) {
    declareObjects(Member::constant, obj_constant, names, mode, subtype, sig_null, value, nullptr,
                   nullptr);
}

void signal_declaration(SLList<char *> *names, mode_kind mode, SLList<castNode *> *subtype,
                        signal_kind kind, castNode *value) {
    declareObjects(Member::signal, obj_signal, names, mode, subtype, kind, value, nullptr, nullptr);
}

void variable_declaration(SLList<char *> *names, SLList<castNode *> *subtype, castNode *value) {
    declareObjects(Member::variable, obj_variable, names, mode_null, subtype, sig_null, value,
                   nullptr, nullptr);
}

// Without specFlag, several names or an invalid mode report a parse error, yet the files are still
// declared.
void file_declaration(SLList<char *> *names, SLList<castNode *> *subtype, mode_kind mode,
                      castNode *fileName, castNode *openKind) {
    if (!specFlag && names && names->length() > 1)
        yyerror("parse error");
    if (!specFlag && mode == mode_invalid)
        yyerror("parse error");
    declareObjects(Member::file, obj_file, names, mode, subtype, sig_null, fileName, openKind,
                   nullptr);
}

// Same loop as constants, but the objects join the region's generics.
void interface_constant_declaration(SLList<char *> *names, mode_kind mode,
                                    SLList<castNode *> *subtype, castNode *value) {
    declareObjects(Member::generic, obj_constant, names, mode, subtype, sig_null, value, nullptr,
                   nullptr);
}

// Interface signals join the region's ports.
void interface_signal_declaration(SLList<char *> *names, mode_kind mode,
                                  SLList<castNode *> *subtype, signal_kind kind, castNode *value) {
    declareObjects(Member::port, obj_signal, names, mode, subtype, kind, value, nullptr, nullptr);
}

// An interface object with no class of its own takes it from its mode. Mode out or inout makes a
// variable, and any other mode makes a constant. The returned list is always new, even for no
// names, and is the caller's.
SLList<Basic *> *interface_declaration(object_type kind, SLList<char *> *names, mode_kind mode,
                                       SLList<castNode *> *subtype, signal_kind sigKind,
                                       castNode *value) {
    object_type cls = kind;
    if (cls != obj_constant && cls != obj_signal && cls != obj_variable && cls != obj_file)
        cls = mode == mode_out || mode == mode_inout ? obj_variable : obj_constant;
    auto *out = new SLList<Basic *>;
    declareObjects(Member::parameter, cls, names, mode, subtype, sigKind, value, nullptr, out);
    return out;
}

// Joins two parameter lists in order, moving the items of the second and deleting its container. A
// null first list starts a new one.
SLList<Basic *> *formal_parameters(SLList<Basic *> *list, SLList<Basic *> *more) {
    if (!list)
        list = new SLList<Basic *>;
    if (more) {
        for (Basic *parameter : *more)
            list->append(parameter);
        delete more;
    }
    return list;
}

namespace {

// A signature as base types: the result's (null for none) and the parameters'.
struct Profile {
    Basic *result = nullptr;
    std::vector<Basic *> parameters;
};

// The base types of a signature list (the result's mark, or null, first);
// false after a type mark that does not resolve.
bool profileOf(const SLList<castNode *> &signature, Profile &profile) {
    // The first entry is the result slot, where null means a procedure. A null or unresolved mark
    // in any later place fails the profile.
    bool first = true;
    for (castNode *mark : signature) {
        const bool result = first;
        first = false;
        if (!mark && result)
            continue;
        Basic *type = mark ? mark->resolve_name(nullptr) : nullptr;
        if (!type)
            return false;
        if (result)
            profile.result = getBaseType(type);
        else
            profile.parameters.push_back(getBaseType(type));
    }
    return true;
}

// Whether a subprogram or enumeration literal has a signature's profile: the
// same parameter base types in order and the same result base type, or no
// result for a procedure. An enumeration literal is a function without
// parameters that returns its type.
bool hasProfile(Basic *entity, const Profile &profile) {
    // An enumeration literal matches only a profile with no parameters whose result is the base
    // type of the literal's scope.
    if (entity->isRight(obj_type) && entity->isRight(type_element))
        return profile.parameters.empty() && profile.result &&
               getBaseType(entity->get_scope()) == profile.result;
    // A function needs a result in the profile, and a procedure must have none.
    if (!entity->isRight(obj_subprogram) || entity->isFunction() != (profile.result != nullptr))
        return false;
    if (profile.result && getBaseType(entity->get_type()) != profile.result)
        return false;
    // Lengths are compared first, so the positional walk below never runs past the profile.
    const SLList<Basic *> parameters = entity->gen_parameters();
    if (static_cast<std::size_t>(parameters.length()) != profile.parameters.size())
        return false;
    std::size_t at = 0;
    for (Basic *parameter : parameters)
        if (getBaseType(parameter->get_type()) != profile.parameters[at++])
            return false;
    return true;
}

// The one subprogram or enumeration literal of a name that a signature
// selects; null after a report when none or several have its profile.
Basic *signedEntity(castNode *name, const SLList<castNode *> &signature) {
    Profile profile;
    if (!profileOf(signature, profile))
        return nullptr;
    // The name's prefix is examined before its symbols are read as candidates.
    name->examine_prefix(0);
    Basic *chosen = nullptr;
    int matches = 0;
    // The first match is kept but all are counted. Two matching overloads give matches 2, a report
    // and null, instead of silently taking the first.
    for (Basic *candidate : name->symbols())
        if (hasProfile(candidate, profile) && matches++ == 0)
            chosen = candidate;
    // A nameless node is reported with empty text.
    const char *text = name->get_name() ? name->get_name() : "";
    if (matches == 0)
        errCtl.error(st_syntactic, "alias_declaration()",
                     "No subprogram or enumeration literal `%s' has the profile of the signature.",
                     text);
    else if (matches > 1)
        errCtl.error(st_syntactic, "alias_declaration()", "Ambiguous overloading of `%s' symbol.", text);
    return matches == 1 ? chosen : nullptr;
}

}  // namespace

Basic *alias_declaration(char *designator, SLList<castNode *> *subtype, castNode *name,
                         SLList<castNode *> *signature) {
    // Without specFlag, an operator or character designator and any signature each report a parse
    // error, and the alias is still built.
    if (!specFlag) {
        if (designator && (designator[0] == '\'' || designator[0] == '"'))
            yyerror("parse error");
        if (signature && !signature->empty())
            yyerror("parse error");
    }
    // The signature list is freed on every return path.
    const std::unique_ptr<SLList<castNode *>> marks(signature);
    // If the alias cannot be created, the subtype is freed here, since nothing else will consume
    // it.
    Basic *alias = curDesign->create_alias(errCtl.line, designator);
    if (!alias) {
        delete subtype;
        return nullptr;
    }
    const bool typed = subtype != nullptr;
    if (typed) {
        // A failed subtype returns null after freeing it, and the alias never reaches the region.
        const int ok = resolve_subtype_indication(alias, subtype);
        delete subtype;
        if (!ok)
            return nullptr;
    }
    if (name) {
        // A non-empty signature picks one overload by profile. Otherwise the name resolves with
        // the alias's type as a hint when one was given.
        Basic *target = marks && !marks->empty() ? signedEntity(name, *marks)
                                                 : name->resolve_prefix(typed ? alias->get_type() : nullptr);
        // An unresolved target still keeps and registers the alias. Only a refused aliasing drops
        // it.
        if (target && !alias->set_aliased_object(target))
            return nullptr;
    }
    if (curRegion)
        curRegion->add_aliases(alias);
    return alias;
}

// A type mark that does not resolve leaves the attribute untyped, but it is still registered.
Basic *attribute_declaration(char *name, castNode *typeMark) {
    Basic *attribute = curDesign->create_attribute(errCtl.line, name);
    if (!attribute)
        return nullptr;
    if (typeMark)
        if (Basic *type = typeMark->resolve_name(nullptr))
            attribute->set_type(type);
    if (curRegion)
        curRegion->add_attributes(attribute);
    return attribute;
}

// On success the component is registered and pushed as the current region, and push_region's
// result is returned.
Basic *component_declaration(char *name) {
    Basic *component = curDesign->create_component(errCtl.line, name);
    if (!component || !curRegion) {
        // The grammar closes a region after the declaration all the same.
        push_region(curRegion, 0);
        return nullptr;
    }
    curRegion->add_components(component);
    return push_region(component, 1);
}

void component_declaration_end(char *endName) {
    // Only checked while a component is the current region. A differing end name is reported, and
    // the end name is freed in every case.
    if (endName && curRegion && curRegion->isRight(obj_component) &&
        !sameName(endName, curRegion->get_name()))
        errCtl.error(st_syntactic, "component_declaration()",
                     "The name `%s' appeared at the end of component declaration should repeat the "
                     "component name.",
                     endName);
    delete[] endName;
}

// Entries alternate a class word and its box, each pair joined without a space and pairs separated
// by a comma. For example, [signal, null, variable, <>] gives "signal, variable<>". A trailing
// word without a box is taken alone.
Basic *group_template_declaration(char *name, SLList<char *> *entries) {
    std::string text;
    if (entries) {
        bool first = true;
        while (!entries->empty()) {
            if (!first)
                text += ", ";
            first = false;
            char *word = entries->remove_front();
            text += word ? word : "";
            if (!entries->empty()) {
                char *box = entries->remove_front();
                text += box ? box : "";
            }
        }
        delete entries;
    }
    // The joined text is handed over as a null-terminated character array.
    char *stored = new char[text.size() + 1];
    text.copy(stored, text.size());
    stored[text.size()] = '\0';
    Basic *templ = curDesign->create_group_templ(errCtl.line, name, stored);
    if (templ && curRegion)
        curRegion->add_group_templs(templ);
    return templ;
}

Basic *group_declaration(char *name, castNode *templateName, SLList<castNode *> *constituents) {
    Basic *group = curDesign->create_group(errCtl.line, name);
    if (!group) {
        delete constituents;
        return nullptr;
    }
    if (templateName) {
        // A template that does not resolve is ignored. Only a template the group refuses drops the
        // group.
        if (Basic *templ = templateName->resolve_prefix(nullptr)) {
            if (!group->set_group_templ(templ)) {
                delete constituents;
                return nullptr;
            }
        }
    }
    if (constituents) {
        for (castNode *item : *constituents) {
            Basic *resolved = item ? item->resolve(nullptr) : nullptr;
            // The first constituent that is missing or does not resolve ends the loop. Later ones
            // are dropped, but the group is kept.
            if (!resolved)
                break;
            group->add_constituents(resolved);
        }
        delete constituents;
    }
    if (curRegion)
        curRegion->add_groups(group);
    return group;
}

// Builds a list of strings in source order, starting a new list on the first call.
SLList<char *> *build_strings(SLList<char *> *list, char *text) {
    if (!list)
        list = new SLList<char *>;
    list->append(text);
    return list;
}

// Builds a list of nodes in source order. A null item is appended as it is.
SLList<castNode *> *build_cnods(SLList<castNode *> *list, castNode *item) {
    if (!list)
        list = new SLList<castNode *>;
    list->append(item);
    return list;
}
