// The operations each part of a node class brings, and the walks that check
// a node's composition and its fresh state over the node interface; compiled
// once for the tests of the node classes.
#include "test_exprs_support.h"

#include <map>

// Resolves one part by its first character and then its name: "@x" yields only x, "+x" yields
// add_x, gen_x and sub_x, the kind bases and mix-ins have fixed sets (some built from others by
// recursion), and every other part drops its first character and is looked up in the three tables
// below. Results are sets, so an operation that two joined parts both bring counts once. A part
// found nowhere adds a test failure and yields no operations.
Ops opsOf(const std::string &part) {
    // Lists whose mix-in also brings a has-question: "_ports" is not here, but "_types" yields
    // add_types, gen_types, sub_types and hasTypes.
    static const std::map<std::string, std::string> listHas = {
        {"comments", "hasComments"},     {"attr_specs", "hasAttrSpecs"},
        {"conf_specs", "hasConfSpecs"},  {"disc_specs", "hasDiscSpecs"},
        {"subprograms", "hasSubprograms"}, {"types", "hasTypes"},
        {"constants", "hasConstants"},   {"signals", "hasSignals"},
        {"variables", "hasVariables"},   {"files", "hasFiles"},
        {"aliases", "hasAliases"},       {"components", "hasComponents"},
        {"attributes", "hasAttributes"}, {"group_templs", "hasGroupTempls"},
        {"groups", "hasGroups"},         {"conc_stmts", "hasConcStmts"},
        {"sequ_stmts", "hasSequStmts"},  {"uses", "hasUses"},
        {"ranges", "hasRanges"},
    };
    // Lists that come with no has-question, so their part brings only add, gen and sub.
    static const std::set<std::string> plainLists = {
        "sensitivities", "parameter_maps", "indexs", "choices", "instances",
        "generic_maps", "port_maps", "waveforms", "parameters", "generics", "ports",
    };
    // Single links, each bringing a get_ and a set_ of the same name, e.g. "_target" gives
    // get_target and set_target.
    static const std::set<std::string> links = {
        "entity", "block_conf", "res_func", "range", "prefix", "suffix", "attribute",
        "expression", "component", "condition", "target", "procedure", "function", "report",
        "severity", "value_expr", "time_expr", "scheme", "loop", "entity_aspect", "literal",
        "base_unit",
    };
    // Builds the three list operations of a name, e.g. "ports" gives add_ports, gen_ports and
    // sub_ports.
    auto list = [](const std::string &name) {
        return Ops{"add_" + name, "gen_" + name, "sub_" + name};
    };
    // Takes the first set by value and merges the second into that copy, so neither argument
    // changes.
    auto join = [](Ops a, const Ops &b) {
        a.insert(b.begin(), b.end());
        return a;
    };

    if (part[0] == '@')
        return {part.substr(1)};
    if (part[0] == '+')
        return list(part.substr(1));
    // "_name" already contains "_scope", so Type yields seven operations: hasScope, get_scope,
    // set_scope, hasName, get_name, get_object_type and get_type_kind.
    if (part == "Type")
        return join(join(opsOf("_scope"), opsOf("_name")), {"get_object_type", "get_type_kind"});
    if (part == "Statement")
        return {"get_object_type", "get_stmt_kind"};
    if (part == "Operator")
        return {"get_object_type", "get_operator_kind"};
    if (part == "Literal")
        return join(opsOf("_type"), {"get_object_type", "get_literal_kind", "get_string"});
    if (part == "region")
        return {"isRegion"};
    if (part == "operand")
        return {"isOperand"};
    if (part == "name_operator")
        return {"isNameOperator"};
    if (part == "arithmetical_operator")
        return {"isAddingOperator", "isArithmeticalOperator", "isLogicalOperator",
                "isMultiplyingOperator", "isMiscellaneousOperator", "isRelationalOperator",
                "isShiftOperator", "isSignOperator"};
    if (part == "_scope")
        return {"hasScope", "get_scope", "set_scope"};
    if (part == "_name")
        return join(opsOf("_scope"), {"hasName", "get_name"});
    if (part == "_type")
        return {"hasType", "get_type", "set_type"};
    if (part == "_binary")
        return {"get_left", "set_left", "get_right", "set_right"};
    if (part == "_range")
        return {"hasRange", "get_range", "set_range"};
    if (part == "_unary")
        return {"get_right", "set_right"};
    if (part == "_assign_option")
        return {"get_assign_option"};
    // "_comments" is not a named case; it falls through to the table lookup below and brings
    // add_comments, gen_comments, sub_comments and hasComments.
    if (part == "_uses")
        return join(join(opsOf("region"), opsOf("_comments")), join(list("uses"), {"hasUses"}));
    // Builds on _name and _uses, so a class with a symbol table also answers every scope, name,
    // region, comment and use operation.
    if (part == "_symbols")
        return join(join(opsOf("_name"), opsOf("_uses")),
                    {"gen_symbols", "regist", "cancel", "hasSymbols"});
    // Whatever the first character was, only the rest of the name is looked up, so "_ranges" goes
    // to the has-table and "_prefix" to the links.
    const std::string name = part.substr(1);
    if (listHas.count(name))
        return join(list(name), {listHas.at(name)});
    if (plainLists.count(name))
        return list(name);
    if (links.count(name))
        return {"get_" + name, "set_" + name};
    ADD_FAILURE() << "unknown part " << part;
    return {};
}

// Union of the operations of all parts; an unknown part adds its failure but the other parts still
// count.
Ops opsOf(std::initializer_list<const char *> parts) {
    Ops all;
    for (const char *part : parts) {
        Ops some = opsOf(std::string(part));
        all.insert(some.begin(), some.end());
    }
    return all;
}

const Ops kPendingPasses = {"generate", "dump", "check"};

const Ops kKindQuestions = {
    "isAddingOperator", "isLogicalOperator", "isMultiplyingOperator",
    "isMiscellaneousOperator", "isRelationalOperator", "isShiftOperator", "isSignOperator",
};

const Ops kFixedGetters = {
    "get_name", "get_object_type", "get_type_kind", "get_stmt_kind", "get_operator_kind",
    "get_literal_kind", "get_attr_kind", "get_assign_option", "get_mode_kind", "get_string",
    "get_string_value", "get_abstract_value",
};

// Walks the interface table in slot order and touches only the provided operations: a question
// must answer 1 unless its answer depends on the operator kind, and any other operation is called
// with empty arguments. Then every operation neither provided nor skipped must keep Basic's
// default.
void expectComposition(Basic &node, const Ops &provided, const Ops &skipped, Reports &reports,
                       const std::string &what) {
    for (const BasicOp &op : basicOps()) {
        if (!provided.count(op.name))
            continue;
        if (op.kind == BasicOp::Ask) {
            if (!kKindQuestions.count(op.name)) {
                EXPECT_EQ(op.ask(node), 1) << what << " " << op.name;
            }
        } else {
            // The answer is ignored on purpose: a class may refuse a null or zero argument; only
            // the reporter's text decides whether the class has the operation.
            op.callIsEmpty(node);
            // take() answers only this operation's output and clears the error count, so each
            // check sees one call and the reporter never reaches its limit.
            EXPECT_EQ(reports.take().find("Nonexisting"), std::string::npos)
                << what << " " << op.name;
        }
    }
    Ops notWalked = provided;
    notWalked.insert(skipped.begin(), skipped.end());
    // Placed before the defaults walk so that every failure inside expectDefaults carries the
    // node's description.
    SCOPED_TRACE(what);
    expectDefaults(node, notWalked, reports);
}

// Calls each provided getter and gen_ list except the fixed-kind getters and gen_symbols; each
// must answer empty. Reports are taken only once at the end, so any text printed by any of these
// calls fails the test.
void expectFresh(Basic &node, const Ops &provided, Reports &reports, const std::string &what) {
    for (const BasicOp &op : basicOps()) {
        const std::string name = op.name;
        // rfind with position 0 is a prefix test: it only matches a name that starts with "get_"
        // or "gen_".
        if (op.kind == BasicOp::Op && provided.count(name) && !kFixedGetters.count(name) &&
            (name.rfind("get_", 0) == 0 || (name.rfind("gen_", 0) == 0 && name != "gen_symbols"))) {
            EXPECT_TRUE(op.callIsEmpty(node)) << what << " " << name;
        }
    }
    EXPECT_EQ(reports.take(), "") << what;
}
