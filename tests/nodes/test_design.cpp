// The design-unit container: node numbering by the factories, the one top
// node per unit and its refusals, names and paths of each unit kind, the
// ownership test, and the literal factory from text to node.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "nodes/declarations.h"
#include "nodes/literals.h"
#include "nodes/specifications.h"
#include "nodes/subprograms.h"
#include "nodes/units.h"
#include "test_nodes_support.h"

namespace {

std::string errorLine(const char *message) { return std::string("line(0): error: ") + message + "\n"; }
// Same form for syntactic errors; it takes a std::string so callers can pass messages built by
// concatenation.
std::string syntacticLine(const std::string &message) {
    return "line(0): syntactic error: " + message + "\n";
}

// factory names the row in failure messages, make calls the factory on the shared Design, object
// is the expected get_object_type, and isClass checks the dynamic class.
struct FactoryRow {
    const char *factory;
    std::function<Basic *(Design &)> make;
    object_type object;
    std::function<bool(Basic *)> isClass;
};

// dynamic_cast is non-null when the node's dynamic type is T or derives from it, so
// isA<abstract_literal> accepts any class derived from it.
template <class T>
std::function<bool(Basic *)> isA() {
    return [](Basic *node) { return dynamic_cast<T *>(node) != nullptr; };
}

}  // namespace

// Every non-dispatching factory and every subprogram kind, made one after
// the other in one unit: class, object kind, line, id equal to the position,
// and the table answering the node by id.
TEST(Design, EveryFactoryNumbersItsNodeByPosition) {
    const std::vector<FactoryRow> rows = {
        {"create_context", [](Design &d) { return d.create_context(10); }, obj_context, isA<Context>()},
        {"create_entity", [](Design &d) { return d.create_entity(11, "e"); }, obj_entity, isA<Entity>()},
        {"create_alias", [](Design &d) { return d.create_alias(12, "a"); }, obj_alias, isA<Alias>()},
        {"create_attribute", [](Design &d) { return d.create_attribute(13, "a"); }, obj_attribute,
         isA<Attribute>()},
        {"create_attr_spec", [](Design &d) { return d.create_attr_spec(14); }, obj_attr_spec,
         isA<Attr_spec>()},
        {"create_block_conf", [](Design &d) { return d.create_block_conf(15); }, obj_block_conf,
         isA<Block_conf>()},
        {"create_comment", [](Design &d) { return d.create_comment(16, "--HOX"); }, obj_comment,
         isA<Comment>()},
        {"create_component", [](Design &d) { return d.create_component(17, "c"); }, obj_component,
         isA<Component>()},
        {"create_comp_conf", [](Design &d) { return d.create_comp_conf(18); }, obj_comp_conf,
         isA<Comp_conf>()},
        {"create_conf_spec", [](Design &d) { return d.create_conf_spec(19); }, obj_conf_spec,
         isA<Conf_spec>()},
        {"create_constant", [](Design &d) { return d.create_constant(20, "k", mode_null); },
         obj_constant, isA<Constant>()},
        {"create_disc_spec", [](Design &d) { return d.create_disc_spec(21); }, obj_disc_spec,
         isA<Disc_spec>()},
        {"create_file", [](Design &d) { return d.create_file(22, "f", mode_in); }, obj_file, isA<File>()},
        {"create_literal", [](Design &d) { return d.create_literal(23, "12"); }, obj_literal,
         isA<abstract_literal>()},
        {"create_signal", [](Design &d) { return d.create_signal(24, "s", mode_out, sig_null); },
         obj_signal, isA<Signal>()},
        {"create_subprogram 1", [](Design &d) { return d.create_subprogram(25, sub_procedure, "p"); },
         obj_subprogram, isA<procedure>()},
        {"create_subprogram 2", [](Design &d) { return d.create_subprogram(26, sub_proc_body, "p"); },
         obj_subprogram, isA<proc_body>()},
        {"create_subprogram 3", [](Design &d) { return d.create_subprogram(27, sub_function, "f"); },
         obj_subprogram, isA<function>()},
        {"create_subprogram 4", [](Design &d) { return d.create_subprogram(28, sub_func_body, "f"); },
         obj_subprogram, isA<func_body>()},
        {"create_use", [](Design &d) { return d.create_use(29); }, obj_use, isA<Use>()},
        {"create_variable", [](Design &d) { return d.create_variable(30, "v", mode_null); },
         obj_variable, isA<Variable>()},
        {"create_group_templ", [](Design &d) { return d.create_group_templ(31, "t", "signal"); },
         obj_group_temp, isA<Group_templ>()},
        {"create_group", [](Design &d) { return d.create_group(32, "g"); }, obj_group, isA<Group>()},
    };
    // A single Design for every row, so the ids keep climbing across different factories.
    Design d;
    Reports reports;
    std::vector<Basic *> made;
    for (const FactoryRow &r : rows) {
        Basic *node = r.make(d);
        ASSERT_NE(node, nullptr) << r.factory;
        EXPECT_TRUE(r.isClass(node)) << r.factory;
        EXPECT_EQ(node->get_object_type(), r.object) << r.factory;
        // The id equals the number of nodes made before: the context gets 0 and the group, the
        // 23rd row, gets 22.
        EXPECT_EQ(node->get_id_number(), int(made.size())) << r.factory;
        EXPECT_EQ(node->get_line_number(), int(made.size()) + 10) << r.factory;
        made.push_back(node);
    }
    EXPECT_EQ(reports.take(), "");
    // The count equals the number of nodes made, 23 here, with no gaps left by any factory.
    EXPECT_EQ(d.get_count(), int(rows.size()));
    for (std::size_t i = 0; i < made.size(); ++i) {
        // data(id) answers the very node the factory returned under that id.
        EXPECT_EQ(d.data(int(i)), made[i]) << rows[i].factory;
        EXPECT_EQ(d.owns(made[i]), 1) << rows[i].factory;
    }
    // Ids below 0, or at or above the count, answer nullptr rather than reading outside the table.
    EXPECT_EQ(d.data(-1), nullptr);
    EXPECT_EQ(d.data(int(rows.size())), nullptr);
    // The entity is the second row, so made[1] is the top node; none of the other factories
    // replaced it.
    EXPECT_EQ(d.get_top(), made[1]);
}

// A unit takes one top node: every later unit factory is refused with its
// own message, makes no node and uses no id, and the unit stays as it was.
TEST(Design, UnitFactoriesRefuseASecondTopNode) {
    using Make = std::function<Basic *(Design &)>;
    // A unit factory, the object kind its top node gives the unit, and the message it reports when
    // the unit already has a top node.
    struct Row {
        const char *factory;
        Make make;
        object_type kind;
        const char *message;
    };
    const std::vector<Row> rows = {
        {"create_entity", [](Design &d) { return d.create_entity(1, "E"); }, obj_entity,
         "Illegal entity."},
        {"create_arch_body", [](Design &d) { return d.create_arch_body(1, "A"); }, obj_arch_body,
         "Illegal architecture body."},
        {"create_package", [](Design &d) { return d.create_package(1, "P"); }, obj_package,
         "Illegal package."},
        {"create_pack_body", [](Design &d) { return d.create_pack_body(1, "P"); }, obj_pack_body,
         "Illegal package body."},
        {"create_configuration", [](Design &d) { return d.create_configuration(1, "C"); },
         obj_configuration, "Illegal configuration."},
    };
    Reports reports;
    // Each first factory gets a fresh Design. A comment at id 0 comes first, so the top node gets
    // id 1.
    for (const Row &first : rows) {
        Design d;
        d.create_comment(1, "--");
        Basic *top = first.make(d);
        ASSERT_NE(top, nullptr) << first.factory;
        EXPECT_EQ(d.get_top(), top);
        EXPECT_EQ(top->get_id_number(), 1);
        // The names are saved before the refusals so the check afterwards can show the refusals
        // left them untouched.
        const std::string pname = d.get_pname(), sname = d.get_sname(0);
        for (const Row &second : rows) {
            // Every second factory is refused, including the same one as first, and each reports
            // its own single message; take drains it so the next check sees one line only.
            EXPECT_EQ(second.make(d), nullptr) << first.factory << " then " << second.factory;
            EXPECT_EQ(reports.take(), errorLine(second.message)) << second.factory;
        }
        EXPECT_EQ(d.get_top(), top);
        EXPECT_EQ(d.get_type(), first.kind) << first.factory;
        // The count is 2, the comment and the top node, so none of the five refusals added a node.
        EXPECT_EQ(d.get_count(), 2);
        EXPECT_EQ(d.get_pname(), pname);
        EXPECT_EQ(d.get_sname(0), sname);
        // The unit kind is still the first one's: set_pname works only on
        // architecture bodies and set_sname only on entities and configurations.
        d.set_pname("X");
        d.set_sname("Y");
        // After create_entity, for example, set_pname("X") is ignored and the name stays the saved
        // one; only an architecture body takes it.
        EXPECT_EQ(std::string(d.get_pname()) == "X", first.kind == obj_arch_body) << first.factory;
        EXPECT_EQ(std::string(d.get_sname(0)) == "Y",
                  first.kind == obj_entity || first.kind == obj_configuration)
            << first.factory;
        // The next node gets the id the refused ones would have had.
        EXPECT_EQ(d.create_use(1)->get_id_number(), 2);
    }
    // Every refusal report was drained inside the loop, so nothing is left over.
    EXPECT_EQ(reports.take(), "");
}

TEST(Design, SubprogramKindOutOfRangeIsRefused) {
    Design d;
    Reports reports;
    // None of these four kind values is accepted: each reports the same error and returns nullptr.
    for (int k : {0, 5, -1, 100}) {
        EXPECT_EQ(d.create_subprogram(1, subprog_kind(k), "s"), nullptr) << k;
        EXPECT_EQ(reports.take(), errorLine("Unknown subprogram kind.")) << k;
    }
    // The refused kinds leave no node and use no id, so the first valid subprogram still gets id
    // 0.
    EXPECT_EQ(d.get_count(), 0);
    EXPECT_EQ(d.create_subprogram(1, sub_function, "f")->get_id_number(), 0);
}

// Which name each unit factory stores, and how the file-name form of the
// secondary name leaves out an entity's and a configuration's.
TEST(Design, UnitNamesFollowTheUnitKind) {
    Reports reports;
    {
        Design d;
        // A fresh unit answers empty strings, not nullptr, for its names and paths, 0 for spec and
        // nullptr for the top node.
        EXPECT_STREQ(d.get_pname(), "");
        EXPECT_STREQ(d.get_sname(0), "");
        EXPECT_STREQ(d.get_path(), "");
        EXPECT_STREQ(d.get_spath(), "");
        EXPECT_EQ(d.get_spec(), 0);
        EXPECT_EQ(d.get_top(), nullptr);
        EXPECT_EQ(d.get_count(), 0);
    }
    const char *name = "counter";
    {
        Design d;
        Basic *e = d.create_entity(1, name);
        // Pointer equality: the unit keeps the given pointer, not a copy of the text.
        EXPECT_EQ(d.get_pname(), name);
        EXPECT_EQ(d.get_pname(), e->get_name());  // one text for unit and node
        const char *arch = "rtl";
        d.set_sname(arch);
        EXPECT_EQ(d.get_sname(0), arch);
        // The file-name form (argument 1) of the secondary name is empty for an entity.
        EXPECT_STREQ(d.get_sname(1), "");
        // An entity's primary name cannot be replaced; the call is ignored.
        d.set_pname("other");
        EXPECT_EQ(d.get_pname(), name);
    }
    {
        Design d;
        const char *arch = "rtl";
        // An architecture body's name becomes the secondary name, and the file-name form answers
        // the node's own name.
        Basic *a = d.create_arch_body(1, arch);
        EXPECT_EQ(d.get_sname(0), arch);
        EXPECT_EQ(d.get_sname(1), a->get_name());
        EXPECT_STREQ(d.get_pname(), "");
        // Only on an architecture body does set_pname store a primary name, while set_sname leaves
        // the arch name as it was.
        d.set_pname(name);
        EXPECT_EQ(d.get_pname(), name);
        d.set_sname("x");
        EXPECT_EQ(d.get_sname(0), arch);
    }
    {
        Design d;
        d.create_package(1, name);
        EXPECT_EQ(d.get_pname(), name);
        EXPECT_STREQ(d.get_sname(1), "");
    }
    {
        Design d;
        // A package body stores its name as the primary name and in both forms of the secondary
        // name.
        d.create_pack_body(1, name);
        EXPECT_EQ(d.get_pname(), name);
        EXPECT_EQ(d.get_sname(0), name);
        EXPECT_EQ(d.get_sname(1), name);
    }
    {
        Design d;
        d.create_configuration(1, name);
        EXPECT_EQ(d.get_pname(), name);
        // A configuration accepts a secondary name, but its file-name form stays empty, as for an
        // entity.
        d.set_sname("ent");
        EXPECT_STREQ(d.get_sname(0), "ent");
        EXPECT_STREQ(d.get_sname(1), "");
    }
    {
        // A null name is stored as given; the library refuses such a unit.
        Design d;
        // A null name passes straight through as the primary name, with no report.
        d.create_entity(1, nullptr);
        EXPECT_EQ(d.get_pname(), nullptr);
    }
    {
        Design d;
        // The paths are kept by pointer and spec as given; none of these depend on the unit kind.
        const char *path = "/lib/work/COUNTER.if", *spath = "counter.vhd";
        d.set_path(path);
        d.set_spath(spath);
        d.set_spec(3);
        EXPECT_EQ(d.get_path(), path);
        EXPECT_EQ(d.get_spath(), spath);
        EXPECT_EQ(d.get_spec(), 3);
    }
    EXPECT_EQ(reports.take(), "");
}

// A node belongs to the unit whose table holds that very node at its id:
// not to another unit with a node of the same id, nor by id alone.
TEST(Design, OwnsComparesTheNodeAtItsId) {
    // Two units, each making a signal at id 0, so the ids collide across units.
    Design a, b;
    Reports reports;
    Basic *x = a.create_signal(1, "x", mode_null, sig_null);
    Basic *y = b.create_signal(1, "y", mode_null, sig_null);
    // Equal ids make the point that owns compares the stored node, not just the id.
    ASSERT_EQ(x->get_id_number(), y->get_id_number());
    EXPECT_EQ(a.owns(x), 1);
    EXPECT_EQ(a.owns(y), 0);
    EXPECT_EQ(b.owns(x), 0);
    EXPECT_EQ(b.owns(y), 1);
    // Ids beyond the table, negative ids and nodes made outside any unit.
    Basic *z = b.create_signal(1, "z", mode_null, sig_null);
    EXPECT_EQ(a.owns(z), 0);
    // loose has a negative id. early has id 0 like x but is not the node stored there, so a owns
    // neither.
    Signal loose(-4, 1, "loose", mode_null, sig_null);
    Signal early(0, 1, "early", mode_null, sig_null);
    EXPECT_EQ(a.owns(&loose), 0);
    EXPECT_EQ(a.owns(&early), 0);
    EXPECT_EQ(a.owns(nullptr), 0);
    // delete_object answers like owns and frees nothing.
    EXPECT_EQ(a.delete_object(x), 1);
    EXPECT_EQ(a.delete_object(y), 0);
    EXPECT_EQ(a.delete_object(nullptr), 0);
    EXPECT_EQ(a.data(0), x);
    EXPECT_STREQ(x->get_name(), "x");
    EXPECT_EQ(reports.take(), "");
}

// ---------------------------------------------------------------------------
// Literals

namespace {

// value is checked for integer and float literals, string for string and bit-string literals; a
// nullptr string selects the abstract-literal checks.
struct LiteralRow {
    const char *text;
    literal_kind kind;
    double value;         // integer and float literals
    const char *string;   // string and bit-string literals
};

}  // namespace

// Text to node: the class and kind, the text kept by pointer, the value.
TEST(DesignLiterals, TextGivesKindAndValue) {
    // Worked values: 2#1010#E2 is 10 × 2² = 40; 16#F.8#E1 is 15.5 × 16 = 248; in 16#E# the E is a
    // digit, giving 14; 1E3 stays an integer. Bit strings expand each hex digit to 4 bits and each
    // octal digit to 3, dropping underscores. The doubled quote in "a""b" is kept as written.
    const LiteralRow rows[] = {
        {"1_000", lit_integer, 1000.0, nullptr},
        {"0", lit_integer, 0.0, nullptr},
        {"16#FF#", lit_integer, 255.0, nullptr},
        {"16#ff#", lit_integer, 255.0, nullptr},
        {"2#1010#E2", lit_integer, 40.0, nullptr},
        {"16#E#", lit_integer, 14.0, nullptr},
        {"1E3", lit_integer, 1000.0, nullptr},
        {"16#F.8#E1", lit_float, 248.0, nullptr},
        {"1.5E3", lit_float, 1500.0, nullptr},
        {"1.0E-3", lit_float, 0.001, nullptr},
        {"3.14159_26535_89793", lit_float, 3.14159265358979, nullptr},
        {"2147483648", lit_integer, 2147483648.0, nullptr},
        {"\"\"", lit_string, 0, ""},
        {"\"abc\"", lit_string, 0, "abc"},
        {"\"a\"\"b\"", lit_string, 0, "a\"\"b"},
        {"X\"F_0\"", lit_bit_string, 0, "11110000"},
        {"O\"7\"", lit_bit_string, 0, "111"},
        {"B\"\"", lit_bit_string, 0, ""},
        {"x\"0a\"", lit_bit_string, 0, "00001010"},
        {"X\"123456789\"", lit_bit_string, 0, "000100100011010001010110011110001001"},
    };
    Design d;
    Reports reports;
    int id = 0;
    for (const LiteralRow &r : rows) {
        Basic *node = d.create_literal(5, r.text);
        ASSERT_NE(node, nullptr) << r.text;
        EXPECT_EQ(node->get_id_number(), id++) << r.text;
        EXPECT_EQ(node->get_object_type(), obj_literal) << r.text;
        EXPECT_EQ(node->get_literal_kind(), r.kind) << r.text;
        // Pointer comparison: the node keeps the text it was given, not a copy.
        EXPECT_EQ(node->get_string(), r.text) << r.text;
        if (r.string) {
            EXPECT_NE(dynamic_cast<string_literal *>(node), nullptr) << r.text;
            EXPECT_STREQ(node->get_string_value(), r.string) << r.text;
        } else {
            EXPECT_NE(dynamic_cast<abstract_literal *>(node), nullptr) << r.text;
            // The tolerance is relative, so the zero row needs an exact 0.0.
            EXPECT_NEAR(node->get_abstract_value(), r.value, std::fabs(r.value) * 1e-15) << r.text;
        }
    }
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(d.get_count(), id);
}

TEST(DesignLiterals, NullOrEmptyTextIsTheLiteralNull) {
    Design d;
    Reports reports;
    // Both a null text and an empty text produce a null literal whose text is "null".
    for (const char *text : {static_cast<const char *>(nullptr), ""}) {
        Basic *node = d.create_literal(2, text);
        ASSERT_NE(node, nullptr);
        EXPECT_NE(dynamic_cast<null_literal *>(node), nullptr);
        EXPECT_EQ(node->get_literal_kind(), lit_null);
        EXPECT_STREQ(node->get_string(), "null");
        EXPECT_EQ(node->get_object_type(), obj_literal);
    }
    // Each null literal took an id, so the count is 2.
    EXPECT_EQ(d.get_count(), 2);
    EXPECT_EQ(reports.take(), "");
}

// Malformed literals: the report, its status, and no node and no id used.
TEST(DesignLiterals, MalformedTextIsReportedAndMakesNoNode) {
    struct Row {
        const char *text;
        std::string report;
    };
    const Row rows[] = {
        {"B\"102\"", errorLine("Illegal bit string literal `B\"102\"'.")},
        {"O\"8\"", errorLine("Illegal bit string literal `O\"8\"'.")},
        {"X\"G\"", errorLine("Illegal bit string literal `X\"G\"'.")},
        {"17#1#", syntacticLine("Illegal base of abstract literal `17#1#'.")},
        {"1#0#", syntacticLine("Illegal base of abstract literal `1#0#'.")},
        {"17#Z#", syntacticLine("Illegal base of abstract literal `17#Z#'.")},
        {"1E-3", syntacticLine("Illegal exponent of integer literal `1E-3'.")},
        {"2#102#", syntacticLine("Illegal mantissa of abstract literal `2#102#'.")},
        {"8#1.9#", syntacticLine("Illegal mantissa of float literal `8#1.9#'.")},
        {"8#9.9#", syntacticLine("Illegal mantissa of float literal `8#9.9#'.")},
    };
    Design d;
    Reports reports;
    // The comment takes id 0, so if a refused literal consumed an id the count would rise above 1.
    d.create_comment(1, "--");
    for (const Row &r : rows) {
        // A digit outside the bit-string base is a plain error. A base such as 17 or 1, a negative
        // exponent on an integer, and digits outside the base in the mantissa are syntactic
        // errors; 17#Z# reports its base.
        EXPECT_EQ(d.create_literal(1, r.text), nullptr) << r.text;
        EXPECT_EQ(reports.take(), r.report) << r.text;
        EXPECT_EQ(d.get_count(), 1) << r.text;
    }
    // The next good literal gets id 1, right after the comment, so the ten refusals consumed no
    // ids.
    EXPECT_EQ(d.create_literal(1, "7")->get_id_number(), 1);
}

// Texts that used to be unsafe: a huge exponent, a long digit string, a long
// bit string and a lone quote all answer at once and stay in bounds.
TEST(DesignLiterals, ExtremeTextsStayInBounds) {
    Design d;
    Reports reports;
    // An exponent far beyond the range of double gives infinity rather than a report.
    Basic *huge = d.create_literal(1, "1.0E999999999");
    ASSERT_NE(huge, nullptr);
    EXPECT_TRUE(std::isinf(huge->get_abstract_value()));
    // A large negative exponent underflows to exactly 0.0.
    Basic *tiny = d.create_literal(1, "1.0E-999999999");
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->get_abstract_value(), 0.0);

    // Three hundred sevens equal 7/9 × (10³⁰⁰ − 1), so 7/9 × 10³⁰⁰ matches within a relative
    // 1e-12.
    const std::string digits(300, '7');
    Basic *longInt = d.create_literal(1, intern(digits));
    ASSERT_NE(longInt, nullptr);
    const double expected = 7.0 / 9.0 * std::pow(10.0, 300);
    EXPECT_NEAR(longInt->get_abstract_value(), expected, expected * 1e-12);

    // 300 hex digits at 4 bits each expand to 1200 bits.
    const std::string bits = "X\"" + std::string(300, 'F') + "\"";
    Basic *longBits = d.create_literal(1, intern(bits));
    ASSERT_NE(longBits, nullptr);
    EXPECT_EQ(std::strlen(longBits->get_string_value()), 1200u);

    // A lone quote is accepted as a string literal with an empty value, and no report is raised.
    Basic *quote = d.create_literal(1, "\"");
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(quote->get_literal_kind(), lit_string);
    EXPECT_STREQ(quote->get_string_value(), "");
    EXPECT_EQ(reports.take(), "");
}
