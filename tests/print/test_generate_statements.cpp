// Exact text of single statements, declarations and specifications printed
// on their own: labels and postponed marks, conditional and selected
// waveforms, delay mechanisms (a reject limit always with "inertial"), loop
// control, nested if statements, shared variables, files, specifications and
// configuration items.
#include <gtest/gtest.h>

#include <functional>

#include "ir/strings.h"
#include "print_support.h"
#include "test_reports.h"

namespace {

using namespace printtest;

// Every name and literal text passes through intern before it reaches a node.
const char *interned(const char *text) { return intern(text); }

struct Make {
    Design &d = scratch();
    const Std &s = stdNames();
    // Every signal made here has type BIT; only the name varies.
    Basic *sig(const char *name) {
        Basic *n = d.create_signal(5, interned(name), mode_null, sig_null);
        n->set_type(s.bit);
        return n;
    }
    // A null label prints no "label:" prefix; the option matters only to signal assignments.
    Basic *stmt(stmt_kind k, const char *label = nullptr, assign_option o = opt_invalid) {
        return d.create_statement(5, k, label ? interned(label) : nullptr, o);
    }
    Basic *lit(const char *text) { return d.create_literal(5, interned(text)); }
    // A physical literal whose base unit is ns: ns("1") prints as "1 ns".
    Basic *ns(const char *value) {
        Basic *n = d.create_operator(5, op_physical, attr_invalid);
        n->set_literal(lit(value));
        n->set_base_unit(s.ns);
        return n;
    }
    // Both parts are optional; a waveform with neither prints as "unaffected".
    Basic *wave(Basic *value, Basic *time = nullptr) {
        Basic *w = stmt(stmt_waveform);
        if (value)
            w->set_value_expr(value);
        if (time)
            w->set_time_expr(time);
        return w;
    }
    // A null condition makes this the last, unconditional alternative, printed after "else" with
    // no "when".
    Basic *condWave(Basic *value, Basic *condition) {
        Basic *w = stmt(stmt_cond_wave);
        w->add_waveforms(wave(value));
        if (condition)
            w->set_condition(condition);
        return w;
    }
    // Target is always X. The reject limit goes on the assignment itself, not on a waveform, and
    // prints as "reject <time> inertial" before the waveforms, which are joined by ", ".
    Basic *assign(assign_option o, Basic *reject, std::initializer_list<Basic *> waves) {
        Basic *a = stmt(stmt_sig_assign, nullptr, o);
        a->set_target(sig("X"));
        if (reject)
            a->set_time_expr(reject);
        for (Basic *w : waves)
            a->add_waveforms(w);
        return a;
    }
    // A null condition is the final else alternative; an empty statement list gives an alternative
    // that adds no indented lines.
    Basic *ifAlt(Basic *condition, std::initializer_list<Basic *> statements) {
        Basic *alt = stmt(stmt_if_alt);
        if (condition)
            alt->set_condition(condition);
        for (Basic *st : statements)
            alt->add_sequ_stmts(st);
        return alt;
    }
};

// what labels a failing expectation, build makes the node to print, and text is the exact expected
// output.
struct Case {
    const char *what;
    std::function<Basic *(Make &)> build;
    const char *text;
};

class GenerateStatementsTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(reports.take(), ""); }
    // Each case gets a fresh Make and is printed on its own with generatedNode, so one failing
    // case does not stop the rest.
    void check(const std::vector<Case> &cases) {
        for (const Case &c : cases) {
            Make m;
            EXPECT_EQ(generatedNode(c.build(m)), c.text) << c.what;
        }
    }
    Reports reports;
};

TEST_F(GenerateStatementsTest, SignalAssignmentsAndTheirDelay) {
    check({
        {"three conditional waveforms: else after the first two",
         [](Make &m) {
             // opt_inertial with no reject limit adds no delay words: the text is plain "X <= A
             // when ...".
             Basic *a = m.stmt(stmt_cond_sig_assign, nullptr, opt_inertial);
             a->set_target(m.sig("X"));
             a->add_cond_waves(m.condWave(m.sig("A"), m.sig("C1")));
             a->add_cond_waves(m.condWave(m.sig("B"), m.sig("C2")));
             // The third alternative has no condition, so "else" precedes the first two "when"
             // parts and C ends the statement.
             a->add_cond_waves(m.condWave(m.sig("C"), nullptr));
             return a;
         },
         "X <= A when C1 else B when C2 else C;\n"},
        {"selected waveforms, the last for others",
         [](Make &m) {
             Basic *a = m.stmt(stmt_sel_sig_assign, "SEL", opt_inertial);
             a->set_target(m.sig("X"));
             a->set_expression(m.sig("S"));
             Basic *one = m.stmt(stmt_sel_wave);
             one->add_waveforms(m.wave(m.sig("A")));
             one->add_choices(m.lit("1"));
             // No choices are added, so this alternative prints as "when others"; the one above
             // prints its literal choice "1".
             Basic *others = m.stmt(stmt_sel_wave);
             others->add_waveforms(m.wave(m.sig("B")));
             a->add_sel_waves(one);
             a->add_sel_waves(others);
             return a;
         },
         "SEL: with S select X <= A when 1, B when others;\n"},
        {"a waveform without value and time is unaffected",
         [](Make &m) { return m.assign(opt_inertial, nullptr, {m.wave(nullptr)}); },
         "X <= unaffected;\n"},
        {"transport and two elements",
         [](Make &m) {
             // Each waveform prints "value after time"; the two are joined by ", " after the word
             // transport.
             return m.assign(opt_transport, nullptr,
                             {m.wave(m.sig("A"), m.ns("1")), m.wave(m.sig("B"), m.ns("2"))});
         },
         "X <= transport A after 1 ns, B after 2 ns;\n"},
        {"a reject limit is printed with inertial",
         [](Make &m) { return m.assign(opt_inertial, m.ns("1"), {m.wave(m.sig("A"), m.ns("3"))}); },
         "X <= reject 1 ns inertial A after 3 ns;\n"},
        {"guarded with a reject limit: guarded first",
         [](Make &m) { return m.assign(opt_guarded_inertial, m.ns("1"), {m.wave(m.sig("A"))}); },
         "X <= guarded reject 1 ns inertial A;\n"},
        {"guarded transport",
         [](Make &m) { return m.assign(opt_guarded_transport, nullptr, {m.wave(m.sig("A"))}); },
         "X <= guarded transport A;\n"},
    });
}

TEST_F(GenerateStatementsTest, LabelsPostponedAndControl) {
    check({
        {"a labelled postponed process without sensitivity list",
         [](Make &m) {
             Basic *p = m.stmt(stmt_process, "P1");
             // A flag value of 1 on a process prints it as postponed; no sensitivity list is set,
             // so none appears.
             p->set_flag(reinterpret_cast<void *>(1));
             return p;
         },
         "P1: postponed process\nbegin\nend process;\n"},
        {"a concurrent procedure call: label with blanks",
         [](Make &m) {
             // This label prints with blanks around the colon, "C1 : ", unlike "P1: " above.
             Basic *c = m.stmt(stmt_conc_proc_call, "C1");
             c->set_procedure(m.d.create_subprogram(5, sub_procedure, interned("PR")));
             Basic *arrow = m.d.create_operator(5, op_arrow, attr_invalid);
             arrow->set_actual(m.sig("A"));
             // The association has only an actual, so the call prints "PR(A)" with no formal and
             // arrow.
             c->add_parameter_maps(arrow);
             return c;
         },
         "C1 : PR(A);\n"},
        {"next of an unlabelled loop",
         [](Make &m) {
             Basic *n = m.stmt(stmt_next);
             // The loop has no label, so nothing follows "next".
             n->set_loop(m.stmt(stmt_loop));
             return n;
         },
         "next;\n"},
        {"exit of a labelled loop, with a condition",
         [](Make &m) {
             Basic *n = m.stmt(stmt_exit);
             // The loop's label L is printed after exit, then "when" and the condition.
             n->set_loop(m.stmt(stmt_loop, "L"));
             n->set_condition(m.sig("C"));
             return n;
         },
         "exit L when C;\n"},
        {"an if statement nested in the first alternative",
         [](Make &m) {
             // The inner if lies in the outer's first alternative and is indented one level
             // deeper.
             Basic *inner = m.stmt(stmt_if);
             inner->add_if_alts(m.ifAlt(m.sig("B"), {m.stmt(stmt_null)}));
             Basic *outer = m.stmt(stmt_if);
             outer->add_if_alts(m.ifAlt(m.sig("A"), {inner}));
             // This alternative has no statements, so its "then" is followed at once by the "else"
             // of the next one on the same line.
             outer->add_if_alts(m.ifAlt(m.sig("C"), {}));
             outer->add_if_alts(m.ifAlt(nullptr, {m.stmt(stmt_null)}));
             return outer;
         },
         "if A then \n        if B then \n                null;\n        end if;\n"
         // An empty alternative changes no level: "else" follows on its line.
         "elsif C then else \n        null;\nend if;\n"},
        {"wait, return and assert with nothing",
         [](Make &m) {
             Basic *p = m.stmt(stmt_process);
             p->add_sequ_stmts(m.stmt(stmt_wait));
             p->add_sequ_stmts(m.stmt(stmt_return, "R"));
             // A bare assert prints as "assert ;", with the blank still in place.
             p->add_sequ_stmts(m.stmt(stmt_assert));
             return p;
         },
         "process\nbegin\n        wait;\n        R: return;\n        assert ;\nend process;\n"},
        {"a generate statement without declarations prints no begin",
         [](Make &m) {
             Basic *g = m.stmt(stmt_generate, "G");
             // A scheme that is a signal prints as an if scheme; with no declarations the text has
             // no "begin".
             g->set_scheme(m.sig("C"));
             return g;
         },
         "G: if C generate end generate G;\n"},
        {"an if scheme naming a declared constant stays a condition",
         [](Make &m) {
             Basic *g = m.stmt(stmt_generate, "GI");
             Basic *useX = m.d.create_constant(3, interned("USE_X"), mode_null);
             useX->set_type(m.s.bit);
             Basic *block = m.stmt(stmt_block, "B");
             // USE_X belongs to block B, not to G, so it prints as a condition "if USE_X".
             block->add_constants(useX);  // declared in an enclosing region
             g->set_scheme(useX);
             return g;
         },
         "GI: if USE_X generate end generate GI;\n"},
        {"a constant scheme scoped by the statement is its for parameter",
         [](Make &m) {
             Basic *g = m.stmt(stmt_generate, "G");
             Basic *i = m.d.create_constant(5, interned("I"), mode_null);
             i->set_type(m.s.bit);
             i->set_scope(g);
             g->set_scheme(i);
             return g;
         },
         "G: for I in BIT generate end generate G;\n"},
        {"with a comment in its declarative part it does",
         [](Make &m) {
             Basic *g = m.stmt(stmt_generate, "G");
             // A comment in the declarative part is enough to bring in "begin" after it.
             g->add_comments(m.d.create_comment(4, interned("--HOX decl\n")));
             return g;
         },
         "G: generate \n        --HOX decl\nbegin\nend generate G;\n"},
        {"an entity instantiation",
         [](Make &m) {
             Basic *u = m.stmt(stmt_comp_inst, "U");
             // The entity comes from another Design; the instance prints "entity E", and the ";"
             // lands on an indented line of its own.
             Design *other = new Design;
             u->set_component(other->create_entity(1, interned("E")));
             return u;
         },
         "U : entity E\n        ;\n"},
    });
}

TEST_F(GenerateStatementsTest, DeclarationsAndSpecifications) {
    check({
        {"a shared variable of a block, a plain one of a process",
         [](Make &m) {
             Basic *b = m.stmt(stmt_block, "B");
             Basic *shared = m.d.create_variable(5, interned("V"), mode_null);
             shared->set_type(m.s.integer);
             // A variable declared by a block prints as shared; the one of the process below does
             // not.
             b->add_variables(shared);
             Basic *p = m.stmt(stmt_process);
             Basic *plain = m.d.create_variable(5, interned("W"), mode_null);
             plain->set_type(m.s.integer);
             p->add_variables(plain);
             b->add_conc_stmts(p);
             return b;
         },
         "B: block\n        shared variable V : INTEGER;\nbegin\n        process\n"
         "                variable W : INTEGER;\n        begin\n        end process;\n"
         "end block B;\n"},
        {"a file of the older form",
         [](Make &m) {
             Basic *f = m.d.create_file(5, interned("F"), mode_in);
             f->set_type(m.s.string);
             // A mode and an expression give the older form, "is in" followed by the file name
             // literal.
             f->set_expression(m.lit("\"in.txt\""));
             return f;
         },
         "file F : STRING is in \"in.txt\";\n"},
        {"a bus signal with a resolution function and a value",
         [](Make &m) {
             Basic *s = m.d.create_signal(5, interned("S"), mode_null, sig_bus);
             Basic *resolve = m.d.create_subprogram(5, sub_function, interned("RES"));
             resolve->set_type(m.s.bit);
             // The resolution function's name precedes the type, the range follows in parentheses,
             // then "bus" and the initial value.
             s->set_res_func(resolve);
             s->set_type(m.s.bit_vector);
             // The range operator has no bounds, so it prints only "( to )".
             s->add_ranges(m.d.create_operator(5, op_to, attr_invalid));
             s->set_expression(m.lit("\"01\""));
             return s;
         },
         "signal S : RES BIT_VECTOR ( to ) bus := \"01\";\n"},
        {"an attribute specification for others",
         [](Make &m) {
             Basic *a = m.d.create_attribute(5, interned("A"));
             a->set_type(m.s.integer);
             // No entity names or entity class are set, and both places print as "...".
             Basic *spec = m.d.create_attr_spec(5);
             spec->set_attribute(a);
             spec->set_expression(m.lit("3"));
             return spec;
         },
         "attribute A of ...: ... is 3;\n"},
        {"a disconnection specification for others",
         [](Make &m) {
             // No signals are given, so the specification names "others"; the type and the after
             // time follow.
             Basic *spec = m.d.create_disc_spec(5);
             spec->set_type(m.s.bit);
             spec->set_time_expr(m.ns("4"));
             return spec;
         },
         "disconnect others : BIT after 4 ns;\n"},
        {"a configuration specification without binding",
         [](Make &m) {
             // No binding indication is set, so the binding prints as "use open".
             Basic *spec = m.d.create_conf_spec(5);
             spec->set_component(m.d.create_component(5, interned("C")));
             return spec;
         },
         "for others : C \n        use open;\n"},
        {"a configuration specification with a port map and no entity aspect",
         [](Make &m) {
             Basic *spec = m.d.create_conf_spec(5);
             spec->set_component(m.d.create_component(5, interned("C")));
             // The association is empty and prints as "Open"; with no entity aspect no "use" line
             // appears, and the map line starts with nine blanks.
             spec->add_port_maps(m.d.create_operator(5, op_arrow, attr_invalid));
             return spec;
         },
         "for others : C \n         port map (Open);\n"},
        {"a component configuration for others without binding",
         [](Make &m) {
             // Without binding or block configuration, "end for" stays on the header line.
             Basic *conf = m.d.create_comp_conf(5);
             conf->set_component(m.d.create_component(5, interned("C")));
             return conf;
         },
         "for others : C end for;\n"},
        {"a component configuration without binding around a block configuration",
         [](Make &m) {
             Basic *conf = m.d.create_comp_conf(5);
             conf->set_component(m.d.create_component(5, interned("C")));
             Basic *block = m.d.create_block_conf(5);
             // The nested block configuration is named by the block label A and takes an indented
             // line of its own.
             block->set_block_spec(m.d.create_statement(5, stmt_block, interned("A"), opt_invalid));
             conf->set_block_conf(block);
             return conf;
         },
         "for others : C\n        for A end for;\nend for;\n"},
        {"a component configuration with a generic map and no entity aspect",
         [](Make &m) {
             Basic *conf = m.d.create_comp_conf(5);
             conf->set_component(m.d.create_component(5, interned("C")));
             Basic *arrow = m.d.create_operator(5, op_arrow, attr_invalid);
             arrow->set_actual(m.lit("1"));
             // The generic map shows only the actual 1, on a line of nine blanks indentation like
             // the port map above.
             conf->add_generic_maps(arrow);
             return conf;
         },
         "for others : C\n         generic map (1);\nend for;\n"},
        {"a component without generics and ports",
         [](Make &m) { return m.d.create_component(5, interned("C")); },
         "component C end component;\n"},
        {"an impure function body without parameters",
         [](Make &m) {
             Basic *f = m.d.create_subprogram(5, sub_func_body, interned("F"));
             // A flag value of 1 on a function body prints it as impure; without parameters no
             // parameter list appears.
             f->set_flag(reinterpret_cast<void *>(1));
             f->set_type(m.s.bit);
             return f;
         },
         "impure function F return BIT is\nbegin\nend F;\n"},
        {"a subtype without parent type",
         [](Make &m) { return m.d.create_type(5, type_subtype, interned("S")); },
         "subtype S is ;\n"},
        {"a port without type",
         [](Make &m) { return m.d.create_signal(5, interned("S"), mode_in, sig_null); },
         "signal S : in \n"},
    });
}

}  // namespace
