// Link and kind mix-ins: what a node composed of them answers, which nodes
// each setter accepts, and the exact refusal of every other node.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "nodes/search.h"
#include "test_nodes_support.h"

namespace {

// A node shaped like a signal declaration.
struct SignalLike : Probe, _name, _mode_kind, _res_func, _type, _ranges, _expression {
    // Basic is not a direct base, so naming it here means it is a virtual base that the most
    // derived class must construct; the id and line given here are the ones every mix-in sees.
    // Probe supplies the kind code, while _name and _mode_kind keep the values passed in.
    SignalLike(int id, int line, const char *name, mode_kind mode)
        : Basic(id, line), Probe(obj(obj_signal)), _name(name), _mode_kind(mode) {}
};

// A node shaped like a sequential signal assignment.
struct AssignLike : Probe, _name, _assign_option, _target, _time_expr, _waveforms {
    // Built the same way as SignalLike, but the label goes into _name, and the statement kind
    // comes from stmtNode(stmt_sig_assign) rather than an object code.
    AssignLike(int id, int line, const char *label, assign_option option)
        : Basic(id, line), Probe(stmtNode(stmt_sig_assign)), _name(label), _assign_option(option) {}
};

// Every link mix-in but _unary, whose right operand would clash with _binary's.
struct LinkHost : Probe, _name, _type, _entity, _block_conf, _res_func, _range, _prefix, _suffix,
                  _attribute, _expression, _component, _condition, _target, _procedure, _function,
                  _report, _severity, _value_expr, _time_expr, _scheme, _loop, _entity_aspect,
                  _binary, _literal, _base_unit {
    // Because the host is freshly built, every link starts null. The setter loop below relies on
    // that for its first get check of each row.
    LinkHost() : Basic(20, 5), Probe(obj(obj_constant)), _name("host") {}
};

// _unary is kept on a host of its own, with op_not as its code. That lets its set_right be tested
// apart from the _binary one that LinkHost carries.
struct UnaryHost : Probe, arithmetical_operator, _unary {
    UnaryHost() : Basic(21, 5), Probe(opNode(op_not)) {}
};

// A design unit: the only kind of node that answers hasContext.
struct UnitNode : Probe, _context {
    // Unlike the named nodes made by the pool, this node answers hasContext. That is why
    // set_entity_aspect accepts it for entity, architecture, package, package body and
    // configuration, and refuses a NamedNode entity.
    UnitNode(object_type t, const char *name) : Basic(22, 1), _name(name), Probe(obj(t)) {}
};

// A node with a scope link and nothing else; it does not even answer its object kind.
struct ScopeOnly : _scope {
    // Only Basic and _scope are composed here. set_scope still accepts this node, so that setter
    // does not need the node to answer its object kind.
    ScopeOnly() : Basic(23, 1) {}
};

// These are the operations SignalLike overrides. expectDefaults checks that every operation
// outside this set keeps Basic's answer.
const std::set<std::string> signalLikeOps = {
    "hasName", "hasScope", "hasType", "get_name", "get_mode_kind", "get_object_type",
    "add_ranges", "gen_ranges", "sub_ranges", "hasRanges", "get_expression", "get_res_func", "get_scope",
    "get_type", "set_expression", "set_res_func", "set_scope", "set_type",
};

}  // namespace

// Whatever the mix-ins do not bring keeps Basic's answer.
TEST(Mixins, ComposedNodeAnswersBasicForWhatItLacks) {
    Reports reports;
    SignalLike sig(4, 12, "clk", mode_in);
    // There are 18 names in the set. For the sum to reach 260, expectDefaults must return 242,
    // which is the count of operations it checked against Basic's defaults.
    EXPECT_EQ(expectDefaults(sig, signalLikeOps, reports) + int(signalLikeOps.size()), 260);

    // This set has 15 names, so the check on the next lines passes only if 245 operations kept
    // Basic's answer.
    const std::set<std::string> assignOps = {
        "hasName", "hasScope", "get_assign_option", "get_name", "get_object_type",
        "get_stmt_kind", "add_waveforms", "gen_waveforms", "sub_waveforms", "get_scope",
        "get_target", "get_time_expr", "set_scope", "set_target", "set_time_expr",
    };
    AssignLike assign(5, 13, "lbl", opt_transport);
    EXPECT_EQ(expectDefaults(assign, assignOps, reports) + int(assignOps.size()), 260);
}

// Id and line come from the virtual Basic. The three has-queries sum to 3, and every link and list
// starts empty.
TEST(Mixins, ComposedNodeAnswersWhatItHas) {
    Reports reports;
    const char *name = "clk";
    SignalLike sig(4, 12, name, mode_inout);
    EXPECT_EQ(sig.get_id_number(), 4);
    EXPECT_EQ(sig.get_line_number(), 12);
    // EXPECT_EQ compares pointers here, so the node must hand back the very text pointer it was
    // given.
    EXPECT_EQ(sig.get_name(), name);
    EXPECT_EQ(sig.get_mode_kind(), mode_inout);
    EXPECT_EQ(sig.hasName() + sig.hasScope() + sig.hasType(), 3);
    EXPECT_EQ(sig.get_scope(), nullptr);
    EXPECT_EQ(sig.get_type(), nullptr);
    EXPECT_EQ(sig.get_res_func(), nullptr);
    EXPECT_EQ(sig.get_expression(), nullptr);
    EXPECT_TRUE(sig.gen_ranges().empty());

    // A null label is stored as an empty string rather than a null pointer, and hasName still
    // answers 1.
    AssignLike assign(5, 13, nullptr, opt_guarded_transport);
    EXPECT_EQ(assign.get_assign_option(), opt_guarded_transport);
    EXPECT_STREQ(assign.get_name(), "");
    EXPECT_EQ(assign.hasName(), 1);
    EXPECT_EQ(reports.take(), "");
}

// The setters a node has refuse wrong and null nodes with the role's message,
// answer 0 and keep the earlier link.
TEST(Mixins, ComposedNodeSettersRefuseWrongKinds) {
    // The pool owns every node made through it, so the test neither deletes nor leaks them.
    Pool p;
    Reports reports;
    SignalLike sig(4, 12, "s", mode_null);
    Basic *type = p.make<NamedNode>(typeNode(type_integer), "t");
    Basic *func = p.make<NamedNode>(subNode(sub_func_body), "resolve");
    Basic *lit = p.make<PlainNode>(litNode(lit_integer));
    Basic *proc = p.make<NamedNode>(subNode(sub_procedure), "p");
    Basic *to = p.make<PlainNode>(opNode(op_to));

    // Valid links are set first. Each refusal below can then be checked for leaving the earlier
    // link in place rather than clearing it.
    ASSERT_EQ(sig.set_type(type), 1);
    ASSERT_EQ(sig.set_res_func(func), 1);
    ASSERT_EQ(sig.set_expression(lit), 1);
    ASSERT_EQ(sig.add_ranges(to), 1);
    EXPECT_EQ(reports.take(), "");

    struct Refusal {
        const char *what;
        int answer;
        const char *message;
    };
    // The elements of a braced initializer are evaluated left to right. The setters therefore run
    // in row order, and the reports arrive in the order concatenated below.
    const Refusal rows[] = {
        {"set_type(literal)", sig.set_type(lit), "Illegal as a type or a subtype."},
        {"set_type(null)", sig.set_type(nullptr), "Illegal as a type or a subtype."},
        {"set_res_func(procedure)", sig.set_res_func(proc), "Illegal as a resolution function."},
        {"set_expression(type)", sig.set_expression(type), "Illegal as an expression."},
        {"set_expression(to)", sig.set_expression(to), "Illegal as an expression."},
        {"add_ranges(literal)", sig.add_ranges(lit), "Illegal as constraint."},
        {"set_scope(literal)", sig.set_scope(lit), "Illegal as a scope name."},
    };
    // relation wraps a message in the reporter's line format, so each refused set produces exactly
    // one such line.
    EXPECT_EQ(reports.take(), relation("Illegal as a type or a subtype.") +
                                  relation("Illegal as a type or a subtype.") +
                                  relation("Illegal as a resolution function.") +
                                  relation("Illegal as an expression.") +
                                  relation("Illegal as an expression.") +
                                  relation("Illegal as constraint.") +
                                  relation("Illegal as a scope name."));
    for (const Refusal &r : rows)
        EXPECT_EQ(r.answer, 0) << r.what;
    // Refused sets changed nothing. Ranges still hold only the op_to node, and scope stays null
    // because its only attempt was refused.
    EXPECT_EQ(sig.get_type(), type);
    EXPECT_EQ(sig.get_res_func(), func);
    EXPECT_EQ(sig.get_expression(), lit);
    EXPECT_EQ(sig.gen_ranges().length(), 1);
    EXPECT_EQ(sig.get_scope(), nullptr);
}

// Every link mix-in: the nodes its setter accepts, the ones it refuses and
// the message of the refusal.
TEST(Mixins, EveryLinkSetterAcceptsAndRefuses) {
    Pool p;
    LinkHost host;
    UnaryHost unary;
    // Three factories for the three pool node shapes: a named node, a node with only a kind code,
    // and a name operator.
    auto named = [&p](Codes c) -> Basic * { return p.make<NamedNode>(c, "n"); };
    auto plain = [&p](Codes c) -> Basic * { return p.make<PlainNode>(c); };
    auto nameOp = [&p](Codes c) -> Basic * { return p.make<NameNode>(c); };
    Basic *literal = plain(litNode(lit_float));
    Basic *binary = p.make<ArithNode>(op_mul);
    Basic *signal = named(obj(obj_signal));
    Basic *intType = named(typeNode(type_integer));
    Basic *to = plain(opNode(op_to));

    using Set = int (Basic::*)(Basic *);
    using Get = Basic *(Basic::*)() const;
    struct Row {
        const char *setter;
        Basic *owner;
        Set set;
        Get get;
        std::vector<Basic *> accepted;
        std::vector<Basic *> refused;
        const char *message;
    };
    // Each row's accepted list must be non-empty, because the refusal check compares against its
    // last element. set_type separates attribute names by attribute: attr_base is accepted but
    // attr_range is refused.
    const std::vector<Row> rows = {
        {"set_scope", &host, &Basic::set_scope, &Basic::get_scope,
         {p.make<ScopeOnly>(), plain(obj(obj_context)), named(obj(obj_entity))},
         {plain(obj(obj_use)), binary, literal}, "Illegal as a scope name."},
        {"set_type", &host, &Basic::set_type, &Basic::get_type,
         {intType, named(typeNode(type_unit)), nameOp(attrName(attr_base))},
         {signal, nameOp(attrName(attr_range)), nullptr}, "Illegal as a type or a subtype."},
        {"set_entity", &host, &Basic::set_entity, &Basic::get_entity,
         {named(obj(obj_entity))}, {named(obj(obj_arch_body))}, "Illegal as an entity name."},
        {"set_block_conf", &host, &Basic::set_block_conf, &Basic::get_block_conf,
         {plain(obj(obj_block_conf))}, {plain(obj(obj_comp_conf))}, "Illegal as block configuration."},
        {"set_res_func", &host, &Basic::set_res_func, &Basic::get_res_func,
         {named(subNode(sub_function)), named(subNode(sub_func_body))},
         {named(subNode(sub_procedure)), signal}, "Illegal as a resolution function."},
        {"set_range", &host, &Basic::set_range, &Basic::get_range,
         {to, plain(opNode(op_downto)), plain(opNode(op_range)), nameOp(attrName(attr_reverse_range))},
         {literal, nameOp(attrName(attr_length))}, "Illegal as a range constraint."},
        {"set_prefix", &host, &Basic::set_prefix, &Basic::get_prefix,
         {signal, nameOp(opNode(op_selected)), p.make<OperandNode>(op_func_call)},
         {literal, p.make<OperandNode>(op_aggregate)}, "Illegal as a prefix."},
        {"set_suffix", &host, &Basic::set_suffix, &Basic::get_suffix,
         {signal, named(obj(obj_entity)), named(subNode(sub_function))},
         {binary, nameOp(opNode(op_selected))}, "Illegal as a suffix."},
        {"set_attribute", &host, &Basic::set_attribute, &Basic::get_attribute,
         {named(obj(obj_attribute))}, {plain(obj(obj_attr_spec))}, "Illegal as an attribute name."},
        {"set_expression", &host, &Basic::set_expression, &Basic::get_expression,
         {literal, binary, signal}, {intType, to}, "Illegal as an expression."},
        {"set_component", &host, &Basic::set_component, &Basic::get_component,
         {named(obj(obj_component))}, {named(obj(obj_entity))}, "Illegal as a component."},
        {"set_condition", &host, &Basic::set_condition, &Basic::get_condition,
         {binary}, {intType}, "Illegal as an expression."},
        {"set_target", &host, &Basic::set_target, &Basic::get_target,
         {signal, nameOp(opNode(op_indexed))}, {intType}, "Illegal as a target."},
        {"set_procedure", &host, &Basic::set_procedure, &Basic::get_procedure,
         {named(subNode(sub_procedure)), named(subNode(sub_proc_body))},
         {named(subNode(sub_function))}, "Illegal as a procedure."},
        {"set_function", &host, &Basic::set_function, &Basic::get_function,
         {named(subNode(sub_function))}, {named(subNode(sub_proc_body))}, "Illegal as a function name."},
        {"set_report", &host, &Basic::set_report, &Basic::get_report,
         {literal}, {intType}, "Illegal as a report expression."},
        {"set_severity", &host, &Basic::set_severity, &Basic::get_severity,
         {literal}, {intType}, "Illegal as severity level."},
        {"set_value_expr", &host, &Basic::set_value_expr, &Basic::get_value_expr,
         {literal}, {intType}, "Illegal as an expression."},
        {"set_time_expr", &host, &Basic::set_time_expr, &Basic::get_time_expr,
         {literal}, {intType}, "Illegal as a time expression."},
        {"set_scheme", &host, &Basic::set_scheme, &Basic::get_scheme,
         {named(obj(obj_constant)), binary}, {to}, "Illegal as a generation or iteration scheme."},
        {"set_loop", &host, &Basic::set_loop, &Basic::get_loop,
         {named(stmtNode(stmt_loop))}, {named(stmtNode(stmt_block)), signal}, "Illegal as a loop parameter."},
        {"set_entity_aspect", &host, &Basic::set_entity_aspect, &Basic::get_entity_aspect,
         {p.make<UnitNode>(obj_entity, "e"), p.make<UnitNode>(obj_arch_body, "a"),
          p.make<UnitNode>(obj_package, "p"), p.make<UnitNode>(obj_pack_body, "p"),
          p.make<UnitNode>(obj_configuration, "c")},
         {named(obj(obj_component)), named(obj(obj_entity))}, "Illegal as entity aspect."},
        {"set_left", &host, &Basic::set_left, &Basic::get_left,
         {literal}, {to}, "Left expression is illegal."},
        {"set_right", &host, &Basic::set_right, &Basic::get_right,
         {literal}, {to}, "Right expression is illegal."},
        {"_unary set_right", &unary, &Basic::set_right, &Basic::get_right,
         {literal, binary}, {to, intType}, "Illegal as an expression."},
        {"set_literal", &host, &Basic::set_literal, &Basic::get_literal,
         {literal}, {intType}, "Illegal as a literal."},
        {"set_base_unit", &host, &Basic::set_base_unit, &Basic::get_base_unit,
         {named(typeNode(type_unit)), intType}, {literal}, "Illegal as base unit."},
    };

    // The reporter is created after the rows are built, so only reports from the loop below are
    // taken.
    Reports reports;
    // For each row, null is refused first with the row's message. Each accepted node then replaces
    // the link in turn. Each refused node must leave the last accepted one in place.
    for (const Row &r : rows) {
        Basic &owner = *r.owner;
        // Different rows use different links on the same host, so this first get is null even
        // after earlier rows have run.
        EXPECT_EQ((owner.*r.get)(), nullptr) << r.setter;
        EXPECT_EQ((owner.*r.set)(nullptr), 0) << r.setter;
        EXPECT_EQ(reports.take(), relation(r.message)) << r.setter << "(null)";
        EXPECT_EQ((owner.*r.get)(), nullptr) << r.setter;
        for (Basic *node : r.accepted) {
            EXPECT_EQ((owner.*r.set)(node), 1) << r.setter;
            EXPECT_EQ((owner.*r.get)(), node) << r.setter;
            EXPECT_EQ(reports.take(), "") << r.setter << " accepting";
        }
        for (Basic *node : r.refused) {
            EXPECT_EQ((owner.*r.set)(node), 0) << r.setter;
            EXPECT_EQ(reports.take(), relation(r.message)) << r.setter << " refusing";
            // The link kept after a refusal is the last accepted node. For set_type that is the
            // attr_base name operator.
            EXPECT_EQ((owner.*r.get)(), r.accepted.back()) << r.setter << " keeps its link";
        }
    }
    // The _binary operands are two links: setting one leaves the other.
    EXPECT_EQ(host.get_left(), literal);
    // The set_left row left literal in the left operand. Replacing the right operand must not
    // touch it.
    EXPECT_EQ(host.set_right(binary), 1);
    EXPECT_EQ(host.get_left(), literal);
    EXPECT_EQ(host.get_right(), binary);
}

// Names and kind codes have no setters. They are fixed by the constructor arguments and read back
// unchanged.
TEST(Mixins, NameAndKindCodesAreFixedAtConstruction) {
    Reports reports;
    const char *text = "Count";
    NamedNode named(obj(obj_constant), text);
    // The NamedNode constructor stores a null name as an empty string. The node still answers that
    // it has a name and a scope.
    NamedNode unnamed(obj(obj_constant), nullptr);
    EXPECT_EQ(named.get_name(), text);
    ASSERT_NE(unnamed.get_name(), nullptr);
    EXPECT_STREQ(unnamed.get_name(), "");
    EXPECT_EQ(unnamed.hasName(), 1);
    EXPECT_EQ(unnamed.hasScope(), 1);

    // SignalLike is rebuilt with each mode to check that every mode value is stored as given, with
    // none mapped to another.
    for (mode_kind m : {mode_null, mode_in, mode_out, mode_inout, mode_buffer, mode_linkage}) {
        SignalLike s(1, 1, "s", m);
        EXPECT_EQ(s.get_mode_kind(), m);
    }
    for (assign_option o : {opt_inertial, opt_transport, opt_guarded_inertial, opt_guarded_transport}) {
        AssignLike a(1, 1, "a", o);
        EXPECT_EQ(a.get_assign_option(), o);
    }
    EXPECT_EQ(reports.take(), "");
}

TEST(Mixins, KindMixinsAnswerTheirClassQuestions) {
    Reports reports;
    // Each kind mix-in can be built alone, without a composing class, through Basic's default
    // constructor.
    region r;
    operand o;
    name_operator n;
    EXPECT_EQ(r.isRegion(), 1);
    EXPECT_EQ(r.isOperand() + r.isNameOperator() + r.isArithmeticalOperator(), 0);
    EXPECT_EQ(o.isOperand(), 1);
    EXPECT_EQ(o.isRegion() + o.isNameOperator(), 0);
    EXPECT_EQ(n.isNameOperator(), 1);
    EXPECT_EQ(n.isRegion() + n.isOperand(), 0);
    // Built alone, a mix-in gets the placeholder id and line.
    EXPECT_EQ(r.get_id_number(), -1);
    EXPECT_EQ(r.get_line_number(), 0);
    EXPECT_EQ(reports.take(), "");
}

// Refused sets count towards the reporter's limit: eleven return, the twelfth
// ends the process.
TEST(MixinsDeathTest, TwelfthRefusedSetEndsTheProcess) {
    // Clearing errCtl.count first keeps reports from earlier tests out of the limit. Exit code 7
    // shows the lambda survived all n refusals, while the reporter ending the process exits with
    // 1.
    auto refusals = [](int n) {
        errCtl.count = 0;
        SignalLike sig(1, 1, "s", mode_in);
        for (int i = 0; i < n; ++i)
            sig.set_type(nullptr);
        std::exit(7);
    };
    // Eleven refused sets stay under the limit, so the lambda reaches its own exit.
    EXPECT_EXIT(refusals(11), ::testing::ExitedWithCode(7), "");
    // The pattern requires twelve copies of the type refusal message on the error output before
    // the process exits with code 1.
    EXPECT_EXIT(refusals(12), ::testing::ExitedWithCode(1),
                "(line\\(0\\): relation error: Illegal as a type or a subtype.\n){12}");
}
