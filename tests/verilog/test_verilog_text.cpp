// Verilog text of names, expressions and port connections, and the lines of
// single statements: the converted subset, the empty text and warning of
// everything else, and associations without a formal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ir/globals.h"
#include "ir/strings.h"
#include "test_reports.h"
#include "verilog/verilog.h"
#include "verilog_support.h"

namespace {

using vtest::Netlist;

// The writer's warnings stand at the line of the node they concern, and
// their second line names it. A scene's expressions are made at line 19,
// the line of its last declaration.
constexpr int kSceneLine = 19;

// Builds the exact text of one name warning, two lines: "line(N): warning: Unconvertable VHDL
// construct of name." and then a tab with the construct in parentheses. N defaults to kSceneLine,
// the line at which a scene's expressions are made.
std::string nameWarning(const char *construct, int line = kSceneLine) {
    return "line(" + std::to_string(line) + "): warning: Unconvertable VHDL construct of name.\n\t(" +
           construct + ")\n";
}

// Same two-line form as nameWarning, for the writer's expression warnings such as operators and
// physical literals.
std::string expressionWarning(const char *construct, int line = kSceneLine) {
    return "line(" + std::to_string(line) +
           "): warning: Unconvertable VHDL construct of expression.\n\t(" + construct + ")\n";
}

// The nodes every case may use: an architecture with vector and scalar
// signals and a component with ports P, Q and a vector port V.
struct Scene {
    // Members are initialized in declaration order, so the architecture exists before the signals
    // and the component that Netlist adds to it. The signals and the component each take a line of
    // their own through next().
    Netlist n{"E"};
    Design *arch = n.architecture("A");
    Basic *a = n.signal("A");
    Basic *b = n.signal("B");
    Basic *x = n.signal("X");
    Basic *y = n.signal("Y");
    Basic *z = n.signal("Z");
    Basic *m = n.signal("M", 7, 0);
    // The component's ports are P, Q and V in that order, so port(0), port(1) and port(2) select
    // them.
    Basic *comp = n.component("C", {{"P", mode_in}, {"Q", mode_out}, {"V", mode_in}});
    // Walks i steps from the front of the component's port list. i must be 0, 1 or 2, one for each
    // port of C.
    Basic *port(int i) {
        const SLList<Basic *> ports = comp->gen_ports();
        auto it = ports.begin();
        while (i-- > 0)
            ++it;
        return *it;
    }
};

// One table row: what labels a failure, build makes the node in a fresh Scene, text is the
// expected Verilog, and reports is the expected report text ("" when the writer reports nothing).
struct Case {
    const char *what;
    std::function<Basic *(Scene &)> build;
    const char *text;
    std::string reports;
};

class VerilogTextTest : public ::testing::Test {
protected:
    void SetUp() override { evaltest::standard(); }
    Reports reports;
};

// A convertible node gives its Verilog text. A node outside the subset gives empty text and one
// warning. An unconvertible element of an aggregate leaves its slot empty, as in "{A, }".
TEST_F(VerilogTextTest, Expressions) {
    // Bit strings become binary literals of four bits per hexadecimal digit: X"0F" has two digits,
    // 2 × 4 = 8 bits, so "8'b00001111". Ten digits give 40 bits.
    const Case cases[] = {
        {"declared name", [](Scene &s) { return s.a; }, "A", ""},
        {"character literal '1'", [](Scene &s) { return s.n.std().bit1; }, "1'b1", ""},
        {"character literal '0'", [](Scene &s) { return s.n.std().bit0; }, "1'b0", ""},
        {"identifier enumeration literal", [](Scene &s) { return s.n.std().true_; }, "1'br", ""},
        {"one-character enumeration literal",
         [](Scene &s) {
             return s.n.archUnit()->create_type(s.n.line, type_element, intern("X"));
         },
         "1'b", ""},
        {"hexadecimal bit string", [](Scene &s) { return s.n.bits("X\"0F\""); }, "8'b00001111", ""},
        {"forty-digit bit string", [](Scene &s) { return s.n.bits("X\"0123456789\""); },
         "40'b0000000100100011010001010110011110001001", ""},
        {"integer literal", [](Scene &s) { return s.n.lit("42"); }, "42", ""},
        {"string literal keeps its quotes", [](Scene &s) { return s.n.lit("\"ab c\""); }, "\"ab c\"", ""},
        {"indexed name", [](Scene &s) { return s.n.indexed(s.m, {s.n.lit("3")}); }, "M[3]", ""},
        {"two indexes in one bracket pair",
         [](Scene &s) { return s.n.indexed(s.m, {s.n.lit("1"), s.a}); }, "M[1, A]", ""},
        {"index of an indexed name",
         [](Scene &s) { return s.n.indexed(s.m, {s.n.indexed(s.m, {s.n.lit("0")})}); }, "M[M[0]]", ""},
        {"aggregate as concatenation",
         [](Scene &s) { return s.n.aggregate({s.a, s.n.std().bit0, s.n.indexed(s.m, {s.b})}); },
         "{A, 1'b0, M[B]}", ""},
        {"nested aggregates nest braces",
         [](Scene &s) { return s.n.aggregate({s.n.aggregate({s.a, s.b}), s.x}); }, "{{A, B}, X}", ""},
        {"logical operator", [](Scene &s) { return s.n.binary(op_and, s.a, s.b); }, "",
         expressionWarning("operator `and'")},
        {"physical literal", [](Scene &s) { return s.n.nanoseconds("5"); }, "",
         expressionWarning("physical literal")},
        {"selected name", [](Scene &s) { return s.n.selected(s.a, s.b); }, "",
         nameWarning("selected name")},
        {"aggregate with an operator element",
         [](Scene &s) { return s.n.aggregate({s.a, s.n.binary(op_or, s.a, s.b)}); }, "{A, }",
         expressionWarning("operator `or'")},
        {"null", [](Scene &) { return nullptr; }, "", ""},
    };
    // A new Scene for each case makes every case's expressions at the same line, kSceneLine, so
    // the expected warnings can share one line number.
    for (const Case &c : cases) {
        Scene scene;
        Basic *node = c.build(scene);
        // zvExpression returns a C string, so STREQ compares contents rather than pointers.
        EXPECT_STREQ(verilog::zvExpression(node), c.text) << c.what;
        // take() hands over the reports written since the last take, so each case sees only its
        // own.
        EXPECT_EQ(reports.take(), c.reports) << c.what;
    }
}

// zvName of null is empty. A component gives its name and an indexed name its bracketed text. A
// comment or a literal is not a name: each gives "" and a warning.
TEST_F(VerilogTextTest, Names) {
    Scene s;
    EXPECT_STREQ(verilog::zvName(nullptr), "");
    EXPECT_STREQ(verilog::zvName(s.comp), "C");
    EXPECT_STREQ(verilog::zvName(s.n.indexed(s.m, {s.n.lit("0")})), "M[0]");
    EXPECT_EQ(reports.take(), "");
    Basic *comment = s.n.comment(s.n.arch(), "--HOX note\n");
    EXPECT_STREQ(verilog::zvName(comment), "");
    EXPECT_STREQ(verilog::zvName(s.n.lit("1")), "");
    EXPECT_EQ(reports.take(), nameWarning("comment", 20) + nameWarning("literal", 20));
    // zvNames joins names with ", "; an empty list gives "".
    SLList<Basic *> three;
    three.append(s.a);
    three.append(s.b);
    three.append(s.x);
    EXPECT_STREQ(verilog::zvNames(three), "A, B, X");
    EXPECT_STREQ(verilog::zvNames(SLList<Basic *>()), "");
}

// Port connections are written as ".FORMAL(ACTUAL)" joined by ", ". None of these cases reports
// anything.
TEST_F(VerilogTextTest, PortConnections) {
    struct PortCase {
        const char *what;
        std::function<std::vector<Basic *>(Scene &)> build;
        const char *text;
    };
    const PortCase cases[] = {
        {"positional actuals get their ports",
         [](Scene &s) { return std::vector<Basic *>{s.n.arrow(s.port(0), s.x), s.n.arrow(s.port(1), s.y)}; },
         ".P(X), .Q(Y)"},
        {"parts of one port join in braces at its first place",
         [](Scene &s) {
             // V(0) comes first, so V's place is first: the parts V(0) and V(1) join as "{X, Y}"
             // there, and P follows.
             return std::vector<Basic *>{s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("0")}), s.x),
                                         s.n.arrow(s.port(0), s.z),
                                         s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("1")}), s.y)};
         },
         ".V({X, Y}), .P(Z)"},
        {"open actual", [](Scene &s) { return std::vector<Basic *>{s.n.arrow(s.port(0), nullptr)}; }, ".P()"},
        {"association without a formal is left out",
         [](Scene &s) {
             // Associations with no formal are dropped; only .P(X) is written.
             return std::vector<Basic *>{s.n.arrow(nullptr, s.a), s.n.arrow(s.port(0), s.x),
                                         s.n.arrow(nullptr, s.b)};
         },
         ".P(X)"},
        {"only associations without a formal",
         [](Scene &s) { return std::vector<Basic *>{s.n.arrow(nullptr, s.a)}; }, ""},
        {"actual expressions", [](Scene &s) {
             return std::vector<Basic *>{s.n.arrow(s.port(0), s.n.indexed(s.m, {s.n.lit("2")})),
                                         s.n.arrow(s.port(1), s.n.std().bit1)};
         },
         ".P(M[2]), .Q(1'b1)"},
    };
    // Each case gets its own Scene and its own association list.
    for (const PortCase &c : cases) {
        Scene scene;
        SLList<Basic *> list;
        for (Basic *a : c.build(scene))
            list.append(a);
        EXPECT_STREQ(verilog::zvPortConnections(list), c.text) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
}

// One statement at level 1 inside enter/exit, as in an architecture.
std::string statementText(Basic *statement) {
    // Captures the writer's output in a temporary file. _vp is shared by the whole run, so it is
    // pointed at this file only for the duration of the call.
    FILE *file = std::tmpfile();
    verilog::_vp.retarget(file);
    verilog::_vp.enter();
    // One indent level matches a statement inside a module body; it shows as eight blanks in the
    // expected text.
    ++verilog::_vp.indent;
    verilog::verilogGenerate(statement);
    --verilog::_vp.indent;
    // Back at level 0 the blank pending line is dropped, as a unit's last
    // line does.
    verilog::_vp.put("%s", "");
    verilog::_vp.exit();
    // _vp goes back to stdout before the file is closed, so later writes never go to a closed
    // file.
    verilog::_vp.retarget(stdout);
    // Rewind before reading, since the writes left the position at the end.
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// A conditional assignment becomes "assign T = V when C else ...;". Parts that cannot be converted
// are left empty and warned about. An instance puts its port map on a continuation line.
TEST_F(VerilogTextTest, Statements) {
    const Case cases[] = {
        {"character literal assignment",
         [](Scene &s) { return s.n.assign(s.y, {{s.n.std().bit1, nullptr}}); },
         "        assign Y = 1'b1;\n", ""},
        {"operator assignment leaves the value empty",
         [](Scene &s) { return s.n.assign(s.y, {{s.n.binary(op_and, s.a, s.b), nullptr}}); },
         "        assign Y = ;\n", expressionWarning("operator `and'")},
        {"condition that is not converted",
         [](Scene &s) {
             // The condition X = '1' is an operator, so it converts to nothing, which leaves the
             // two blanks in "when  else".
             return s.n.assign(s.y, {{s.a, s.n.binary(op_eq, s.x, s.n.std().bit1)}, {s.b, nullptr}});
         },
         "        assign Y = A when  else B;\n", expressionWarning("operator `='")},
        {"three branches",
         [](Scene &s) { return s.n.assign(s.y, {{s.a, s.x}, {s.b, s.z}, {s.n.std().bit0, nullptr}}); },
         "        assign Y = A when X else B when Z else 1'b0;\n", ""},
        {"after clause and unaffected",
         [](Scene &s) {
             // Waveforms of one branch join with ", " and each delay follows "after". A waveform
             // without a value is written as "unaffected".
             return s.n.condAssign(
                 s.y, {s.n.condWave({s.n.waveform(s.a, s.b), s.n.waveform(s.x, s.z)}, s.x),
                       s.n.condWave({s.n.waveform(nullptr, nullptr)}, nullptr)});
         },
         "        assign Y = A after B, X after Z when X else unaffected;\n", ""},
        {"physical delay", [](Scene &s) {
             return s.n.condAssign(s.y, {s.n.condWave({s.n.waveform(s.a, s.n.nanoseconds("5"))}, nullptr)});
         },
         "        assign Y = A after ;\n", expressionWarning("physical literal")},
        {"no target", [](Scene &s) { return s.n.assign(nullptr, {{s.a, nullptr}}); },
         "        assign  = A;\n", ""},
        {"instance", [](Scene &s) {
             return s.n.instance("U1", s.comp, {s.n.arrow(s.port(0), s.x), s.n.arrow(s.port(1), s.y)});
         },
         "        C U1\n                 (.P(X), .Q(Y));\n", ""},
        {"instance without port map", [](Scene &s) { return s.n.instance("U2", s.comp, {}); },
         "        C U2\n                ;\n", ""},
        {"instance without component", [](Scene &s) {
             // Built without set_component, so the component name is empty and the line starts
             // with the blank before the label. The association has no formal and is dropped,
             // which leaves "()".
             Basic *inst = s.n.statement(stmt_comp_inst, "U3");
             inst->add_port_maps(s.n.arrow(nullptr, s.x));
             return inst;
         },
         "         U3\n                 ();\n", ""},
    };
    for (const Case &c : cases) {
        Scene scene;
        Basic *statement = c.build(scene);
        // Anything reported while the scene was built is discarded, so only the writer's reports
        // are compared.
        reports.take();
        EXPECT_EQ(statementText(statement), c.text) << c.what;
        std::string got = reports.take();
        // Instances set the reporter's line; the others keep it.
        EXPECT_EQ(got, c.reports) << c.what;
    }
}

// A long port map wraps at width 80 one level deeper than the instance.
TEST_F(VerilogTextTest, LongPortMapWraps) {
    // The label is long, yet the five parts of V join in one brace pair and the map fits on its
    // continuation line.
    Scene s;
    Basic *inst = s.n.instance("U_WITH_A_LONG_LABEL", s.comp,
                               {s.n.arrow(s.port(0), s.n.indexed(s.m, {s.n.lit("0")})),
                                s.n.arrow(s.port(1), s.n.indexed(s.m, {s.n.lit("1")})),
                                s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("0")}), s.a),
                                s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("1")}), s.b),
                                s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("2")}), s.x),
                                s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("3")}), s.y),
                                s.n.arrow(s.n.indexed(s.port(2), {s.n.lit("4")}), s.z)});
    EXPECT_EQ(statementText(inst),
              "        C U_WITH_A_LONG_LABEL\n"
              "                 (.P(M[0]), .Q(M[1]), .V({A, B, X, Y, Z}));\n");
}

}  // namespace
