// Attribute and disconnection specifications of whole texts, one table row a
// case: what each specification of the last unit denotes once its region
// closed, the exact reports (each at the specification's own line) and the
// file's error count.
#include <gtest/gtest.h>

#include <string>

#include "ir/fennick.h"
#include "specs_support.h"
#include "units_support.h"

namespace {

// One table row, which becomes one parameterised test. The case's name is both the file name and
// the test name.
struct SpecCase {
    // Passed unchanged as the third argument of units::analyze. The disconnection case uses 0 and
    // the others use 1.
    const char *name;
    int level;
    // A whole source file. Only the last unit it produces is listed, so the entity or package
    // before an architecture only supplies declarations.
    const char *text;
    // The unitListing of the last unit. Names after the colon are what resolution found when the
    // region closed. In function_signature_chooses_the_profile, "[bit return boolean]" picks F@5,
    // "[integer]" with no return type matches F@3 alone, and a plain F lists all three profiles.
    // An empty string means no region of the unit holds a specification at all, as when the
    // attribute Z is undeclared.
    const char *listing;  // specifications of the last unit and its regions
    const char *reports;  // exact reports, unit headers left out
    // Counts errors only, because warnings are not included. others_and_all reports one warning
    // and expects 0, while interface_objects_by_name_only reports a warning and an error and
    // expects 1.
    int errors;
};

// Keeps the lines of the reporter's output that are not unit headers.
std::string reportsOnly(const std::string &all) {
    std::string kept;
    // Splits the text into lines that keep their newline; a final line without a newline is taken
    // whole. For "a\n\tU\nb": the first line is "a\n" (end 2), then "\tU\n" (end 5), then "b"
    // (find gives npos, so end is 6). The result is "a\nb".
    for (size_t at = 0; at < all.size();) {
        size_t end = all.find('\n', at);
        end = end == std::string::npos ? all.size() : end + 1;
        const std::string line = all.substr(at, end - at);
        at = end;
        // rfind starting at position 0 can only match at 0, so this tests whether the line starts
        // with a tab. Lines that do, which are the unit headers, are dropped. Every line has at
        // least one character, because the loop only runs while at is below the size.
        if (line.rfind("\t", 0) != 0)
            kept += line;
    }
    return kept;
}

// An empty fixture: all state comes from the parameter row.
class SpecificationCases : public testing::TestWithParam<SpecCase> {};

// Every case is one file; its line 1 is the first line of `text`.
const SpecCase cases[] = {
    {"named_before_their_declarations", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer;\n"
     "  attribute K of S1, S2 : signal is 1;\n"
     "  attribute K of F : function is 2;\n"
     "  attribute K of U1 : label is 3;\n"
     "  signal S1, S2 : bit;\n"
     "  function F return bit is begin return '0'; end F;\n"
     "begin\n"
     "  U1 : process begin wait; end process U1;\n"
     "end A;\n",
     "[A]\n4 attribute K : S1@7 S2@7\n5 attribute K : F@8\n6 attribute K : U1@10\n", "", 0},
    {"type_class_refuses_a_subtype", 1,
     "package Q is\n"
     "  attribute K : integer;\n"
     "  subtype S is integer range 0 to 3;\n"
     "  type T is range 0 to 3;\n"
     "  attribute K of S : type is 1;\n"
     "  attribute K of T : subtype is 2;\n"
     "  attribute K of S : subtype is 3;\n"
     "end Q;\n",
     "[Q]\n5 attribute K :\n6 attribute K :\n7 attribute K : S@3\n",
     "type_class_refuses_a_subtype.vhd(5): syntactic error: Name `S' must denote entity of "
     "specified class in this declarative region.\n"
     "type_class_refuses_a_subtype.vhd(6): syntactic error: Name `T' must denote entity of "
     "specified class in this declarative region.\n",
     2},
    {"function_signature_chooses_the_profile", 1,
     "package Q is\n"
     "  attribute K : integer;\n"
     "  function F (X : integer) return bit;\n"
     "  function F (X : bit) return bit;\n"
     "  function F (X : bit) return boolean;\n"
     "  attribute K of F [bit return boolean] : function is 1;\n"
     "  attribute K of F [real return bit] : function is 2;\n"
     "  attribute K of F [integer] : function is 3;\n"
     "  attribute K of F [bit, bit return bit] : function is 4;\n"
     "  attribute K of F : function is 5;\n"
     "end Q;\n",
     // A signature without a return type is matched by its parameters alone.
     "[Q]\n6 attribute K : F@5\n7 attribute K :\n8 attribute K : F@3\n9 attribute K :\n"
     "10 attribute K : F@3 F@4 F@5\n",
     "function_signature_chooses_the_profile.vhd(7): syntactic error: Name `F' must denote "
     "entity of specified class in this declarative region.\n"
     "function_signature_chooses_the_profile.vhd(9): syntactic error: Name `F' must denote "
     "entity of specified class in this declarative region.\n",
     2},
    {"procedure_class_and_body_after_declaration", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer;\n"
     "  procedure PR (X : integer);\n"
     "  procedure PR (X : integer) is begin null; end PR;\n"
     "  function FB return bit is begin return '1'; end FB;\n"
     "  attribute K of PR : procedure is 1;\n"
     "  attribute K of FB : function is 2;\n"
     "  attribute K of PR : function is 3;\n"
     "begin\n"
     "end A;\n",
     "[A]\n7 attribute K : PR@4\n8 attribute K : FB@6\n9 attribute K :\n",
     "procedure_class_and_body_after_declaration.vhd(9): syntactic error: Name `PR' must denote "
     "entity of specified class in this declarative region.\n",
     1},
    {"others_and_all", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer; attribute M : integer; attribute N : integer;\n"
     "  attribute M of others : signal is 0;\n"
     "  attribute K of S1 : signal is 1;\n"
     "  attribute K of others : signal is 2;\n"
     "  attribute N of all : signal is 3;\n"
     "  attribute N of all : constant is 4;\n"
     "  signal S1, S2 : bit;\n"
     "  alias S3 : bit is S2;\n"
     "begin\n"
     "end A;\n",
     "[A]\n4 attribute M : S1@9 S2@9 S3@10(alias)\n5 attribute K : S1@9\n"
     "6 attribute K : S2@9 S3@10(alias)\n7 attribute N : S1@9 S2@9 S3@10(alias)\n"
     "8 attribute N :\n",
     "others_and_all.vhd(8): warning: The `All' must denote one or more entities of specified "
     "class in this declarative region.\n",
     0},
    {"others_with_nothing_left", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer;\n"
     "  signal S1 : bit;\n"
     "  attribute K of S1 : signal is 1;\n"
     "  attribute K of others : signal is 2;\n"
     "begin\n"
     "end A;\n",
     "[A]\n5 attribute K : S1@4\n6 attribute K :\n",
     "others_with_nothing_left.vhd(6): syntactic error: The `Others' must denote one or more "
     "entities of specified class in this declarative region.\n",
     1},
    {"attribute_not_declared", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  signal S1 : bit;\n"
     "  attribute Z of S1 : signal is 1;\n"
     "begin\n"
     "end A;\n",
     "", "attribute_not_declared.vhd(4): syntactic error: Use symbol `Z' without attribute "
     "declaration.\n",
     1},
    {"interface_objects_by_name_only", 1,
     "entity E is\n"
     "  generic (G : integer := 0);\n"
     "  port (P : in bit);\n"
     "  attribute K : integer;\n"
     "  attribute K of P : signal is 1;\n"
     "  attribute K of G : constant is 2;\n"
     "  attribute K of all : signal is 3;\n"
     "  attribute K of Q : signal is 4;\n"
     "end E;\n",
     "[E]\n5 attribute K : P@3\n6 attribute K : G@2\n7 attribute K :\n8 attribute K :\n",
     "interface_objects_by_name_only.vhd(7): warning: The `All' must denote one or more "
     "entities of specified class in this declarative region.\n"
     "interface_objects_by_name_only.vhd(8): syntactic error: Name `Q' must denote entity of "
     "specified class in this declarative region.\n",
     1},
    {"labels_of_statements_and_of_the_region_itself", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer;\n"
     "  attribute K of NONE : label is 1;\n"
     "begin\n"
     "  B : block\n"
     "    attribute K of B, P : label is 2;\n"
     "  begin\n"
     "    P : process\n"
     "      attribute K of P : label is 3;\n"
     "    begin\n"
     "      wait;\n"
     "    end process P;\n"
     "  end block B;\n"
     "end A;\n",
     "[A]\n4 attribute K :\n[B]\n7 attribute K : B@7 P@9\n[P]\n10 attribute K : P@9\n",
     "labels_of_statements_and_of_the_region_itself.vhd(4): syntactic error: Name `NONE' must "
     "denote entity of specified class in this declarative region.\n",
     1},
    {"literals_and_units", 1,
     "package Q is\n"
     "  attribute K : integer;\n"
     "  type T is ('a', 'A', X);\n"
     "  type D is range 0 to 9 units U; V = 2 U; end units;\n"
     "  attribute K of 'a' : literal is 1;\n"
     "  attribute K of X [return T] : literal is 2;\n"
     "  attribute K of X [return D] : literal is 3;\n"
     "  attribute K of V : units is 4;\n"
     "  attribute K of all : literal is 5;\n"
     "end Q;\n",
     "[Q]\n5 attribute K : 'a'@3\n6 attribute K : X@3\n7 attribute K :\n8 attribute K : V@4\n"
     "9 attribute K : 'a'@3 'A'@3 X@3\n",
     "literals_and_units.vhd(7): syntactic error: Name `X' must denote entity of specified "
     "class in this declarative region.\n",
     1},
    {"entity_and_architecture_classes", 1,
     "entity E is\n"
     "  attribute K : integer;\n"
     "  attribute K of E : entity is 1;\n"
     "  attribute K of E : architecture is 2;\n"
     "end E;\n",
     "[E]\n3 attribute K : E@1\n4 attribute K :\n",
     "entity_and_architecture_classes.vhd(4): syntactic error: Name `E' must denote entity of "
     "specified class in this declarative region.\n",
     1},
    {"disconnections_of_guarded_signals", 0,
     "package P is\n"
     "  function RES (V : bit_vector) return bit;\n"
     "  subtype RBIT is RES bit;\n"
     "end P;\n"
     "use WORK.P.all;\n"
     "entity E is end E;\n"
     "use WORK.P.all;\n"
     "architecture A of E is\n"
     "  signal R1 : RBIT register;\n"
     "  signal N1 : bit;\n"
     "  disconnect N1 : bit after 1 ns;\n"
     "  disconnect R1, N1 : RBIT after 1 ns;\n"
     "  disconnect others : RBIT after 2 ns;\n"
     "  disconnect NOWHERE : RBIT after 2 ns;\n"
     "begin\n"
     "  B : block\n"
     "    signal R2 : RBIT bus;\n"
     "    disconnect R1 : RBIT after 3 ns;\n"
     "    disconnect all : RBIT after 4 ns;\n"
     "  begin\n"
     "  end block B;\n"
     "  N1 <= UNDECLARED;\n"
     "end A;\n",
     "[A]\n11 disconnect BIT :\n12 disconnect RBIT : R1@9\n13 disconnect RBIT :\n"
     "14 disconnect RBIT :\n[B]\n18 disconnect RBIT :\n19 disconnect RBIT : R2@17\n",
     "disconnections_of_guarded_signals.vhd(18): syntactic error: Name must be a guarded "
     "signal declared in this region.\n"
     "disconnections_of_guarded_signals.vhd(22): syntactic error: Use symbol `UNDECLARED' "
     "without declaration.\n"
     "disconnections_of_guarded_signals.vhd(11): syntactic error: Name must be a guarded "
     "signal declared in this region.\n"
     "disconnections_of_guarded_signals.vhd(12): syntactic error: Name must be a guarded "
     "signal declared in this region.\n"
     "disconnections_of_guarded_signals.vhd(14): syntactic error: Use symbol `NOWHERE' "
     "without declaration.\n",
     5},
    {"unlabelled_statements_are_no_entities", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer;\n"
     "  attribute K of all : label is 1;\n"
     "  signal S : bit;\n"
     "begin\n"
     "  process begin wait; end process;\n"
     "  L : process begin wait; end process;\n"
     "  S <= '1';\n"
     "end A;\n",
     "[A]\n4 attribute K : L@8\n", "", 0},
    {"all_subtypes_are_the_declared_ones", 1,
     "entity E is end E;\n"
     "architecture A of E is\n"
     "  attribute K : integer;\n"
     "  subtype NIBBLE is bit_vector(0 to 3);\n"
     "  signal V : bit_vector(0 to 7);\n"
     "  attribute K of all : subtype is 1;\n"
     "begin\n"
     "end A;\n",
     "[A]\n6 attribute K : NIBBLE@4\n", "", 0},
    {"passes_in_order_attribute_configuration_disconnection", 1,
     "entity LEAF is port (X : in bit); end LEAF;\n"
     "entity TOP is end TOP;\n"
     "architecture A of TOP is\n"
     "  component C port (X : in bit); end component;\n"
     "  disconnect S : bit after 1 ns;\n"
     "  for NOPE : C use entity WORK.LEAF;\n"
     "  for U1 : C use entity WORK.LEAF;\n"
     "  attribute K : integer;\n"
     "  attribute K of NOPE : label is 1;\n"
     "  signal S : bit;\n"
     "begin\n"
     "  U1 : C port map (S);\n"
     "  U2 : C port map (S);\n"
     "end A;\n",
     "[A]\n9 attribute K :\n6 configuration C :\n7 configuration C : U1@12\n"
     "5 disconnect BIT :\n",
     "passes_in_order_attribute_configuration_disconnection.vhd(9): syntactic error: Name "
     "`NOPE' must denote entity of specified class in this declarative region.\n"
     "passes_in_order_attribute_configuration_disconnection.vhd(6): syntactic error: Name "
     "`NOPE' must denote label of component instance in this declarative region.\n"
     "passes_in_order_attribute_configuration_disconnection.vhd(5): syntactic error: Name must "
     "be a guarded signal declared in this region.\n",
     3},
};

}  // namespace

TEST_P(SpecificationCases, DenotedEntitiesAndReports) {
    const SpecCase c = GetParam();
    // The file name is the case name plus ".vhd", which is why each expected report starts with
    // that name.
    const units::Analysis a = units::analyze(std::string(c.name) + ".vhd", c.text, c.level);
    // Stops the test before a.units.back() is called on an empty vector, and shows the reports so
    // the reason the text produced no unit can be seen.
    ASSERT_FALSE(a.units.empty()) << a.reports;
    // Only the last unit is compared, covering its top region and the blocks, processes and
    // subprograms nested in it. In labels_of_statements_and_of_the_region_itself, this gives the
    // [A], [B] and [P] sections.
    EXPECT_EQ(specs::unitListing(a.units.back()), c.listing);
    EXPECT_EQ(reportsOnly(a.reports), c.reports);
    // The reports are attached so that a count mismatch can be read against the actual messages.
    EXPECT_EQ(a.errors, c.errors) << a.reports;
}

// Runs one test per row of cases, in table order.
INSTANTIATE_TEST_SUITE_P(Texts, SpecificationCases, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<SpecCase> &info) {
                             // GoogleTest requires unique parameter names made only of letters,
                             // digits and underscores, so each case name must keep to that form
                             // and be distinct.
                             return std::string(info.param.name);
                         });
