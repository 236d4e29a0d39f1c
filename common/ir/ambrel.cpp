// Validators of the attribute mix-ins. Each setter and add operation tests the
// kind of its argument through the node interface (so the node's most-derived
// class answers) and refuses a null or wrong node with a relation error naming
// the role; the list operations also keep the owner's symbol table in step.
#include "ir/ambrel.h"

#include "ir/globals.h"

int refuseNode(const char *where, const char *message) {
    errCtl.error(st_relation, where, "%s", message);
    return 0;
}

_name::_name(const char *name) : Basic(-1, 0), name_text(name ? name : "") {}

_name::~_name() = default;

_uses::_uses() : Basic(-1, 0) {}
_uses::~_uses() = default;

unsigned long searchEpoch = 0;

// ---------------------------------------------------------------------------
// Link setters. The null test always comes first, so no question is asked of
// a null node.

#define LINK_SETTER(mixin, link, where, test, message)  \
    int mixin::set_##link(Basic *node) {                \
        if (!node || !(test))                           \
            return refuseNode(where, message);          \
        link##_link = node;                             \
        return 1;                                       \
    }

// A context clause has no scope of its own but may still be one.
LINK_SETTER(_scope, scope, "_scope::set_scope()",
            node->hasScope() || node->isRight(obj_context), "Illegal as a scope name.")
LINK_SETTER(_type, type, "_type::set_type()",
            node->isType(), "Illegal as a type or a subtype.")
LINK_SETTER(_entity, entity, "_entity::set_entity()",
            node->isRight(obj_entity) && ++searchEpoch, "Illegal as an entity name.")
LINK_SETTER(_block_conf, block_conf, "_block_conf::set_block_conf()",
            node->isRight(obj_block_conf), "Illegal as block configuration.")
LINK_SETTER(_res_func, res_func, "_res_func::set__resfunc()",
            node->isFunction(), "Illegal as a resolution function.")
LINK_SETTER(_range, range, "_range::set_range()",
            node->isConstraint(), "Illegal as a range constraint.")
LINK_SETTER(_prefix, prefix, "_prefix::set_prefix()",
            node->isPrefix(), "Illegal as a prefix.")
LINK_SETTER(_suffix, suffix, "_suffix::set_suffix()",
            node->hasName(), "Illegal as a suffix.")
LINK_SETTER(_attribute, attribute, "_attribute::set_attribute()",
            node->isRight(obj_attribute), "Illegal as an attribute name.")
LINK_SETTER(_expression, expression, "_expression::set_expression()",
            node->isExpression(), "Illegal as an expression.")
LINK_SETTER(_component, component, "_component::set_component()",
            node->isRight(obj_component) && ++searchEpoch, "Illegal as a component.")
LINK_SETTER(_condition, condition, "_condition::set_condition()",
            node->isExpression(), "Illegal as an expression.")
LINK_SETTER(_target, target, "_target::set_target()",
            node->isExpression(), "Illegal as a target.")
LINK_SETTER(_procedure, procedure, "_procedure::set_precedure()",
            node->isProcedure(), "Illegal as a procedure.")
LINK_SETTER(_function, function, "_function::set_function()",
            node->isFunction(), "Illegal as a function name.")
LINK_SETTER(_report, report, "_report::set_report()",
            node->isExpression(), "Illegal as a report expression.")
LINK_SETTER(_severity, severity, "_severity::set_severity()",
            node->isExpression(), "Illegal as severity level.")
LINK_SETTER(_value_expr, value_expr, "_value_expr::set_value_expr()",
            node->isExpression(), "Illegal as an expression.")
LINK_SETTER(_time_expr, time_expr, "_time_expr::set_time_expr()",
            node->isExpression(), "Illegal as a time expression.")
LINK_SETTER(_scheme, scheme, "_scheme::set_scheme()",
            node->isExpression(), "Illegal as a generation or iteration scheme.")
LINK_SETTER(_loop, loop, "_loop::set_loop()",
            node->isRight(stmt_loop), "Illegal as a loop parameter.")
// Only the five design units answer hasContext.
LINK_SETTER(_entity_aspect, entity_aspect, "_entity_aspect::set_entity_aspect()",
            node->hasContext(), "Illegal as entity aspect.")
LINK_SETTER(_binary, left, "_binary::set_left()",
            node->isExpression(), "Left expression is illegal.")
LINK_SETTER(_binary, right, "_binary::set_right()",
            node->isExpression(), "Right expression is illegal.")
LINK_SETTER(_unary, right, "_unary::set_right()",
            node->isExpression(), "Illegal as an expression.")
LINK_SETTER(_literal, literal, "_literal::set_literal()",
            node->isRight(obj_literal), "Illegal as a literal.")
LINK_SETTER(_base_unit, base_unit, "_base_unit::set_base_unit()",
            node->isRight(obj_type), "Illegal as base unit.")

#undef LINK_SETTER

// ---------------------------------------------------------------------------
// List operations.

namespace {

// When an add enters the item's name in the owner's symbol table (and the
// matching sub takes it out again).
enum class Names {
    none,            // never
    always,          // declaration lists
    ifSymbols,       // interface lists: the owner has a symbol table
    ifSymbolsNamed,  // statement lists: that, and the statement has a name
};

bool registers(Basic *owner, Basic *item, Names names) {
    switch (names) {
    case Names::none: return false;
    case Names::always: return true;
    case Names::ifSymbols: return owner->hasSymbols() != 0;
    case Names::ifSymbolsNamed: return owner->hasSymbols() && item->hasName();
    }
    return false;
}

// What an added or removed item changes for name searches: a use clause what
// any name may denote; an interface item what its own name denotes inside
// the owner and the owner's profile. Registrations note their own key, so an
// item that the owner's table takes (or gives up) is not noted twice.
void noteChange(Basic *owner, Basic *item, Names names) {
    if (item->isRight(obj_use)) {
        ++searchEpoch;
    } else if (names == Names::ifSymbols) {
        if (item->hasName() && !registers(owner, item, names))
            touchName(item->get_name());
        if (owner->hasName())
            touchName(owner->get_name());
    }
}

int addItem(Basic *owner, SLList<Basic *> &list, Basic *item, bool accepted,
            const char *where, const char *message, Names names, bool scope) {
    if (!item || !accepted)
        return refuseNode(where, message);
    list.append(item);
    noteChange(owner, item, names);
    if (registers(owner, item, names))
        owner->regist(item->get_name(), item);
    if (scope)
        item->set_scope(owner);
    return 1;
}

// Unregisters once even when the item was not listed; a null item was never
// added, so it is refused rather than asked for its name.
int subItem(Basic *owner, SLList<Basic *> &list, Basic *item,
            const char *where, const char *message, Names names) {
    if (!item)
        return refuseNode(where, message);
    list.remove_all(item);
    noteChange(owner, item, names);
    if (registers(owner, item, names))
        owner->cancel(item->get_name(), item);
    return 1;
}

}  // namespace

// One line per list: the mix-in, the list, the test an item must pass, the
// message of a refusal, when names are registered, whether the scope is set.
#define LIST_MIXIN(mixin, list, test, message, names, scope)                        \
    int mixin::add_##list(Basic *item) {                                            \
        return addItem(this, list##_list, item, item && (test),                     \
                       #mixin "::add_" #list "()", message, Names::names, scope);   \
    }                                                                               \
    SLList<Basic *> mixin::gen_##list() { return list##_list; }                     \
    int mixin::sub_##list(Basic *item) {                                            \
        return subItem(this, list##_list, item, #mixin "::sub_" #list "()", message, \
                       Names::names);                                               \
    }

LIST_MIXIN(_uses, uses, item->isRight(obj_use),
           "Illegal as use clause.", none, false)
LIST_MIXIN(_comments, comments, item->isRight(obj_comment),
           "Illegal as VHDL comment.", none, false)
LIST_MIXIN(_sensitivities, sensitivities,
           item->isRight(obj_signal) || item->isNameOperator() || item->isRight(obj_alias),
           "Static signal name required in sensitivity list.", none, false)
LIST_MIXIN(_parameters, parameters, item->isObject(),
           "Illegal as a parameter.", ifSymbols, true)
LIST_MIXIN(_parameter_maps, parameter_maps, item->isRight(op_arrow),
           "Parameter association is illegal.", none, false)
LIST_MIXIN(_indexs, indexs, item->isIndexConstraint(),
           "Illegal as index constraint.", none, false)
LIST_MIXIN(_ranges, ranges, item->isConstraint(),
           "Illegal as constraint.", none, false)
LIST_MIXIN(_waveforms, waveforms, item->isRight(stmt_waveform),
           "Illegal as a waveform.", none, true)
LIST_MIXIN(_choices, choices, item->isChoice(),
           "Illegal as a choice.", none, false)
LIST_MIXIN(_instances, instances, item->isRight(stmt_comp_inst),
           "Illegal as a component instance.", none, false)
LIST_MIXIN(_generics, generics, item->isRight(obj_constant),
           "Illegal as a generic.", ifSymbols, true)
LIST_MIXIN(_generic_maps, generic_maps, item->isRight(op_arrow),
           "Illegal as generic association.", none, false)
LIST_MIXIN(_ports, ports, item->isRight(obj_signal),
           "Illegal as a port.", ifSymbols, true)
LIST_MIXIN(_port_maps, port_maps, item->isRight(op_arrow),
           "Port association is illegal.", none, false)
LIST_MIXIN(_subprograms, subprograms, item->isRight(obj_subprogram),
           "Illegal as a subprogram.", always, true)
LIST_MIXIN(_types, types, item->isRight(obj_type),
           "Illegal as a type.", always, true)
LIST_MIXIN(_constants, constants, item->isRight(obj_constant),
           "Illegal as a constant.", always, true)
LIST_MIXIN(_signals, signals, item->isRight(obj_signal),
           "Illegal as a signal.", always, true)
LIST_MIXIN(_variables, variables, item->isRight(obj_variable),
           "Illegal as a variable.", always, true)
LIST_MIXIN(_files, files, item->isRight(obj_file),
           "Illegal as a file.", always, true)
LIST_MIXIN(_aliases, aliases, item->isRight(obj_alias),
           "Illegal as an alias.", always, true)
LIST_MIXIN(_components, components, item->isRight(obj_component),
           "Illegal as a component.", always, true)
LIST_MIXIN(_attributes, attributes, item->isRight(obj_attribute),
           "Illegal as an attribute.", always, true)
LIST_MIXIN(_group_templs, group_templs, item->isRight(obj_group_temp),
           "Illegal as group template.", always, true)
LIST_MIXIN(_groups, groups, item->isRight(obj_group),
           "Illegal as group.", always, true)
LIST_MIXIN(_attr_specs, attr_specs, item->isRight(obj_attr_spec),
           "Illegal as attribute specification.", none, true)
LIST_MIXIN(_conf_specs, conf_specs, item->isRight(obj_conf_spec),
           "Illegal as configuration specification.", none, true)
LIST_MIXIN(_disc_specs, disc_specs, item->isRight(obj_disc_spec),
           "Illegal as disconnection specification.", none, true)
LIST_MIXIN(_conc_stmts, conc_stmts, item->isConcStmt(),
           "Illegal as concurrent statement.", ifSymbolsNamed, true)
// The misspelling is the system's own text.
LIST_MIXIN(_sequ_stmts, sequ_stmts, item->isSequStmt(),
           "Illegal as seqeutial statement.", ifSymbolsNamed, true)

#undef LIST_MIXIN
