// The grammar seen through its actions: whole VHDL texts are parsed with the
// actions that build nothing, traced, so each test sees which actions ran, in
// which order, with which arguments and line anchors; and the parser engine:
// results, messages, error recovery, stack growth and its limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ir/globals.h"
#include "null_actions.h"
#include "parse_state.h"
#include "syntax_driver.h"

namespace {

// Everything one parse leaves behind that the tests check, gathered by parse() before it resets
// the shared hooks.
struct Parsed {
    std::string trace;    // one line per traced action call
    std::string stderr_;  // what was printed on standard error
    int result;           // yyparse's answer
    int errors;           // errors counted
    int openRegions;      // regions opened by actions and not closed
    int anchorsLeft;      // line anchors nobody popped (depth after less depth before)
};

// Parses `text` from a temporary file under the given level and returns what it observed. The
// trace is built only when `traced` is set, which keeps very deep inputs from making huge traces.
// On return the trace, the refused action and the level are reset, so none of them leaks into the
// next parse. If an action throws, none of that runs and the caller must undo it.
Parsed parse(const std::string &text, int level = 0, bool traced = true) {
    set_language_level(level);
    // Depth before the parse; anchorsLeft is the difference, so anchors left by earlier code do
    // not count against this text.
    const int anchorsBefore = anchLines.depth();
    // A target left by an earlier parse or test must not reach the actions of this one.
    curTarget = nullptr;
    std::string trace;
    // A null sink turns tracing off.
    null_actions::trace_to(traced ? &trace : nullptr);
    // The file is closed by the unique_ptr even when the parse leaves by an exception.
    std::unique_ptr<FILE, int (*)(FILE *)> in(std::tmpfile(), std::fclose);
    std::fwrite(text.data(), 1, text.size(), in.get());
    // The text was just written, so the position is at its end; the parser must read from the
    // start.
    std::rewind(in.get());
    // This capture is not ended if parse_stream throws; ActionsMayLeaveTheParser ends it itself.
    testing::internal::CaptureStderr();
    ParseOutcome outcome = parse_stream(in.get(), "t.vhd");
    std::string err = testing::internal::GetCapturedStderr();
    // Read while the null actions still hold this parse's state, before the hooks below are
    // cleared.
    Parsed run{trace, err, outcome.result, outcome.errors, null_actions::open_regions(),
               anchLines.depth() - anchorsBefore};
    null_actions::trace_to(nullptr);
    // Clears a refusal set for this parse, so each refusal holds for one parse only;
    // UnresolvedConfigurationItems sets it again before each parse that needs it.
    null_actions::refuse(nullptr);
    // Level 0 is restored, so a test that passes no level always parses as VHDL-87.
    set_language_level(0);
    return run;
}

// The trace without the lines of the design units that frame a test text.
std::string body(const std::string &trace) {
    // Prefixes of the trace lines that the framing of inArchitecture, inPackage, inPackageBody and
    // inProcess produces. Only the empty context_clause is framing, so a context that names
    // libraries stays in the body. "process_statement(frame" catches only the process labelled
    // frame that inProcess adds.
    static const char *const framing[] = {
        "context_clause([])",        "design_file(",
        "entity_declaration(",       "entity_declaration_suffix(",
        "architecture_body(",        "architecture_body_suffix(",
        "package_declaration(",      "package_declaration_suffix(",
        "package_body(",             "package_body_suffix(",
        "process_statement(frame",   "process_statement_suffix(frame)",
    };
    std::string out;
    size_t start = 0;
    // Splits the trace at each newline and keeps each line, with a newline added back, unless it
    // starts with a framing prefix.
    while (start < trace.size()) {
        size_t end = trace.find('\n', start);
        std::string line = trace.substr(start, end - start);
        start = end + 1;
        bool framed = false;
        for (const char *f : framing)
            framed = framed || line.compare(0, std::string(f).size(), f) == 0;
        if (!framed)
            out += line + "\n";
    }
    return out;
}

// Framing texts; the test text starts on line 3.
std::string inArchitecture(const std::string &statements, const std::string &declarations = "") {
    if (declarations.empty())
        return "entity e is end;\narchitecture a of e is begin\n" + statements + "end;\n";
    return "entity e is end;\narchitecture a of e is\n" + declarations + "begin\n" + statements +
           "end;\n";
}
std::string inPackage(const std::string &declarations) {
    return "\npackage p is\n" + declarations + "end;\n";
}
std::string inPackageBody(const std::string &declarations) {
    return "\npackage body p is\n" + declarations + "end;\n";
}
std::string inProcess(const std::string &statements) {
    return "entity e is end;\narchitecture a of e is begin frame : process begin\n" + statements +
           "end process frame; end;\n";
}

// One table row: a name for SCOPED_TRACE, the language level, the whole text, and the expected
// trace once framing is removed.
struct Case {
    const char *name;
    int level;
    std::string text;
    std::string trace;  // body of the trace
};

// A clean parse: accepted, no errors, nothing printed, every region its actions opened closed
// again, and every line anchor popped.
void expectClean(const Parsed &run) {
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.stderr_, "");
    EXPECT_EQ(run.openRegions, 0);
    EXPECT_EQ(run.anchorsLeft, 0);
}

// Each row is parsed at its own level, and its name is attached to any failure it causes.
void checkCases(const Case *cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].name);
        Parsed run = parse(cases[i].text, cases[i].level);
        expectClean(run);
        EXPECT_EQ(body(run.trace), cases[i].trace);
    }
}

}  // namespace

// Design units: the actions that open and close them, in order, with their names.
TEST(GrammarUnits, OpeningAndClosingActions) {
    // The whole trace is compared, framing included. Each unit opens with context_clause([]), then
    // one for its library clause. A suffix gets the name repeated after "end", or null. A library
    // prefix such as lib.e reaches the action as its own argument. A configuration's block
    // specification closes its region with pop_region.
    Parsed run = parse(
        "library ieee, work;\n"
        "use ieee.std_logic_1164.all, work.p.'a', lib.all.\"+\";\n"
        "entity e is end e;\n"
        "architecture a of e is begin end a;\n"
        "architecture b of lib.e is begin end;\n"
        "package p is end p;\n"
        "package body p is end;\n"
        "configuration c of e is for a end for; end c;\n"
        "configuration d of lib.e is for a end for; end;\n");
    expectClean(run);
    EXPECT_EQ(run.trace,
              "context_clause([])\n"
              "context_clause([ieee@1, work@1])\n"
              "use_clause_name(ieee, std_logic_1164, null)\n"
              "use_clause_name(work, p, 'a')\n"
              "use_clause_name(lib, null, \"+\")\n"
              "entity_declaration(context, e)\n"
              "entity_declaration_suffix(e)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "architecture_body(context, a, null, e)\n"
              "architecture_body_suffix(a)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "architecture_body(context, b, lib, e)\n"
              "architecture_body_suffix(null)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "package_declaration(context, p)\n"
              "package_declaration_suffix(p)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "package_body(context, p)\n"
              "package_body_suffix(null)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "configuration_declaration(context, c, null, e)\n"
              "block_specification(a, null)\n"
              "pop_region()\n"
              "configuration_declaration_suffix(c)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "configuration_declaration(context, d, lib, e)\n"
              "block_specification(a, null)\n"
              "pop_region()\n"
              "configuration_declaration_suffix(null)\n"
              "design_file(context)\n");
}

// The library clause belongs only to the entity; the architecture that follows starts again with
// an empty context.
TEST(GrammarUnits, EveryUnitStartsAFreshContext) {
    Parsed run = parse("library l;\nentity e is end;\narchitecture a of e is begin end;\n");
    expectClean(run);
    EXPECT_EQ(run.trace,
              "context_clause([])\n"
              "context_clause([l@1])\n"
              "entity_declaration(context, e)\n"
              "entity_declaration_suffix(null)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "architecture_body(context, a, null, e)\n"
              "architecture_body_suffix(null)\n"
              "design_file(context)\n");
}

// An entity header and statement part. The call "check(a)" and the labelled "l : check" both reach
// proc_call_or_comp_inst as concurrent calls with flag 0, each followed by pop_region. The
// assertion and the process carry the anchors of their own lines, 6 and 9.
TEST(GrammarUnits, EntityHeaderAndStatementPart) {
    Parsed run = parse("entity e is\n"
                       "  generic (n : integer := 4; constant m : in natural);\n"
                       "  port (a, b : in bit; signal y : out bit bus := '0'; z : inout bit);\n"
                       "  constant k : integer := n;\n"
                       "begin\n"
                       "  assert a = b report \"differ\" severity note;\n"
                       "  check(a);\n"
                       "  l : check;\n"
                       "  process begin wait; end process;\n"
                       "end e;\n");
    expectClean(run);
    EXPECT_EQ(body(run.trace),
              "interface_constant_declaration([n@2], in, [null, integer, null], 4)\n"
              "interface_constant_declaration([m@2], in, [null, natural, null], null)\n"
              "interface_signal_declaration([a@3, b@3], in, [null, bit, null], null, null)\n"
              "interface_signal_declaration([y@3], out, [null, bit, null], bus, '0')\n"
              "interface_signal_declaration([z@3], inout, [null, bit, null], null, null)\n"
              "constant_declaration([k@4], null, [null, integer, null], n)\n"
              "concurrent_assertion_statement(null, (a = b), \"differ\", note) @6\n"
              "proc_call_or_comp_inst(null, check(a), conc_proc_call, 0)\n"
              "pop_region()\n"
              "proc_call_or_comp_inst(l, check, conc_proc_call, 0)\n"
              "pop_region()\n"
              "process_statement(null, []) @9\n"
              "wait_statement(null, [], null, null) @9\n"
              "process_statement_suffix(null)\n");
}

TEST(GrammarDeclarations, ObjectsTypesAndSubprograms) {
    // Among the rows: "signal a,\n b" gives a@3 and b@4, since each identifier anchors its own
    // line. The return type comes first in a signature, with null when none is given. An impure
    // function has its line negated (@-4). A list of several identifiers is repeated once for each
    // identifier in records and parameters. A file without a mode gets mode invalid.
    const Case cases[] = {
        {"constant list", 0, inPackage("constant a, b : integer := 0;\n"),
         "constant_declaration([a@3, b@3], null, [null, integer, null], 0)\n"},
        {"each identifier anchors its own line", 0, inPackage("signal a,\n  b : bit;\n"),
         "signal_declaration([a@3, b@4], null, [null, bit, null], null, null)\n"},
        {"signal kinds", 0,
         inPackage("signal s : bit register;\nsignal t : bit bus := '0';\n"
                   "signal v : resolved integer range 0 to 7;\n"),
         "signal_declaration([s@3], null, [null, bit, null], register, null)\n"
         "signal_declaration([t@4], null, [null, bit, null], bus, '0')\n"
         "signal_declaration([v@5], null, [resolved, integer, 0 to 7], null, null)\n"},
        {"shared variable (VHDL-93)", 1, inPackage("shared variable v : integer := 1;\n"),
         "variable_declaration([v@3], [null, integer, null], 1)\n"},
        {"file declarations", 1,
         inPackage("file f : text is \"in.txt\";\nfile g : text is out \"o\";\nfile h : text;\n"
                   "file k : text open read_mode is \"x\";\n"),
         "file_declaration([f@3], [null, text, null], in, \"in.txt\", null)\n"
         "file_declaration([g@4], [null, text, null], out, \"o\", null)\n"
         "file_declaration([h@5], [null, text, null], invalid, null, null)\n"
         "file_declaration([k@6], [null, text, null], invalid, \"x\", read_mode)\n"},
        {"aliases", 0, inPackage("alias a : bit is b;\nalias c is d.e;\n"),
         "alias_declaration(a, [null, bit, null], b, [])\n"
         "alias_declaration(c, null, d.e, [])\n"},
        {"alias signatures put the return type first (VHDL-93)", 1,
         inPackage("alias f2 is f [integer, bit return bit];\nalias \"+\" is g [return bit];\n"
                   "alias h2 : t is h [integer];\n"),
         "alias_declaration(f2, null, f, [bit, integer, bit])\n"
         "alias_declaration(\"+\", null, g, [bit])\n"
         "alias_declaration(h2, [null, t, null], h, [null, integer])\n"},
        {"attributes", 0,
         inPackage("attribute a : integer;\nattribute a of others : signal is 1;\n"
                   "attribute a of x, 'c', \"and\" : label is 2;\nattribute a of all : entity is 3;\n"),
         "attribute_declaration(a, integer)\n"
         "attribute_specification(a, [Others], Signal, 1)\n"
         "attribute_specification(a, [x, 'c', \"and\"], Statement, 2)\n"
         "attribute_specification(a, [All], Entity, 3)\n"},
        {"entity classes", 1,
         inPackage("attribute a of x : architecture is 1;\nattribute a of x : configuration is 1;\n"
                   "attribute a of x : procedure is 1;\nattribute a of x : function is 1;\n"
                   "attribute a of x : package is 1;\nattribute a of x : type is 1;\n"
                   "attribute a of x : subtype is 1;\nattribute a of x : constant is 1;\n"
                   "attribute a of x : variable is 1;\nattribute a of x : component is 1;\n"
                   "attribute a of x : literal is 1;\nattribute a of x : units is 1;\n"
                   "attribute a of x : group is 1;\nattribute a of x : file is 1;\n"
                   "attribute a of f [integer return bit] : function is 1;\n"),
         "attribute_specification(a, [x], Arch_body, 1)\n"
         "attribute_specification(a, [x], Configuration, 1)\n"
         "attribute_specification(a, [x], Procedure, 1)\n"
         "attribute_specification(a, [x], Function, 1)\n"
         "attribute_specification(a, [x], Package, 1)\n"
         "attribute_specification(a, [x], Type, 1)\n"
         "attribute_specification(a, [x], Subtype, 1)\n"
         "attribute_specification(a, [x], Constant, 1)\n"
         "attribute_specification(a, [x], Variable, 1)\n"
         "attribute_specification(a, [x], Component, 1)\n"
         "attribute_specification(a, [x], Literal, 1)\n"
         "attribute_specification(a, [x], Units, 1)\n"
         "attribute_specification(a, [x], Group, 1)\n"
         "attribute_specification(a, [x], File, 1)\n"
         "attribute_specification(a, [f[bit, integer]], Function, 1)\n"},
        {"component", 0,
         inPackage("component c\n  generic (n : integer := 4);\n"
                   "  port (x : in bit; y : out bit bus);\nend component;\n"),
         "component_declaration(c)\n"
         "interface_constant_declaration([n@4], in, [null, integer, null], 4)\n"
         "interface_signal_declaration([x@5], in, [null, bit, null], null, null)\n"
         "interface_signal_declaration([y@5], out, [null, bit, null], bus, null)\n"
         "pop_region()\n"},
        {"types", 0,
         inPackage("subtype s is integer range 0 to 7;\ntype p is access integer;\n"
                   "type f is file of integer;\ntype e is (a, 'b', c);\ntype i is range 0 to 9;\n"
                   "type r is range x'range;\n"
                   "type t is range 0 to 1000 units fs; ps = 1000 fs; ns = ps; end units;\n"
                   "type a is array (0 to 7, c) of bit;\n"
                   "type u is array (integer range <>, natural range <>) of bit;\n"
                   "type q is record x, y : integer; z : bit; end record;\ntype inc;\n"),
         "subtype_declaration(s, [null, integer, 0 to 7])\n"
         "access_type_definition(p, [null, integer, null])\n"
         "file_type_definition(f, integer)\n"
         "enumeration_type_definition(e, [a, 'b', c])\n"
         "integer_float_type_definition(i, 0 to 9)\n"
         "integer_float_type_definition(r, x'RANGE)\n"
         "physical_type_definition(t, 0 to 1000, [fs, ps = 1000 fs, ns = ps])\n"
         "constrained_array_definition(a, [0 to 7, c], [null, bit, null])\n"
         "unconstrained_array_definition(u, [integer range <>, natural range <>], [null, bit, null])\n"
         "record_type_definition(q, [[x@12, y@12] : [null, integer, null], "
         "[x@12, y@12] : [null, integer, null], [z@12] : [null, bit, null]])\n"
         "incomplete_type_definition(inc)\n"},
        {"subprogram declarations", 0,
         inPackage("procedure p;\nfunction f (x : integer; signal s : in bit := '0') return bit;\n"
                   "function \"+\" (a, b : bit) return bit;\n"
                   "procedure q (variable v : inout integer);\n"),
         "subprogram_declaration(procedure, p, [], null) @3\n"
         "subprogram_declaration(function, f, [interface(invalid, [x@4], in, [null, integer, null], "
         "null, null), interface(signal, [s@4], in, [null, bit, null], null, '0')], bit) @4\n"
         "subprogram_declaration(function, \"+\", [interface(invalid, [a@5, b@5], in, "
         "[null, bit, null], null, null), interface(invalid, [a@5, b@5], in, [null, bit, null], "
         "null, null)], bit) @5\n"
         "subprogram_declaration(procedure, q, [interface(variable, [v@6], inout, "
         "[null, integer, null], null, null)], null) @6\n"},
        {"pure and impure functions (VHDL-93)", 1,
         inPackage("pure function g return bit;\nimpure function h return bit;\n"),
         "subprogram_declaration(function, g, [], bit) @3\n"
         "subprogram_declaration(function, h, [], bit) @-4\n"},
        {"subprogram bodies", 0,
         inPackageBody("procedure q (constant c : integer) is\n  variable v : integer;\n"
                   "begin\n  v := c;\nend q;\nfunction f return integer is begin return 1; end;\n"),
         "subprogram_body(proc_body, q, [interface(constant, [c@3], in, [null, integer, null], "
         "null, null)], null) @3\n"
         "variable_declaration([v@4], [null, integer, null], null)\n"
         "variable_assignment(null, v, c) @6\n"
         "subprogram_body_suffix(q)\n"
         "subprogram_body(func_body, f, [], integer) @8\n"
         "return_statement(null, 1)\n"
         "subprogram_body_suffix(null)\n"},
        {"disconnection specifications", 0,
         inPackage("disconnect s, t : bit after 1 ns;\ndisconnect others : bit after 2 ns;\n"
                   "disconnect all : bit after 3 ns;\n"),
         "disconnection_specification([s, t], bit, 1 ns)\n"
         "disconnection_specification([Others], bit, 2 ns)\n"
         "disconnection_specification([All], bit, 3 ns)\n"},
        {"groups (VHDL-93)", 1,
         inPackage("group g is (signal <>, label);\ngroup gg : g (s, 'a', x.y);\n"),
         "group_template_declaration(g, [Signal, <>, Statement, ])\n"
         "group_declaration(gg, g, [s, 'a', x.y])\n"},
        {"use clauses among declarations", 0, inPackage("use work.p.all;\n"),
         "use_clause_name(work, p, null)\n"},
    };
    // The row count comes from the array size, so rows can be added without counting them.
    checkCases(cases, sizeof cases / sizeof cases[0]);
}

// "use open" reaches entity_aspect with class invalid and no names, while "for others : c;"
// without a binding calls no entity_aspect at all. Each specification is closed by its suffix
// action.
TEST(GrammarDeclarations, ConfigurationSpecifications) {
    const Case cases[] = {
        {"binding with both maps", 0,
         inArchitecture("", "for u1, u2 : comp use entity work.e2(rtl) generic map (n => 4)\n"
                            "  port map (x, open);\n"),
         "configuration_specification([u1, u2], comp)\n"
         "entity_aspect(arch_body, work.e2, rtl)\n"
         "generic_map_aspect([n => 4])\n"
         "port_map_aspect([x, open])\n"
         "configuration_specification_suffix()\n"},
        {"open, others, configurations", 0,
         inArchitecture("", "for all : c use open;\nfor others : c;\n"
                            "for u : c use configuration work.cfg;\nfor v : c use entity e2;\n"),
         "configuration_specification([All], c)\n"
         "entity_aspect(invalid, null, null)\n"
         "configuration_specification_suffix()\n"
         "configuration_specification([Others], c)\n"
         "configuration_specification_suffix()\n"
         "configuration_specification([u], c)\n"
         "entity_aspect(configuration, work.cfg, null)\n"
         "configuration_specification_suffix()\n"
         "configuration_specification([v], c)\n"
         "entity_aspect(entity, e2, null)\n"
         "configuration_specification_suffix()\n"},
    };
    checkCases(cases, sizeof cases / sizeof cases[0]);
}

// The option argument merges guarded with the delay mechanism. Level 4 defaults to transport where
// levels 0 and 1 default to inertial. A postponed assignment has its line negated. A selected
// assignment opens a region that pop_region closes after its selected_waveforms calls, with
// "others" passed as a null choice.
TEST(GrammarConcurrent, SignalAssignments) {
    const Case cases[] = {
        {"waveform with delay", 0, inArchitecture("s <= a after 1 ns;\n"),
         "conditional_signal_assignment(null, s, null, inertial, [[s<=a after 1 ns] when null]) @3\n"},
        {"transport by default at the synthesis levels", 4, inArchitecture("s <= a;\n"),
         "conditional_signal_assignment(null, s, null, transport, [[s<=a] when null]) @3\n"},
        {"conditional waveforms in source order", 0,
         inArchitecture("s <= a when c = '1' else\n     b;\n"),
         "conditional_signal_assignment(null, s, null, inertial, "
         "[[s<=a] when (c = '1'), [s<=b] when null]) @3\n"},
        {"label, options, several elements", 0,
         inArchitecture("l : s <= guarded transport a, b after 2 ns;\n"
                        "(x, y) <= guarded z;\ns <= inertial a;\ns <= guarded inertial a;\n"
                        "s <= transport a;\n"),
         "conditional_signal_assignment(l, s, null, guarded_transport, "
         "[[s<=a, s<=b after 2 ns] when null]) @3\n"
         "conditional_signal_assignment(null, (x, y), null, guarded_inertial, "
         "[[(x, y)<=z] when null]) @4\n"
         "conditional_signal_assignment(null, s, null, inertial, [[s<=a] when null]) @5\n"
         "conditional_signal_assignment(null, s, null, guarded_inertial, [[s<=a] when null]) @6\n"
         "conditional_signal_assignment(null, s, null, transport, [[s<=a] when null]) @7\n"},
        {"VHDL-93 forms", 1,
         inArchitecture("s <= reject 1 ns inertial a;\ns <= guarded reject 1 ns inertial a;\n"
                        "postponed s <= unaffected;\nl : postponed s <= a;\n"),
         "conditional_signal_assignment(null, s, 1 ns, inertial, [[s<=a] when null]) @3\n"
         "conditional_signal_assignment(null, s, 1 ns, guarded_inertial, [[s<=a] when null]) @4\n"
         "conditional_signal_assignment(null, s, null, inertial, [[s<=unaffected] when null]) @-5\n"
         "conditional_signal_assignment(l, s, null, inertial, [[s<=a] when null]) @-6\n"},
        {"selected assignment", 0,
         inArchitecture("with sel select s <= a when '0', b when others;\n"),
         "selected_signal_assignment(null, sel, s, null, inertial) @3\n"
         "selected_waveforms([s<=a], ['0'])\n"
         "selected_waveforms([s<=b], [null])\n"
         "pop_region()\n"},
        {"selected assignment forms (VHDL-93)", 1,
         inArchitecture("l : with sel select\n  s <= reject 2 ns inertial a when 1 | 2, b when 3 to 5;\n"
                        "with sel select s <= guarded reject 1 ns inertial a when others;\n"
                        "postponed with sel select s <= transport a when others;\n"
                        "m : postponed with sel select s <= guarded a when others;\n"),
         "selected_signal_assignment(l, sel, s, 2 ns, inertial) @3\n"
         "selected_waveforms([s<=a], [1, 2])\n"
         "selected_waveforms([s<=b], [3 to 5])\n"
         "pop_region()\n"
         "selected_signal_assignment(null, sel, s, 1 ns, guarded_inertial) @5\n"
         "selected_waveforms([s<=a], [null])\n"
         "pop_region()\n"
         "selected_signal_assignment(null, sel, s, null, transport) @-6\n"
         "selected_waveforms([s<=a], [null])\n"
         "pop_region()\n"
         "selected_signal_assignment(m, sel, s, null, guarded_inertial) @-7\n"
         "selected_waveforms([s<=a], [null])\n"
         "pop_region()\n"},
    };
    checkCases(cases, sizeof cases / sizeof cases[0]);
}

// At level 0, instances without a keyword go through proc_call_or_comp_inst as conc_proc_call,
// like procedure calls, and the last argument 1 marks postponed. The VHDL-93 "entity", "component"
// and "configuration" forms call component_instantiation with their class instead. A block's
// header and a generate's scheme are passed before their contents, and "process is" traces the
// same as "process".
TEST(GrammarConcurrent, CallsInstancesBlocksGeneratesProcesses) {
    const Case cases[] = {
        {"component instantiation", 0,
         inArchitecture("u1 : comp port map (a => x, open);\n"
                        "u2 : comp generic map (4) port map (x(1), y => open);\nu3 : comp;\n"
                        "u4 : comp generic map (n => 1);\n"),
         "proc_call_or_comp_inst(u1, comp, conc_proc_call, 0)\n"
         "port_map_aspect([a => x, open])\n"
         "pop_region()\n"
         "proc_call_or_comp_inst(u2, comp, conc_proc_call, 0)\n"
         "generic_map_aspect([4])\n"
         "port_map_aspect([x(1), y => open])\n"
         "pop_region()\n"
         "proc_call_or_comp_inst(u3, comp, conc_proc_call, 0)\n"
         "pop_region()\n"
         "proc_call_or_comp_inst(u4, comp, conc_proc_call, 0)\n"
         "generic_map_aspect([n => 1])\n"
         "pop_region()\n"},
        {"procedure calls", 0, inArchitecture("p(a);\n"),
         "proc_call_or_comp_inst(null, p(a), conc_proc_call, 0)\n"
         "pop_region()\n"},
        {"VHDL-93 calls and instantiations", 1,
         inArchitecture("postponed p(a);\nl : postponed p;\n"
                        "u3 : entity work.e2(rtl) port map (x);\nu4 : component comp;\n"
                        "u5 : configuration work.cfg;\nu6 : entity work.e2;\n"),
         "proc_call_or_comp_inst(null, p(a), conc_proc_call, 1)\n"
         "pop_region()\n"
         "proc_call_or_comp_inst(l, p, conc_proc_call, 1)\n"
         "pop_region()\n"
         "component_instantiation(arch_body, u3, work.e2, rtl)\n"
         "port_map_aspect([x])\n"
         "pop_region()\n"
         "component_instantiation(component, u4, comp, null)\n"
         "pop_region()\n"
         "component_instantiation(configuration, u5, work.cfg, null)\n"
         "pop_region()\n"
         "component_instantiation(entity, u6, work.e2, null)\n"
         "pop_region()\n"},
        {"block with guard and header", 0,
         inArchitecture("b : block (clk = '1')\n  generic (n : integer); generic map (n => 3);\n"
                        "  port (x : bit); port map (x => s);\n  signal t : bit;\n"
                        "begin\n  t <= guarded x;\nend block b;\nc : block begin end block;\n"),
         "block_statement(b, (clk = '1'))\n"
         "interface_constant_declaration([n@4], in, [null, integer, null], null)\n"
         "generic_map_aspect([n => 3])\n"
         "interface_signal_declaration([x@5], in, [null, bit, null], null, null)\n"
         "port_map_aspect([x => s])\n"
         "signal_declaration([t@6], null, [null, bit, null], null, null)\n"
         "conditional_signal_assignment(null, t, null, guarded_inertial, [[t<=x] when null]) @8\n"
         "block_statement_suffix(b)\n"
         "block_statement(c, null)\n"
         "block_statement_suffix(null)\n"},
        {"generate statements", 0,
         inArchitecture("g : for i in 0 to 3 generate\n  s(i) <= a(i);\nend generate g;\n"
                        "h : if n > 0 generate end generate;\n"),
         "generate_statement(g, for i in 0 to 3)\n"
         "conditional_signal_assignment(null, s(i), null, inertial, [[s(i)<=a(i)] when null]) @4\n"
         "generate_statement_suffix(g)\n"
         "generate_statement(h, if (n > 0))\n"
         "generate_statement_suffix(null)\n"},
        {"generate with declarations (VHDL-93)", 1,
         inArchitecture("g : for i in t'range generate signal x : bit; begin end generate g;\n"),
         "generate_statement(g, for i in t'RANGE)\n"
         "signal_declaration([x@3], null, [null, bit, null], null, null)\n"
         "generate_statement_suffix(g)\n"},
        {"processes", 0,
         inArchitecture("p1 : process (clk, rst) is\n  variable v : bit;\nbegin\n  wait;\n"
                        "end process p1;\nprocess begin end process;\nprocess is begin end process;\n"),
         "process_statement(p1, [clk, rst]) @3\n"
         "variable_declaration([v@4], [null, bit, null], null)\n"
         "wait_statement(null, [], null, null) @6\n"
         "process_statement_suffix(p1)\n"
         "process_statement(null, []) @8\n"
         "process_statement_suffix(null)\n"
         "process_statement(null, []) @9\n"
         "process_statement_suffix(null)\n"},
        {"postponed processes (VHDL-93)", 1,
         inArchitecture("postponed process begin end process;\n"
                        "l : postponed process (a) begin end process l;\n"),
         "process_statement(null, []) @-3\n"
         "process_statement_suffix(null)\n"
         "process_statement(l, [a]) @-4\n"
         "process_statement_suffix(l)\n"},
        {"concurrent assertions", 1,
         inArchitecture("assert a = b report \"x\" severity note;\nl : assert c;\n"
                        "assert c severity warning;\npostponed assert c;\n"
                        "m : postponed assert c report \"y\";\n"),
         "concurrent_assertion_statement(null, (a = b), \"x\", note) @3\n"
         "concurrent_assertion_statement(l, c, null, null) @4\n"
         "concurrent_assertion_statement(null, c, null, warning) @5\n"
         "concurrent_assertion_statement(null, c, null, null) @-6\n"
         "concurrent_assertion_statement(m, c, \"y\", null) @-7\n"},
    };
    // Same row count from the array size as above.
    checkCases(cases, sizeof cases / sizeof cases[0]);
}

// Wait, assignment and assertion statements carry the anchor of their line; if, case, loop and
// return do not. Each if branch and case alternative ends with pop_region, and else shows as
// if_statement_elsif(null). In a case, others is a null choice. Several next and exit statements
// on one line all carry that line (@5).
TEST(GrammarSequential, Statements) {
    const Case cases[] = {
        {"wait statements", 0,
         inProcess("wait;\nwait on a, b until c for 5 ns;\nwait until c;\nwait for 1 ns;\n"
                   "wait on a until c;\nwait on a for 1 ns;\nwait until c for 2 ns;\nl : wait;\n"),
         "wait_statement(null, [], null, null) @3\n"
         "wait_statement(null, [a, b], c, 5 ns) @4\n"
         "wait_statement(null, [], c, null) @5\n"
         "wait_statement(null, [], null, 1 ns) @6\n"
         "wait_statement(null, [a], c, null) @7\n"
         "wait_statement(null, [a], null, 1 ns) @8\n"
         "wait_statement(null, [], c, 2 ns) @9\n"
         "wait_statement(l, [], null, null) @10\n"},
        {"assignments", 0,
         inProcess("l : x := 1;\nx(1 to 2) := \"01\";\ns <= a;\n"
                   "s <= transport a after 1 ns, b after 2 ns;\ns <= inertial a;\nm : s <=\n  a;\n"),
         "variable_assignment(l, x, 1) @3\n"
         "variable_assignment(null, x(1 to 2), \"01\") @4\n"
         "signal_assignment(null, s, null, inertial, [s<=a]) @5\n"
         "signal_assignment(null, s, null, transport, [s<=a after 1 ns, s<=b after 2 ns]) @6\n"
         "signal_assignment(null, s, null, inertial, [s<=a]) @7\n"
         "signal_assignment(m, s, null, inertial, [s<=a]) @8\n"},
        {"transport by default at the synthesis levels", 4, inProcess("s <= a;\n"),
         "signal_assignment(null, s, null, transport, [s<=a]) @3\n"},
        {"reject, report (VHDL-93)", 1,
         inProcess("s <= reject 1 ns inertial a;\nreport \"m\";\nl : report \"m\" severity note;\n"),
         "signal_assignment(null, s, 1 ns, inertial, [s<=a]) @3\n"
         "report_statement(null, \"m\", null) @4\n"
         "report_statement(l, \"m\", note) @5\n"},
        {"assertions", 0,
         inProcess("assert c report \"m\" severity error;\nl : assert c;\nassert c severity note;\n"
                   "assert c report \"n\";\n"),
         "assertion_statement(null, c, \"m\", error) @3\n"
         "assertion_statement(l, c, null, null) @4\n"
         "assertion_statement(null, c, null, note) @5\n"
         "assertion_statement(null, c, \"n\", null) @6\n"},
        {"if statement alternatives", 0,
         inProcess("if a then null; elsif b then null; else null; end if;\nl : if a then end if l;\n"),
         "if_statement(null, a)\n"
         "null_statement(null)\n"
         "pop_region()\n"
         "if_statement_elsif(b)\n"
         "null_statement(null)\n"
         "pop_region()\n"
         "if_statement_elsif(null)\n"
         "null_statement(null)\n"
         "pop_region()\n"
         "if_statement_suffix(null)\n"
         "if_statement(l, a)\n"
         "pop_region()\n"
         "if_statement_suffix(l)\n"},
        {"case statement", 0,
         inProcess("case x is\n  when 1 | 2 => null;\n  when 3 to 4 => null;\n"
                   "  when others => null;\nend case;\n"
                   "l : case x is when t range 0 to 1 => when 5 downto 3 => end case l;\n"),
         "case_statement(null, x)\n"
         "case_statement_alternative([1, 2])\n"
         "null_statement(null)\n"
         "pop_region()\n"
         "case_statement_alternative([3 to 4])\n"
         "null_statement(null)\n"
         "pop_region()\n"
         "case_statement_alternative([null])\n"
         "null_statement(null)\n"
         "pop_region()\n"
         "case_statement_suffix(null)\n"
         "case_statement(l, x)\n"
         "case_statement_alternative([t range 0 to 1])\n"
         "pop_region()\n"
         "case_statement_alternative([5 downto 3])\n"
         "pop_region()\n"
         "case_statement_suffix(l)\n"},
        {"loops, next and exit", 0,
         inProcess("for i in 0 to 7 loop end loop;\n"
                   "l : while c loop\n  next; next l when d; exit; exit l when e;\n"
                   "  m : next; n : exit l;\nend loop l;\n"
                   "loop exit; end loop;\nk : loop end loop;\nj : for i in r'range loop end loop;\n"),
         "loop_statement(null, for i in 0 to 7)\n"
         "loop_statement_suffix(null)\n"
         "loop_statement(l, while c)\n"
         "next_statement(null, null, null) @5\n"
         "next_statement(null, l, d) @5\n"
         "exit_statement(null, null, null) @5\n"
         "exit_statement(null, l, e) @5\n"
         "next_statement(m, null, null) @6\n"
         "exit_statement(n, l, null) @6\n"
         "loop_statement_suffix(l)\n"
         "loop_statement(null, null)\n"
         "exit_statement(null, null, null) @8\n"
         "loop_statement_suffix(null)\n"
         "loop_statement(k, null)\n"
         "loop_statement_suffix(null)\n"
         "loop_statement(j, for i in r'RANGE)\n"
         "loop_statement_suffix(null)\n"},
        {"return, null, procedure calls", 0,
         inProcess("return;\nreturn x + 1;\nl : return;\nm : return 0;\nnull;\nn : null;\n"
                   "p(a, b);\nq : p;\n"),
         "return_statement(null, null)\n"
         "return_statement(null, (x + 1))\n"
         "return_statement(l, null)\n"
         "return_statement(m, 0)\n"
         "null_statement(null)\n"
         "null_statement(n)\n"
         "proc_call_or_comp_inst(null, p(a, b), proc_call, 0)\n"
         "pop_region()\n"
         "proc_call_or_comp_inst(q, p, proc_call, 0)\n"
         "pop_region()\n"},
    };
    checkCases(cases, sizeof cases / sizeof cases[0]);
}

// Expressions as the value of a variable assignment.
TEST(GrammarExpressions, PrecedenceAndNames) {
    // An expression, the level that accepts it, and the tree the trace prints for it, with each
    // operation put in parentheses.
    struct Expr {
        int level;
        const char *text;
        const char *tree;
    };
    // Among the rows: a sign applies to the whole term ("-a * b" gives (- (a * b)) and "-a ** 2"
    // gives (- (a ** 2))). "10ns" prints as "10 ns". "2:1010:" prints with # marks. 'range prints
    // as 'RANGE while 'Length keeps its case. A signature prints its return type first.
    const Expr exprs[] = {
        {0, "a and b and c", "((a and b) and c)"},
        {0, "a or b or c", "((a or b) or c)"},
        {0, "a xor b", "(a xor b)"},
        {0, "a nand b", "(a nand b)"},
        {0, "a nor b", "(a nor b)"},
        {1, "a xnor b xnor c", "((a xnor b) xnor c)"},
        {0, "a = b and c /= d", "((a = b) and (c /= d))"},
        {0, "a < b or a <= b or a > b or a >= b", "((((a < b) or (a <= b)) or (a > b)) or (a >= b))"},
        {1, "a sll 1 = b", "((a sll 1) = b)"},
        {1, "a srl 1", "(a srl 1)"},
        {1, "a sla 1", "(a sla 1)"},
        {1, "a sra 1", "(a sra 1)"},
        {1, "a rol 1", "(a rol 1)"},
        {1, "a ror 1 + 2", "(a ror (1 + 2))"},
        {0, "-a * b + c - d & e", "((((- (a * b)) + c) - d) & e)"},
        {0, "+a", "(+ a)"},
        {0, "a * b / c mod d rem e", "((((a * b) / c) mod d) rem e)"},
        {0, "-a ** 2", "(- (a ** 2))"},
        {0, "abs a + not b", "((abs a) + (not b))"},
        {0, "10 ns", "10 ns"},
        {0, "10ns", "10 ns"},
        {0, "2.5 + 16#FF# + 2:1010:", "((2.5 + 16#FF#) + 2#1010#)"},
        {0, "'a' & X\"0F\" & \"abc\"", "(('a' & X\"0F\") & \"abc\")"},
        {0, "null", "null"},
        {0, "(others => '0')", "(others => '0')"},
        {0, "(1, 2)", "(1, 2)"},
        {0, "(a | b => 1, 3 to 4 => 2, t range 0 to 1 => 3)", "(a | b => 1, 3 to 4 => 2, t range 0 to 1 => 3)"},
        {0, "(a)", "(a)"},
        {0, "t'(a, b)", "t'(a, b)"},
        {0, "new t", "new t"},
        {0, "new t'(1)", "new t'(1)"},
        {0, "x.y.all", "x.y.all"},
        {0, "x'range + x'RANGE", "(x'RANGE + x'RANGE)"},
        {0, "x'Length", "x'Length"},
        {0, "f(open)", "f(open)"},
        {0, "f(a => 1, b => open)", "f(a => 1, b => open)"},
        {0, "x(1 to 2) & x(3 downto 0) & x(t range 0 to 1)",
         "((x(1 to 2) & x(3 downto 0)) & x(t range 0 to 1))"},
        {0, "\"+\"(a, b)", "\"+\"(a, b)"},
        {0, "x'event and x = '1'", "(x'event and (x = '1'))"},
        {1, "f[integer return bit]'path_name", "f[bit, integer]'path_name"},
        {1, "f[integer]'range", "f[null, integer]'RANGE"},
    };
    for (const Expr &e : exprs) {
        SCOPED_TRACE(e.text);
        Parsed run = parse(inProcess(std::string("x := ") + e.text + ";\n"), e.level);
        expectClean(run);
        EXPECT_EQ(body(run.trace), std::string("variable_assignment(null, x, ") + e.tree + ") @3\n");
    }
}

// Forms the grammar refuses: one message at the token shown, then recovery.
TEST(GrammarExpressions, RefusedForms) {
    // A form refused at a level, and the token the parser names when it refuses it.
    struct Refused {
        int level;
        const char *text;
        const char *token;
    };
    // At level 0: and mixed with or, chained nand, chained **, a sign after a binary operator, and
    // chained relations are refused. So are xnor, sll and signatures at this level.
    const Refused refused[] = {
        {0, "a and b or c", "or"},   {0, "a nand b nand c", "nand"}, {0, "a ** b ** c", "**"},
        {0, "a + -b", "-"},          {0, "a xnor b", "xnor"},        {0, "a sll 1", "sll"},
        {0, "a = b = c", "="},       {0, "f[integer]'range", "]"},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.text);
        // The following "null;" shows where the parser resumes after the refused assignment.
        Parsed run = parse(inProcess(std::string("x := ") + r.text + ";\nnull;\n"), r.level);
        EXPECT_EQ(run.stderr_, std::string("t.vhd(3): syntatic error: parse error before `") +
                                   r.token + "'.\n");
        EXPECT_EQ(run.errors, 1);
        // Result 0: once recovered, the file counts as parsed, though the error is counted.
        EXPECT_EQ(run.result, 0);
        // The statement recovers at its semicolon; the next one is parsed.
        EXPECT_EQ(body(run.trace), "null_statement(null)\n");
    }
}

// Empty input and input with only comments both end at a single error before the end token, which
// prints as an empty name. The file is abandoned with result 1, and only the first context was
// opened.
TEST(GrammarEngine, EmptyInputIsOneErrorAtTheEnd) {
    for (const char *text : {"", "-- only comments\n--HOX kept comment\n"}) {
        SCOPED_TRACE(text);
        Parsed run = parse(text);
        int lines = text[0] ? 3 : 1;
        EXPECT_EQ(run.stderr_, "t.vhd(" + std::to_string(lines) +
                                   "): syntatic error: parse error before `'.\n");
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.errors, 1);
        EXPECT_EQ(run.trace, "context_clause([])\n");
    }
}

// The token at which the error was found is discarded before recovery, so
// recovery through `error` `;` skips to the next semicolon: t is lost.
TEST(GrammarEngine, ErrorAtASemicolonSwallowsTheNextDeclaration) {
    Parsed run = parse(inPackage("signal s : bit := ;\nsignal t : bit;\nsignal u : bit;\n"));
    // The error is at the ";" of s. Discarding it sends recovery to the ";" of t, so only u is
    // built.
    EXPECT_EQ(run.stderr_, "t.vhd(3): syntatic error: parse error before `;'.\n");
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(body(run.trace), "signal_declaration([u@5], null, [null, bit, null], null, null)\n");
    // The recovery point drops the anchor of s.
    EXPECT_EQ(run.anchorsLeft, 0);
}

// Syntax errors are counted without the reporter's limit and never end the
// process; messages are only printed outside recovery.
TEST(GrammarEngine, ErrorsAreCountedWithoutLimit) {
    // Fifteen pairs, more than the twelve at which counted statement errors end a file. Each
    // error's discarded semicolon lets recovery also swallow the d declaration that follows.
    std::string declarations;
    for (int i = 0; i < 15; ++i)
        declarations += "constant c : integer := ;\nconstant d : integer := 1;\n";
    Parsed run = parse(inPackage(declarations));
    // Fifteen errors counted and result 0: the parse ran to the end.
    EXPECT_EQ(run.errors, 15);
    EXPECT_EQ(run.result, 0);
    std::string expected;
    for (int i = 0; i < 15; ++i)
        expected += "t.vhd(" + std::to_string(3 + 2 * i) + "): syntatic error: parse error before `;'.\n";
    EXPECT_EQ(run.stderr_, expected);
}

// Nesting 9000 parentheses deep parses cleanly, while 10000 exceed the stack's limit.
TEST(GrammarEngine, StacksGrowToTheirLimit) {
    // Each open parenthesis holds one stack entry until it is closed.
    auto nested = [](int depth) {
        return inProcess("x := " + std::string(depth, '(') + "1" + std::string(depth, ')') + ";\n");
    };
    // Parsed untraced so that no trace is built for thousands of nested expressions.
    Parsed deep = parse(nested(9000), 0, false);
    expectClean(deep);

    Parsed overflow = parse(nested(10000), 0, false);
    // Overflow answers 2, apart from the 1 of an abandoned file, and it counts as one error.
    EXPECT_EQ(overflow.result, 2);
    EXPECT_EQ(overflow.errors, 1);
    EXPECT_EQ(overflow.stderr_, "t.vhd(3): syntatic error: parser stack overflow before `('.\n");
}

// VHDL-93 forms built from tokens VHDL-87 also has are refused by the rule's
// action: the message names the current token, and recovery starts with the
// rule's right-hand side still on the stack.
TEST(GrammarEngine, Vhdl93FormsRefusedAtLevel0) {
    std::string text = inArchitecture("u1 : entity work.e2;\ns <= a;\nt <= b;\n");
    Parsed at87 = parse(text, 0);
    // At level 0 the action refuses the form once its ";" is the current token, so the message
    // names the semicolon.
    EXPECT_EQ(at87.stderr_, "t.vhd(3): syntatic error: parse error before `;'.\n");
    EXPECT_EQ(at87.result, 0);
    // The semicolon was discarded: recovery skips the next statement too.
    EXPECT_EQ(body(at87.trace),
              "conditional_signal_assignment(null, t, null, inertial, [[t<=b] when null]) @5\n");

    // The same text at level 1 builds all three statements.
    Parsed at93 = parse(text, 1);
    expectClean(at93);
    EXPECT_EQ(body(at93.trace),
              "component_instantiation(entity, u1, work.e2, null)\n"
              "pop_region()\n"
              "conditional_signal_assignment(null, s, null, inertial, [[s<=a] when null]) @4\n"
              "conditional_signal_assignment(null, t, null, inertial, [[t<=b] when null]) @5\n");
}

// The refused generate declarative part is reduced at its final semicolon;
// with the right-hand side kept, recovery resumes inside the generate
// statement's own statement list, so the rest of the architecture is read
// as generate statements and the file is abandoned at its end. Popping the
// right-hand side first would resume in the architecture and complete it.
TEST(GrammarEngine, ActionErrorKeepsTheRightHandSide) {
    Parsed run = parse(inArchitecture("g : if true generate\n  signal t : bit;\nbegin\n  t <= s;\n"
                                      "end generate;\ns <= '0';\n"));
    EXPECT_EQ(run.stderr_, "t.vhd(7): syntatic error: parse error before `;'.\n");
    EXPECT_EQ(run.errors, 1);
    // Result 1: recovery never reaches the end of the architecture, so the file is abandoned.
    EXPECT_EQ(run.result, 1);
    // The full trace ends without any generate, architecture or design_file closing action, since
    // none was reduced.
    EXPECT_EQ(run.trace,
              "context_clause([])\n"
              "entity_declaration(context, e)\n"
              "entity_declaration_suffix(null)\n"
              "design_file(context)\n"
              "context_clause([])\n"
              "architecture_body(context, a, null, e)\n"
              "generate_statement(g, if true)\n"
              "signal_declaration([t@4], null, [null, bit, null], null, null)\n"
              "conditional_signal_assignment(null, t, null, inertial, [[t<=s] when null]) @6\n");
}

// Names the configuration actions cannot resolve: the action's null answer
// raises a syntax error, and the recovery alternative `for` error `;` closes
// the region the action opened.
TEST(GrammarEngine, UnresolvedConfigurationItems) {
    std::string configuration = "configuration c of e is\n"
                                "  for a\n"
                                "    for u1 : comp use entity work.e2; end for;\n"
                                "  end for;\n"
                                "end;\n";
    // The named action answers null for the next parse only, since parse() clears the refusal when
    // it returns.
    null_actions::refuse("component_configuration");
    Parsed component = parse(configuration);
    EXPECT_EQ(component.stderr_, "t.vhd(3): syntatic error: parse error before `use'.\n"
                                 "t.vhd(4): syntatic error: parse error before `for'.\n");
    EXPECT_EQ(component.trace,
              "context_clause([])\n"
              "configuration_declaration(context, c, null, e)\n"
              "block_specification(a, null)\n"
              "component_configuration([u1], comp)\n"
              "pop_region()\n"
              "pop_region()\n");

    null_actions::refuse("block_specification");
    Parsed block = parse(configuration);
    EXPECT_EQ(block.stderr_, "t.vhd(3): syntatic error: parse error before `for'.\n");
    EXPECT_EQ(block.result, 1);
    EXPECT_EQ(block.trace,
              "context_clause([])\n"
              "configuration_declaration(context, c, null, e)\n"
              "block_specification(a, null)\n"
              "pop_region()\n");

    // A configuration specification opens no region when it fails; inside a
    // block the statement list recovers, in an architecture nothing does.
    std::string specification = "for u1 : comp use open;\nsignal s : bit;\n";
    // Set again because the previous parse cleared the refusal.
    null_actions::refuse("configuration_specification");
    Parsed inBlock = parse(inArchitecture("b : block\n" + specification + "begin end block;\ns <= a;\n"));
    EXPECT_EQ(inBlock.stderr_, "t.vhd(4): syntatic error: parse error before `use'.\n");
    EXPECT_EQ(inBlock.result, 0);
    EXPECT_EQ(body(inBlock.trace),
              "block_statement(b, null)\n"
              "configuration_specification([u1], comp)\n"
              "conditional_signal_assignment(null, s, null, inertial, [[s<=a] when null]) @7\n");

    // Set again for this parse alone.
    null_actions::refuse("configuration_specification");
    // In the architecture's own declarative part no state accepts the error, so the file is
    // abandoned with result 1.
    Parsed inArchitectureBody = parse(inArchitecture("", specification));
    EXPECT_EQ(inArchitectureBody.stderr_, "t.vhd(3): syntatic error: parse error before `use'.\n");
    EXPECT_EQ(inArchitectureBody.result, 1);
}

// An interface declaration dropped by recovery gives an empty list of
// objects (not its object class), and the anchors its identifiers pushed do
// not reach the subprogram, which still gets its designator's line.
TEST(GrammarEngine, RecoveryInsideAParameterList) {
    Parsed dropped = parse(inPackage("procedure p (\n  signal a, b : 7;\n  c : bit);\n"));
    EXPECT_EQ(dropped.stderr_, "t.vhd(4): syntatic error: parse error before `7'.\n");
    EXPECT_EQ(dropped.result, 0);
    EXPECT_EQ(body(dropped.trace),
              "subprogram_declaration(procedure, p, [interface(invalid, [c@5], in, "
              "[null, bit, null], null, null)], null) @3\n");
    // The anchors pushed for a and b were dropped with their interface, so none is left over.
    EXPECT_EQ(dropped.anchorsLeft, 0);

    // An error right after the first interface keeps that interface.
    Parsed kept = parse(inPackage("procedure p (a : in integer bus);\nprocedure q;\n"));
    // The error at "bus" comes after a's interface was complete, so a is still passed. q on the
    // next line parses normally.
    EXPECT_EQ(kept.stderr_, "t.vhd(3): syntatic error: parse error before `bus'.\n");
    EXPECT_EQ(body(kept.trace),
              "subprogram_declaration(procedure, p, [interface(invalid, [a@3], in, "
              "[null, integer, null], null, null)], null) @3\n"
              "subprogram_declaration(procedure, q, [], null) @4\n");
    EXPECT_EQ(kept.anchorsLeft, 0);

    // A function without RETURN recovers after its parameter list, where its
    // own anchor is dropped.
    Parsed noReturn = parse(inPackage("function f (x : integer) ;\nconstant k : integer := 1;\n"
                                      "procedure q;\n"));
    EXPECT_EQ(noReturn.stderr_, "t.vhd(3): syntatic error: parse error before `;'.\n");
    EXPECT_EQ(body(noReturn.trace), "subprogram_declaration(procedure, q, [], null) @5\n");
    EXPECT_EQ(noReturn.anchorsLeft, 0);
}

// A misspelt declaration keyword is fatal in an architecture's declarative part but recovered in a
// block's.
TEST(GrammarEngine, RecoveryInDeclarativeParts) {
    // A misspelt keyword in an architecture's declarative part: no state
    // accepts `error`, so the rest of the file is abandoned.
    Parsed architecture = parse(inArchitecture("s <= a;\n", "sigal s : bit;\nsignal t : bit;\n"));
    EXPECT_EQ(architecture.stderr_, "t.vhd(3): syntatic error: parse error before `sigal'.\n");
    // Abandoned (result 1), and no statement after the error is built.
    EXPECT_EQ(architecture.result, 1);
    EXPECT_EQ(body(architecture.trace), "");

    // Inside a block the statement list recovers at the next semicolon.
    Parsed block = parse(inArchitecture("b : block\n  sigal s : bit;\nbegin\nend block;\nt <= a;\n"));
    EXPECT_EQ(block.stderr_, "t.vhd(4): syntatic error: parse error before `sigal'.\n");
    EXPECT_EQ(block.result, 0);
    EXPECT_EQ(body(block.trace),
              "block_statement(b, null)\n"
              "conditional_signal_assignment(null, t, null, inertial, [[t<=a] when null]) @7\n");
}

// An action may leave the parser by an exception (the driver catches it and
// goes on with the next file): the parser holds nothing to release, even
// with its stacks grown, and the next parse starts clean.
TEST(GrammarEngine, ActionsMayLeaveTheParser) {
    // 3000 parentheses are fewer than the 9000 that parse cleanly, but enough for the parser's
    // stacks to grow as it reads them.
    std::string deep = inProcess("x := " + std::string(3000, '(') + "1" + std::string(3000, ')') +
                       ";\n");
    // Throwing from architecture_body leaves early in the file. Throwing from primary leaves with
    // the expression's stacks fully nested.
    for (const char *action : {"architecture_body", "primary"}) {
        SCOPED_TRACE(action);
        // Depth before the throwing parse; the anchors pushed before the throw must be gone
        // afterwards.
        const int anchors = anchLines.depth();
        null_actions::throw_from(action);
        // parse() is left without resetting its hooks or ending its capture, so both are undone by
        // hand below.
        EXPECT_THROW(parse(deep, 0, false), null_actions::Abandon);
        // Without this reset, the clean parse below would throw too.
        null_actions::throw_from(nullptr);
        EXPECT_EQ(anchLines.depth(), anchors);
        // Ends the standard-error capture that the thrown parse left open, so the next parse can
        // start its own.
        testing::internal::GetCapturedStderr();
        // The same text parses cleanly straight after, so no parser state survived the throw.
        expectClean(parse(deep, 0, false));
    }
}

// Whatever a file holds, erroneous or not, the line anchors are as they were
// before it: statements and declarations dropped at a recovery point leave
// none, nor does a parse that is abandoned. A clean file parsed next gets
// the lines of its own constructs.
TEST(GrammarEngine, ErroneousFilesLeaveNoLineAnchors) {
    // An erroneous text, the result it must give (1 when it ends mid-construct), and its level, 0
    // unless given.
    struct ErrorRow {
        const char *name;
        std::string text;
        int result;
        int level = 0;
    };
    // Every row leaves anchors on the stack at the point of its error: labels, identifier lists,
    // or text cut off at the end of input.
    const std::vector<ErrorRow> rows = {
        {"labelled concurrent assignment", inArchitecture("l2 : x <= ;\ny <= a;\n"), 0},
        {"postponed assignment", inArchitecture("l2 : postponed x <= ;\ny <= a;\n"), 0, 1},
        {"selected assignment", inArchitecture("l3 : with s select ;\ny <= a;\n"), 0},
        {"concurrent assertion", inArchitecture("l4 : assert ;\ny <= a;\nz <= b;\n"), 0},
        {"process label", inArchitecture("l5 : process (a,) begin end process;\n"), 0},
        {"sequential statements",
         inProcess("l6 : v := ;\nl7 : s <= ;\nl8 : wait on ;\nl9 : assert ;\nreport ;\n"
                   "exit when ;\nnext when ;\n"),
         0},
        {"declarations",
         inPackage("signal a, b : ;\nconstant c, d : := 1;\ntype r is record f, g : ; end record;\n"
                   "function f (x : integer) ;\nvariable v, w : ;\n"),
         0},
        {"abandoned in a statement", "entity e is end;\narchitecture a of e is begin\nl2 : x <=", 1},
        {"abandoned in a library clause", "library a, b,", 1},
    };
    const std::string clean =
        inArchitecture("c1 : x <= a;\n\nc2 : process begin\nw : wait;\nend process;\n");
    null_actions::trace_to(nullptr);
    // The reference trace, taken before any erroneous file has been parsed.
    Parsed reference = parse(clean);
    expectClean(reference);
    EXPECT_EQ(body(reference.trace),
              "conditional_signal_assignment(c1, x, null, inertial, [[x<=a] when null]) @3\n"
              "process_statement(c2, []) @5\n"
              "wait_statement(w, [], null, null) @6\n"
              "process_statement_suffix(null)\n");

    // Each erroneous file is followed by the clean one, whose trace must match the reference line
    // for line, anchors included.
    for (const ErrorRow &row : rows) {
        SCOPED_TRACE(row.name);
        // The depth is also checked directly on anchLines, not only through parse()'s difference.
        const int before = anchLines.depth();
        Parsed bad = parse(row.text, row.level);
        EXPECT_NE(bad.errors, 0);
        // Rows cut off at the end of input give 1; the others recover and give 0.
        EXPECT_EQ(bad.result, row.result);
        EXPECT_EQ(bad.anchorsLeft, 0);
        EXPECT_EQ(anchLines.depth(), before);
        // A leftover anchor would shift c1, c2 or w to another line here.
        Parsed next = parse(clean);
        expectClean(next);
        EXPECT_EQ(next.trace, reference.trace);
    }
}
