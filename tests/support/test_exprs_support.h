// Helpers for the tests of the type, statement, operator and literal classes:
// the operations a class answers, spelt as the mix-ins and own lists it is
// composed of, and a check that a node answers exactly those and keeps
// Basic's default for every other operation of the interface.
#ifndef HOX_TEST_EXPRS_SUPPORT_H
#define HOX_TEST_EXPRS_SUPPORT_H

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "nodes/search.h"
#include "test_nodes_support.h"

using Ops = std::set<std::string>;

// The operations one part of a class brings. A part is a mix-in or kind base
// ("_ranges", "_scope", "Type", ...), an own list ("+elements": its add, gen
// and sub) or a single operation ("@search").
inline Ops opsOf(const std::string &part) {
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
    };
    static const std::set<std::string> plainLists = {
        "sensitivities", "parameter_maps", "indexs", "ranges", "choices", "instances",
        "generic_maps", "port_maps", "waveforms", "parameters", "generics", "ports",
    };
    static const std::set<std::string> links = {
        "entity", "block_conf", "res_func", "range", "prefix", "suffix", "attribute",
        "expression", "component", "condition", "target", "procedure", "function", "report",
        "severity", "value_expr", "time_expr", "scheme", "loop", "entity_aspect", "literal",
        "base_unit",
    };
    auto list = [](const std::string &name) {
        return Ops{"add_" + name, "gen_" + name, "sub_" + name};
    };
    auto join = [](Ops a, const Ops &b) {
        a.insert(b.begin(), b.end());
        return a;
    };

    if (part[0] == '@')
        return {part.substr(1)};
    if (part[0] == '+')
        return list(part.substr(1));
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
    if (part == "_unary")
        return {"get_right", "set_right"};
    if (part == "_assign_option")
        return {"get_assign_option"};
    if (part == "_uses")
        return join(join(opsOf("region"), opsOf("_comments")), join(list("uses"), {"hasUses"}));
    if (part == "_symbols")
        return join(join(opsOf("_name"), opsOf("_uses")),
                    {"gen_symbols", "regist", "cancel", "hasSymbols"});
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

inline Ops opsOf(std::initializer_list<const char *> parts) {
    Ops all;
    for (const char *part : parts) {
        Ops some = opsOf(std::string(part));
        all.insert(some.begin(), some.end());
    }
    return all;
}

// The passes whose bodies come with the printers and the semantic checker;
// until then they keep Basic's body, and the tests leave them alone.
inline const Ops kPendingPasses = {"generate", "dump", "check"};

// The operator-class questions of arithmetical_operator: their answer depends
// on the operator kind, so the composition walk does not expect 1 of them.
inline const Ops kKindQuestions = {
    "isAddingOperator", "isLogicalOperator", "isMultiplyingOperator",
    "isMiscellaneousOperator", "isRelationalOperator", "isShiftOperator", "isSignOperator",
};

// Calls every operation in `provided` with empty arguments and checks that the
// class answers it itself: no "Nonexisting member function" (a refusal of
// the empty argument is fine), and 1 from every class or has-question (except the kind-dependent ones). Then
// checks Basic's default for every operation neither provided nor `skipped`.
inline void expectComposition(Basic &node, const Ops &provided, const Ops &skipped,
                              Reports &reports, const std::string &what) {
#define BASIC_OP(result, name, params, qualifier)                                    \
    if (provided.count(#name)) {                                                     \
        callEmpty(node, &Basic::name);                                               \
        EXPECT_EQ(reports.take().find("Nonexisting"), std::string::npos) << what << " " #name; \
    }
#define BASIC_DO(name, params)                                                       \
    if (provided.count(#name)) {                                                     \
        callEmpty(node, &Basic::name);                                               \
        EXPECT_EQ(reports.take().find("Nonexisting"), std::string::npos) << what << " " #name; \
    }
#define BASIC_ASK(name)                                                              \
    if (provided.count(#name) && !kKindQuestions.count(#name)) {                     \
        EXPECT_EQ(node.name(), 1) << what << " " #name;                              \
    }
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
    Ops notWalked = provided;
    notWalked.insert(skipped.begin(), skipped.end());
    SCOPED_TRACE(what);
    expectDefaults(node, notWalked, reports);
}

// The getters that answer a fixed kind code or text rather than a link.
inline const Ops kFixedGetters = {
    "get_name", "get_object_type", "get_type_kind", "get_stmt_kind", "get_operator_kind",
    "get_literal_kind", "get_attr_kind", "get_assign_option", "get_mode_kind", "get_string",
    "get_string_value", "get_abstract_value",
};

// A node fresh from its factory: every list it has is empty and every link it
// has is null.
inline void expectFresh(Basic &node, const Ops &provided, Reports &reports,
                        const std::string &what) {
#define BASIC_OP(result, name, params, qualifier)                                    \
    if (provided.count(#name) && !kFixedGetters.count(#name) &&                      \
        (std::string(#name).rfind("get_", 0) == 0 ||                                 \
         (std::string(#name).rfind("gen_", 0) == 0 && std::string(#name) != "gen_symbols"))) { \
        EXPECT_TRUE(isEmptyAnswer(callEmpty(node, &Basic::name))) << what << " " #name; \
    }
#define BASIC_DO(name, params)
#define BASIC_ASK(name)
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
    EXPECT_EQ(reports.take(), "") << what;
}

template <class T>
bool isA(Basic *node) {
    return dynamic_cast<T *>(node) != nullptr;
}
using ClassTest = bool (*)(Basic *);

// A region that answers every search with one marker node and remembers how
// deep it was last asked (-1: never).
struct SearchingRegion : Probe, region, _scope {
    explicit SearchingRegion(Basic *marker)
        : Basic(40, 1), Probe(obj(obj_package)), marker(marker) {}
    SLList<Basic *> search(const char *, int deep) override {
        asked = deep;
        SLList<Basic *> found;
        found.append(marker);
        return found;
    }
    Basic *marker;
    int asked = -1;
};

// What a region with a symbol table holds under a name.
inline SLList<Basic *> lookupIn(Basic *region, const char *name) {
    return dynamic_cast<_symbols &>(*region).lookup(name);
}

inline std::vector<Basic *> items(const SLList<Basic *> &list) {
    return {list.begin(), list.end()};
}

// The line the reporter prints for an error (status 2) with its start label.
inline std::string errorLine(const char *message) {
    return std::string("line(0): error: ") + message + "\n";
}

#endif
