#!/usr/bin/env python3
"""Tables of whole VHDL texts per checked class, each run through the built
mordane with checking on: every row names the reports its text must give
(line, rule) in order, or none for a legal text; the rule stands for its id
and its exact message. The same rows go to GHDL, which must take the legal
texts and refuse the broken ones.

Beside the rows, whole legal designs (DESIGNS, VHDL-87 when the file name
ends in 87.vhd, else VHDL-93; IEEE packages, every statement kind) must
analyse without a report and save every unit.

usage: checked_texts.py mordane MORDANE BUILD_TREE DESIGNS
       checked_texts.py ghdl DESIGNS
BUILD_TREE holds etc/.HOXRC and the analysed STD and IEEE libraries (read,
never written). Exits 77 (skipped) in ghdl mode when ghdl is not installed.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ghdl_cases import agree_with_ghdl  # noqa: E402

# Rule: (rule id, message as printed; "%s" filled from the row).
RULES = {
    # Aggregates.
    "rec.Others": ("7.3.2.0_OthersAllowed", "Others association must appears last and has this single choice."),
    "rec.Full": ("7.3.2.0_FullAssociation", "Each element of the value defined by an aggregate must be "
                 "represented once and only once in the aggregate."),
    "rec.ElementType": ("7.3.2.1_ElementTypeMatch", "The expression of each element association must be of the "
                        "element type."),
    "choice.Allowed": ("7.3.2.0_ChoiceAllowed", "Expression given in the element association of a record aggregate "
                       "should be compatible to the record element type."),
    "arr.Others": ("7.3.2.0_OthersAllowed", "Others association must appear last and has this single choice."),
    "arr.Multiple": ("7.3.2.2_MultipleAssociation", "An element of the value defined by an aggregate must be "
                     "represented only once in an aggregate."),
    "arr.Bound": ("7.3.2.2_ChoiceBound", "Choice is out of bound of index."),
    # Attribute names.
    "attr.Prefix": ("6.6.0.0_AttributePrefix", "Illegal name as the prefix of attribute name."),
    "attr.Unconstrained": ("6.6.0.0_AttributeUnconstrained", "Prefix of Attribute cannot be an unconstrained array."),
    "attr.Parameter": ("14.1.0.0_AttributeParameter", "Illegal expression for the parameter of an attribute name."),
    "attr.Succ": ("14.1.0.0_AttributeSucc", "The parameter cannot equal the prefix'HIGH."),
    "attr.Pred": ("14.1.0.0_AttributePred", "The parameter cannot equal the prefix'LOW."),
    "attr.Leftof": ("14.1.0.0_AttributeLeftof", "The parameter cannot equal the prefix'LEFT."),
    "attr.Rightof": ("14.1.0.0_AttributeRightof", "The parameter cannot equal the prefix'RIGHT."),
    "name.Prefix": ("6.1.0.0_PrefixAllowed", "Prefix of access type cannot be a name of formal parameter of mode "
                    "Out."),
    # Ranges and slices.
    "range.Allowed": ("3.2.1.0_RangeAllowed", "Index constraint is illegal."),
    "slice.Bound": ("6.5.0.0_SliceBoundAllowed", "Bounds of the slice cannot exceed those defined by the discrete "
                    "range."),
    "slice.Direction": ("6.5.0.0_RangeDirectionSame", "Slice discrete range direction is opposite that of prefix."),
    # Calls.
    "call.Association": ("4.3.2.2_AssociationAllowed", "Each formal parameter of `%s' function should be "
                         "associated fully and exactly once in function call."),
    "proc.Flow": ("9.2.0.0_FlowAllowed", "If the parent of procedure is a process statement containing a wait "
                  "statement, then that procedure cannot contain a wait statement."),
    "proc.Association": ("4.3.2.2_AssociationAllowed", "Each formal parameter of `%s' procedure should be "
                         "associated fully and exactly once in procedure call."),
    "cproc.Association": ("4.3.2.2_AssociationAllowed", "1. Each formal parameters of `%s' procedure should be "
                          "associated fully and exactly once in procedure call.\n2. When formal parameter is "
                          "subelement, associated actual should be locally static."),
    "cproc.Flow": ("1.1.3.0_FlowAllowed", "Each formal parameter of `%s' procedure that is invoked by a concurrent "
                   "procedure call should be of class constant or signal. And if that appears in a entity "
                   "statement part should be a passive  procedure call."),
    "arrow.Class": ("3.2.1.1_AssociationClass", "1) Association class mismatch between actual and its "
                    "corresponding to formal. 2) If formal is variable parameter of file type, then its "
                    "corresponding actual cannot be a type conversion function."),
    "arrow.Mode": ("3.2.1.1_AssociationMode", "Mode mismatch between actual and its corresponding formal."),
    # Blocks.
    "block.Association": ("4.3.2.2_AssociationAllowed", "Each local generic and port (or subelement thereof) "
                          "should be associated fully and exactly once in a block statement."),
    "label.Unique": ("4.1.0.0_NameUnique", "Illegal redeclaration of symbol `%s'."),
    # Selected signal assignments.
    "sel.Label": ("4.1.0.0_NameUnique", "Illegal redeclaration of label `%s'."),
    "sel.Type": ("8.7.0.0_TypeAllowed", "Select expression should be of discrete type, or of a one-dimensional "
                 "character array type. if the select expression is of a one-dimensional character array type, "
                 "then the expression should be the name of an object whose subtype is locally static, or it "
                 "should be a qualified expression or type conversion whose type mark denotes a locally static "
                 "subtype."),
    "sel.Readable": ("8.7.0.0_ModeReadable", "Select expression in a selected signal assignment must be readable."),
    "sel.Target": ("8.3.0.0_TargetAllowed", "Target must denote a signal for which writing is permitted. If the "
                   "target is in the form of an aggregate, the expression of each element association should be a "
                   "locally static signal name. And the element association cannot contains an Others choice or a "
                   "choice that is a discrete range."),
    "sel.Exclusive": ("9.5.2.0_ChoiceMutualExclusive", "The choices in a selected waveform should be mutually "
                      "exclusive"),
    "sel.Exhaustive": ("9.5.2.0_ChoiceExhaustive", "The choices in a selected waveform should be exhaustive."),
    "selwave.Flow": ("8.7.0.0_FlowAllowed", "Others choice is only allowed for the last alternative and as its "
                     "only choice."),
    "selwave.Static": ("8.7.0.0_StaticChoice", "Simple expression and discrete ranges given as choices in a "
                       "selected waveform should be locally static."),
    "selwave.Belong": ("8.7.0.0_ChoiceBelong", "Out of constraint of case expression by value of choice element."),
    # Case statements.
    "case.Type": ("8.7.0.0_TypeAllowed", "Case expression should be of discrete type, or of one-dimensional "
                  "character array type. if the case expression is of a one-dimensional character array type, "
                  "then the expression should be the name of an object whose subtype is locally static, or it "
                  "should be a qualified expression or type conversion whose type mark denotes a locally static "
                  "subtype."),
    "case.Readable": ("8.7.0.0_ModeReadable", "Case expression in a case statement should be readable."),
    "case.Cover": ("8.7.0.0_ChoiceCover", "The choices in a case statement should be exhaustiveand mutually "
                   "exclusive."),
    "alt.Flow": ("8.7.0.0_FlowAllowed", "Others choice of case alternative is only allowed for the last "
                 "alternative."),
    "alt.Static": ("8.7.0.0_StaticChoice", "Case alternative choice should be locally static."),
    "alt.Belong": ("4.3.3.2_ChoiceBelong", "Out of constraint of case expression by value of choice element."),
    # Component instantiations.
    "inst.Association": ("5.2.1.0_AssociationAllowed", "Each local generic and port of `%s' component should be "
                         "associated fully and exactly once in a component instantiation statement."),
    "inst.Port": ("1.1.1.0_PortAllowed", "A port of any mode other than in may be unconnected as long as its type "
                  "is not an unconstrained array type"),
    "inst.StaticName": ("1.1.2.0_PortAllowed", "Association actual does not have a static name"),
    # Aliases.
    "alias.Static": ("4.3.4_StaticName", "Aliased name should be a locally static name."),
    "op.Divide": ("7.2.6.0_DivideByZero", "Can not divided by zero."),
    "op.Power": ("7.2.7.0_a", "Left operand of `**' operator should be floating type."),
    "index.Belong": ("6.5.0.0_IndexBelong", "Out of constraint of indexed name by index value."),
    "const.Belong": ("4.3.1.1_ValueBelong", "Out of constraint of constant `%s' by value of default expression."),
    "sig.Target": ("8.3.0.0_TargetAllowed", "Target must denote a signal for which writing is permitted. If the "
                   "target is in the form of an aggregate, the expression of each element association should be a "
                   "locally static signal name. And the element association cannot contains an Others choice or a "
                   "choice that is a discrete range."),
    "process.Passive": ("1.1.3.0_FlowAllowed", "Process statement in entity statement part should be a passive "
                        "process."),
    "var.Belong": ("8.4.0.0_ValueBelong", "Out of constraint of target by value of assign expression."),
    # Reports of other checks, and of the front end (no rule id), that a
    # row's text also gives.
    "return.Flow": ("8.11.0.0_FlowAllowed", "Return statement must appear within subprogram body. If appearing in a "
                    "function body, must have an expression. If appearing in a procedure body, cannot have an "
                    "expression."),
    "syntax.Region": (None, "A signal or variable `%s' was not declared within subprogram region."),
    "lit.Belong": ("7.3.4.0_ValueBelong", "Out of constraint denoted at target type by literal."),
    "sig.Constraint": ("4.3.1.2_RangeAllowed", "Constraint of signal `%s' is illegal."),
    "wave.Readable": ("8.4.1.0_ModeReadable", "Value expression in waveform should be readable."),
    "const.Length": ("4.3.1.1_LengthSame", "Array index range length mismatch between constant `%s' and its "
                     "default expression."),
    "wave.Length": ("8.4.1.0_LengthSame", "Array index range length mismatch between target of signal assignment "
                    "and its corresponding value expression."),
}

ENTITY = "entity e is port (pin : in bit; pout : out bit); end e;\n"


def arch(decls, stmts=""):
    """The entity on line 1, the architecture from line 2: one declaration
    line makes its statements start on line 5."""
    return ENTITY + f"architecture a of e is\n{decls}\nbegin\n{stmts}\nend a;\n"


def in_process(body, decls="", sensitivity=""):
    """A process on line 5 whose declarations stand on line 6 and whose
    statement part starts on line 8."""
    return arch("signal s : bit;", f"process {sensitivity}\n{decls}\nbegin\n{body}\nend process;")


Q = "'"  # attribute tick inside f-strings

LEAF = ("entity leaf is\n  generic (w : integer := 4);\n"
        "  port (clk : in bit; d : in bit_vector(3 downto 0); q : out bit_vector);\nend leaf;\n"
        "architecture rtl of leaf is\nbegin\nend rtl;\n")


def instance(stmt):
    """Entity leaf (an unconstrained out port) and its architecture on lines 1
    to 7, its configuration, an architecture with component cell; the
    instantiation stands on line 20."""
    return (LEAF + "configuration leaf_conf of leaf is\n  for rtl\n  end for;\nend leaf_conf;\n"
            "entity top is end top;\narchitecture s of top is\n"
            "  component cell\n    generic (w : integer);\n    port (a : in bit; y : out bit);\n  end component;\n"
            "  signal clk, b : bit; signal d, q : bit_vector(3 downto 0); signal n : integer := 4;\n"
            f"begin\n{stmt}\nend s;\n")


# (class, what, level, text, [(line, rule[, %s argument])...]).
CASES = [
    # Record and array aggregates: the chain stops at the first failing rule.
    ("aggregate", "record aggregate named in full", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (b => '0', a => 1);"), []),
    ("aggregate", "record aggregate in positions", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (1, '0');"), []),
    ("aggregate", "record aggregate missing a field", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (a => 1);"),
     [(3, "rec.Full")]),
    ("aggregate", "record aggregate with others first", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (others => 1, a => 2);"),
     [(3, "rec.Others")]),
    ("aggregate", "record aggregate with others for two fields", "93",
     arch("type rec is record a, b : integer; end record; constant c : rec := (others => 1);"), []),
    ("aggregate", "record aggregate with others for fields of two types", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (others => 1);"),
     [(3, "rec.ElementType")]),
    ("aggregate", "record aggregate with a name and others", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (b => '1', others => 1);"), []),
    ("choice", "two fields of two types for one bit", "93",
     arch("type rec is record a : integer; b : bit; end record; constant c : rec := (a | b => '1');"),
     [(3, "choice.Allowed")]),
    ("choice", "two integer fields for one integer", "93",
     arch("type rec is record a : integer; b : integer; end record; constant c : rec := (a | b => 1);"), []),
    ("aggregate", "array aggregate with a repeated index", "93",
     arch("type arr is array (0 to 3) of integer; constant c : arr := (0 => 1, 1 => 2, 2 => 3, 3 => 4, 3 => 5);"),
     [(3, "arr.Multiple")]),
    ("aggregate", "array aggregate with an index beyond the range", "93",
     arch("type arr is array (0 to 3) of integer; constant c : arr := (0 => 1, 1 => 2, 2 => 3, 4 => 4);"),
     [(3, "arr.Bound"), (3, "const.Length", "c")]),
    ("aggregate", "array aggregate with others before a name", "93",
     arch("type arr is array (0 to 3) of integer;\nsignal s : arr;", "s <= (others => 1, 0 => 2);"),
     [(6, "arr.Others")]),
    ("aggregate", "array aggregate with a name and others", "93",
     arch("type arr is array (0 to 3) of integer; constant c : arr := (0 => 1, others => 0);"), []),
    ("aggregate", "array aggregate of a range and a name", "93",
     arch("type arr is array (0 to 3) of integer; constant c : arr := (0 to 2 => 1, 3 => 0);"), []),

    # Operators and indexed names with static operands.
    ("operator", "division by a static zero", "93",
     arch("constant c : integer := 4 / 0;"), [(3, "op.Divide"), (3, "const.Belong", "c")]),
    ("operator", "division by a static two", "93", arch("constant c : integer := 4 / 2;"), []),
    ("operator", "integer to a negative static power", "93",
     arch("constant c : integer := 2 ** (-2);"), [(3, "op.Power")]),
    ("operator", "real to a negative static power", "93", arch("constant c : real := 2.0 ** (-2);"), []),
    ("indexed name", "static index beyond the range", "93",
     arch("signal v : bit_vector(7 downto 0); signal t : bit;", "t <= v(8);"), [(5, "index.Belong")]),
    ("indexed name", "static index inside the range", "93",
     arch("signal v : bit_vector(7 downto 0); signal t : bit;", "t <= v(7);"), []),

    # Designs on the IEEE packages that break one rule each.
    ("design", "bit-string literals of a std_logic_vector", "93",
     "library ieee; use ieee.std_logic_1164.all;\nentity e is end e;\narchitecture a of e is\n"
     "signal s : std_logic_vector(7 downto 0); signal b : boolean;\nbegin\n"
     "s <= x\"0F\";\nb <= s = x\"0F\" or s = std_logic_vector'(x\"F0\");\nend a;\n", []),
    ("design", "process writes an in port", "93",
     "library ieee; use ieee.std_logic_1164.all;\n"
     "entity e is port (a : in std_logic; y : out std_logic); end e;\narchitecture a of e is\nbegin\n"
     "process (a) begin\n  a <= '1';\n  y <= a;\nend process;\nend a;\n", [(6, "sig.Target")]),
    ("design", "process of an entity drives a port", "93",
     "library ieee; use ieee.std_logic_1164.all;\n"
     "entity e is port (a : in std_logic; y : out std_logic);\nbegin\n"
     "  process (a) begin\n    y <= a;\n  end process;\nend e;\n", [(4, "process.Passive")]),
    ("design", "passive process of an entity", "93",
     "library ieee; use ieee.std_logic_1164.all;\n"
     "entity e is port (a : in std_logic; y : out std_logic);\nbegin\n"
     "  process (a) begin\n    assert a /= 'X';\n  end process;\nend e;\n", []),
    ("design", "variable of a natural range takes 16", "93",
     "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\n"
     "entity e is port (a : in std_logic_vector(3 downto 0); y : out unsigned(3 downto 0)); end e;\n"
     "architecture a of e is\nbegin\nprocess (a)\n  variable n : natural range 0 to 15;\nbegin\n"
     "  n := to_integer(unsigned(a));\n  n := 16;\n  y <= to_unsigned(n, 4);\nend process;\nend a;\n",
     [(9, "var.Belong")]),

    # Attribute names.
    ("attribute name", "'LENGTH of a scalar type", "93",
     arch(f"constant c : integer := integer{Q}length;"), [(3, "attr.Prefix"), (3, "attr.Parameter")]),
    ("attribute name", "'LENGTH of an unconstrained array type", "93",
     arch(f"type arr is array (natural range <>) of bit; constant c : integer := arr{Q}length;"),
     [(3, "attr.Unconstrained")]),
    ("attribute name", "'LENGTH of a constrained array type", "93",
     arch(f"type arr is array (0 to 3) of bit; constant c : integer := arr{Q}length;"), []),
    ("attribute name", "'LENGTH of a signal with a dimension", "93",
     arch(f"signal v : bit_vector(7 downto 0); constant c : integer := v{Q}length(1);"), []),
    ("attribute name", "'SUCC of the last literal", "93",
     arch(f"type col is (r, g, b); constant c : col := col{Q}succ(b);"), [(3, "attr.Succ")]),
    ("attribute name", "'SUCC inside the type", "93",
     arch(f"type col is (r, g, b); constant c : col := col{Q}succ(g);"), []),
    ("attribute name", "'PRED of the first literal", "93",
     arch(f"type col is (r, g, b); constant c : col := col{Q}pred(r);"), [(3, "attr.Pred")]),
    ("attribute name", "'LEFTOF of the left literal", "93",
     arch(f"type col is (r, g, b); constant c : col := col{Q}leftof(r);"), [(3, "attr.Leftof")]),
    ("attribute name", "'RIGHTOF of the right literal", "93",
     arch(f"type col is (r, g, b); constant c : col := col{Q}rightof(b);"), [(3, "attr.Rightof")]),
    ("attribute name", "'IMAGE into a string constant", "93",
     arch(f"type col is (r, g, b); constant c : string := col{Q}image(b);"), []),
    ("attribute name", "'IMAGE into a string signal", "93",
     arch("type col is (r, g, b); signal x : col; signal st : string(1 to 3);",
          f"process begin st <= col{Q}image(x); wait; end process;"), []),
    ("attribute name", "'VAL of an in port", "93",
     "entity e is port (pi : in integer); end e;\narchitecture a of e is\ntype col is (r, g, b);\n"
     f"signal c : col;\nbegin\nc <= col{Q}val(pi);\nend a;\n", []),
    ("selected name", ".ALL of an out access parameter", "93",
     arch("type ptr is access integer;\nprocedure p (variable x : out ptr) is begin x.all := 1; end;"),
     [(4, "name.Prefix")]),
    ("selected name", ".ALL of an inout access parameter", "93",
     arch("type ptr is access integer;\nprocedure p (variable x : inout ptr) is begin x.all := 1; end;"), []),
    ("attribute name", "'EVENT of an out port", "93",
     arch("signal t : boolean;", f"t <= pout{Q}event;"), [(5, "wave.Readable")]),

    # Index constraints and slices.
    ("range", "string index from 0", "93",
     arch("signal s : string(0 to 3);"), [(3, "lit.Belong"), (3, "sig.Constraint", "s"), (3, "range.Allowed")]),
    ("range", "string index from 1", "93", arch("signal s : string(1 to 4);"), []),
    # Each dimension of an index constraint against its own index subtype:
    # the bounds of one dimension lie in every subtype, the other's do not.
    ("range", "second dimension below its index subtype", "93",
     arch("type grid is array (natural range <>, positive range <>) of bit; signal g : grid(1 to 3, 0 to 2);"),
     [(3, "lit.Belong"), (3, "sig.Constraint", "g"), (3, "range.Allowed")]),
    ("range", "first dimension below its index subtype", "93",
     arch("type grid is array (positive range <>, natural range <>) of bit; signal g : grid(0 to 2, 1 to 3);"),
     [(3, "lit.Belong"), (3, "sig.Constraint", "g"), (3, "range.Allowed")]),
    ("range", "two dimensions within their index subtypes", "93",
     arch("type grid is array (positive range <>, natural range <>) of bit; signal g : grid(1 to 2, 0 to 3);"), []),
    ("range", "fifth dimension below its index subtype", "93",
     arch("type cube is array (natural range <>, natural range <>, natural range <>, natural range <>, "
          "positive range <>) of bit; signal c : cube(1 to 2, 1 to 2, 1 to 2, 1 to 2, 0 to 1);"),
     [(3, "lit.Belong"), (3, "sig.Constraint", "c"), (3, "range.Allowed")]),
    ("range", "five dimensions within their index subtypes", "93",
     arch("type cube is array (natural range <>, natural range <>, natural range <>, natural range <>, "
          "positive range <>) of bit; signal c : cube(0 to 1, 0 to 1, 0 to 1, 0 to 1, 1 to 2);"), []),
    ("range", "slice below the prefix's range", "93",
     arch("signal s : bit_vector(1 to 8); signal t : bit_vector(0 to 3);", "t <= s(0 to 3);"),
     [(5, "slice.Bound")]),
    ("range", "slice against the prefix's direction", "93",
     arch("signal s : bit_vector(7 downto 0); signal t : bit_vector(0 to 3);", "t <= s(0 to 3);"),
     [(5, "slice.Direction")]),
    ("range", "slice inside the prefix's range", "93",
     arch("signal s : bit_vector(1 to 8); signal t : bit_vector(0 to 3);", "t <= s(1 to 4);"), []),

    # Aliases: the aliased name must be static, globally static is enough.
    ("alias", "alias of an element at a generic's index", "93",
     "entity g is generic (n : positive := 4); end g;\narchitecture a of g is\n"
     "signal r : bit_vector(n - 1 downto 0);\nalias top : bit is r(n - 1);\nbegin\nend a;\n", []),
    ("alias", "alias of an element at a signal's index", "93",
     arch("signal r : bit_vector(3 downto 0); signal i : integer := 0; alias x : bit is r(i);"),
     [(3, "alias.Static")]),

    # Function calls: every parameter associated once.
    ("function call", "a parameter named after its position", "93",
     arch("function f (a : integer; b : integer := 0) return integer is begin return a + b; end; signal x : integer;", "x <= f(1, a => 1);"), [(5, "call.Association", "f")]),
    ("function call", "named in any order, a default left out", "93",
     arch("function f (a : integer; b : integer := 0) return integer is begin return a + b; end; signal x : integer;", "x <= f(b => 1, a => 2) + f(a => 3) + f(4);"), []),
    # Functions: only an impure one reads a signal declared outside it.
    ("function call", "impure function reads a signal", "93",
     arch("signal cnt : integer;\nimpure function full return boolean is begin return cnt = 4; end;",
          "process begin assert not full; wait; end process;"), []),
    ("function call", "pure function reads a signal", "93",
     arch("signal cnt : integer;\nfunction full return boolean is begin return cnt = 4; end;"),
     [(4, "syntax.Region", "cnt"), (4, "return.Flow")]),

    # Lengths of objects declared with an index constraint of their own.
    ("length", "five bits into a constant of four", "93",
     arch('constant c : bit_vector(3 downto 0) := "10101";'), [(3, "const.Length", "c")]),
    ("length", "four bits into a constant of four", "93", arch('constant c : bit_vector(3 downto 0) := "1010";'), []),
    ("length", "aggregate of five into a signal of four", "93",
     arch("signal b : bit_vector(3 downto 0);", "b <= ('1', '0', '1', '0', '1');"), [(5, "wave.Length")]),
    ("length", "two halves into a signal of four", "93",
     arch("signal b : bit_vector(3 downto 0); signal h : bit_vector(1 downto 0);", "b <= h & h;"), []),
    ("length", "five characters into an unsigned of four", "93",
     "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\nentity e is end e;\n"
     "architecture a of e is\nsignal u : unsigned(3 downto 0);\nbegin\nu <= \"10101\";\nend a;\n",
     [(6, "wave.Length")]),
    ("length", "a resized value into an unsigned of four", "93",
     "library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;\nentity e is end e;\n"
     "architecture a of e is\nsignal u : unsigned(3 downto 0);\nbegin\nu <= resize(u + 1, 4);\nend a;\n", []),

    # Component instantiations: of a component, of an entity, of a
    # configuration (the messages name the entity).
    ("component instantiation", "in port of an entity left out", "93",
     instance("u0 : entity work.leaf port map (d => d, q => q);"), [(20, "inst.Association", "leaf")]),
    ("component instantiation", "in port of a configuration left out", "93",
     instance("u0 : configuration work.leaf_conf port map (d => d, q => q);"), [(20, "inst.Association", "leaf")]),
    ("component instantiation", "port of a component named twice", "93",
     instance("u0 : cell generic map (w => 2) port map (a => clk, a => clk, y => b);"),
     [(20, "inst.Association", "cell")]),
    ("component instantiation", "generic of a component left out", "93",
     instance("u0 : cell port map (a => clk, y => b);"), [(20, "inst.Association", "cell")]),
    ("component instantiation", "unconstrained out port left open", "93",
     instance("u0 : entity work.leaf port map (clk => clk, d => d, q => open);"), [(20, "inst.Port")]),
    ("component instantiation", "expression as the actual of a port", "93",
     instance("u0 : entity work.leaf port map (clk => clk, d => d and d, q => q);"),
     [(20, "inst.StaticName"), (20, "arrow.Class")]),
    ("component instantiation", "label used twice", "93",
     instance("u0 : cell generic map (w => 2) port map (a => clk, y => b);\n"
              "u0 : cell generic map (w => 2) port map (a => clk, y => b);"), [(21, "label.Unique", "u0")]),
    ("component instantiation", "every form legal, out ports open", "93",
     instance("u0 : cell generic map (w => 2) port map (a => clk, y => open);\n"
              "u1 : cell generic map (2) port map (clk, b);\n"
              "u2 : entity work.leaf(rtl) generic map (4) port map (clk, d, q);\n"
              "u3 : entity work.leaf port map (clk => clk, d => d, q => q);\n"
              "u4 : configuration work.leaf_conf port map (clk, d, q);"), []),
    ("component instantiation", "VHDL-87 instance of a component", "87",
     instance("u0 : cell generic map (w => 2) port map (a => clk, y => b);"), []),

    # Procedure calls.
    ("procedure call", "a parameter named after its position", "93",
     arch("procedure p (a : integer; b : integer := 0) is begin end;", "process begin p(1, a => 2); wait; end process;"),
     [(5, "proc.Association", "p")]),
    ("procedure call", "named in any order, a default left out", "93",
     arch("procedure p (a : integer; b : integer := 0) is begin end;",
          "process begin p(b => 2, a => 1); p(a => 1); wait; end process;"), []),
    ("procedure call", "procedure with a wait called from a sensitive process", "93",
     arch("procedure p (a : integer) is begin wait; end;", "process (pin) begin\np(1);\nend process;"),
     [(6, "proc.Flow")]),
    ("procedure call", "procedure with a wait called from a waiting process", "93",
     arch("procedure p (a : integer) is begin wait; end;", "process begin\np(1);\nwait;\nend process;"), []),

    # Concurrent procedure calls.
    ("concurrent procedure call", "variable parameter", "93",
     arch("procedure p (variable v : inout integer) is begin end;", "p(3);"),
     [(5, "arrow.Class"), (5, "arrow.Mode"), (5, "cproc.Flow", "p")]),
    ("concurrent procedure call", "signal and constant parameters", "93",
     arch("procedure p (signal x : in bit; constant k : integer) is begin end;", "p(pin, 3);"), []),
    ("concurrent procedure call", "a signal parameter named twice", "93",
     arch("procedure p (constant a : integer; signal b : in bit) is begin end;", "p(1, b => pin, b => pin);"),
     [(5, "cproc.Association", "p")]),
    ("concurrent procedure call", "named signal parameter", "93",
     arch("procedure p (constant a : integer; signal b : in bit) is begin end;", "p(b => pin, a => 1);"), []),
    ("concurrent procedure call", "label used twice", "93",
     arch("procedure p (constant k : integer) is begin end;", "c1 : p(1);\nc1 : p(2);"),
     [(6, "label.Unique", "c1")]),

    # Block statements.
    ("block", "port left without a map", "93",
     arch("signal s : bit;", "b : block port (x : in bit); begin end block;"), [(5, "block.Association")]),
    ("block", "generic left without a map", "93",
     arch("signal s : bit;", "b : block generic (g : integer); begin end block;"), [(5, "block.Association")]),
    ("block", "guarded block", "93",
     arch("signal s : bit;", "b : block (pin = '1') begin s <= guarded pin; end block;"), []),
    ("block", "label used twice", "93",
     arch("signal s : bit;", "b : block begin end block;\nb : block begin end block;"), [(6, "label.Unique", "b")]),

    # Selected signal assignments.
    ("selected signal assignment", "a literal missing", "93",
     arch("type col is (r, g, b); signal c : col; signal t : bit;", "with c select t <= '1' when r, '0' when g;"),
     [(5, "sel.Exhaustive")]),
    ("selected signal assignment", "every literal chosen", "93",
     arch("type col is (r, g, b); signal c : col; signal t : bit;",
          "with c select t <= '1' when r, '0' when g | b;"), []),
    ("selected signal assignment", "a literal chosen twice", "93",
     arch("type col is (r, g, b); signal c : col; signal t : bit;",
          "with c select t <= '1' when r, '0' when g | r, '0' when b;"),
     [(5, "sel.Exclusive"), (5, "sel.Exhaustive")]),
    ("selected signal assignment", "select on a real", "93",
     arch("signal c : real; signal t : bit;", "with c select t <= '1' when others;"), [(5, "sel.Type")]),
    ("selected signal assignment", "select on an out port", "93",
     arch("signal t : bit;", "with pout select t <= '1' when others;"), [(5, "sel.Readable")]),
    ("selected signal assignment", "target an in port", "93",
     arch("signal c : integer;", "with c select pin <= '1' when others;"), [(5, "sel.Target")]),
    ("selected signal assignment", "choice of a signal", "93",
     arch("signal c, d : integer; signal t : bit;", "with c select t <= '1' when d, '0' when others;"),
     [(5, "selwave.Static")]),
    ("selected signal assignment", "others first", "93",
     arch("type col is (r, g, b); signal c : col; signal t : bit;", "with c select t <= '1' when others, '0' when r;"),
     [(5, "selwave.Flow")]),
    ("selected signal assignment", "integer choices with others", "93",
     arch("signal c : integer; signal t : bit;", "with c select t <= '1' when 0 | 2, '0' when 1, 'X' when others;"
          .replace("'X'", "'0'")), []),
    ("selected signal assignment", "label used twice", "93",
     arch("signal c : integer; signal t : bit;",
          "l : with c select t <= '1' when others;\nl : with c select t <= '0' when others;"),
     [(6, "sel.Label", "l")]),

    # Case statements.
    ("case statement", "integer subtype with a gap", "93",
     in_process("case i is when 0 => null; when 2 to 7 => null; end case;",
                "subtype sm is integer range 0 to 7; variable i : sm;", "(pin)"), [(8, "case.Cover")]),
    ("case statement", "integer subtype covered", "93",
     in_process("case i is when 0 => null; when 1 to 7 => null; end case;",
                "subtype sm is integer range 0 to 7; variable i : sm;", "(pin)"), []),
    ("case statement", "a value chosen twice", "93",
     in_process("case i is when 0 => null; when 0 => null; when others => null; end case;",
                "variable i : integer;", "(pin)"), [(8, "case.Cover")]),
    ("case statement", "others first", "93",
     in_process("case i is when others => null; when 0 => null; end case;", "variable i : integer;", "(pin)"),
     [(8, "case.Cover"), (8, "alt.Flow")]),
    ("case statement", "choice of a variable", "93",
     in_process("case i is when j => null; when others => null; end case;", "variable i, j : integer;", "(pin)"),
     [(8, "alt.Static")]),
    ("case statement", "case on a real", "93",
     in_process("case r is when others => null; end case;", "variable r : real;", "(pin)"),
     [(8, "case.Type"), (8, "case.Cover")]),
    ("case statement", "case on an out port", "93",
     in_process("case pout is when others => null; end case;", "", "(pin)"), [(8, "case.Readable")]),
    ("case statement", "enumeration covered by a range", "93",
     in_process("case c is when r to g => null; when b => null; end case;",
                "type col is (r, g, b); variable c : col;", "(pin)"), []),
    ("case statement", "enumeration missing a literal", "93",
     in_process("case c is when r => null; when b => null; end case;",
                "type col is (r, g, b); variable c : col;", "(pin)"), [(8, "case.Cover")]),
    ("case statement", "bit vector signal, every value in two alternatives", "93",
     in_process('case v is when "00" | "01" => null; when "10" | "11" => null; end case;', "", "(v)")
     .replace("signal s : bit;", "signal v : bit_vector(1 downto 0);"), []),
    ("case statement", "bit vector signal, a value missing", "93",
     in_process('case v is when "00" => null; when "01" => null; when "10" => null; end case;', "", "(v)")
     .replace("signal s : bit;", "signal v : bit_vector(1 downto 0);"), [(8, "case.Cover")]),
    ("case statement", "bit vector subtype, every value", "93",
     in_process('case v is when "00" | "01" | "10" | "11" => null; end case;', "", "(v)")
     .replace("signal s : bit;", "subtype two is bit_vector(1 downto 0); signal v : two;"), []),
    ("case statement", "std_logic_vector without others", "93",
     "library ieee; use ieee.std_logic_1164.all;\n" +
     in_process('case v is when "00" => null; when "01" => null; when "10" => null; when "11" => null; end case;',
                "", "(v)").replace("signal s : bit;", "signal v : std_logic_vector(1 downto 0);"),
     [(9, "case.Cover")]),
    ("case statement", "choice outside the subtype", "93",
     in_process("case i is when 0 to 3 => null; when 7 => null; end case;",
                "subtype sm is integer range 0 to 3; variable i : sm;", "(pin)"),
     [(8, "case.Cover"), (8, "lit.Belong"), (8, "alt.Belong")]),
]


def expected_text(rows):
    out = []
    for entry in rows:
        line, rule = entry[0], entry[1]
        message = RULES[rule][1]
        if len(entry) > 2:
            message = message % entry[2]
        kind = "semantic" if RULES[rule][0] else "syntactic"
        out.append(f"case.vhd({line}): {kind} error: {message}\n")
    return "".join(out)


def reports_of(stderr):
    """The reports of a run: standard error without the banner, progress,
    save and summary lines."""
    body = stderr.split("Analyze VHDL File (case.vhd)\n", 1)[-1]
    body = body.rsplit("File: case.vhd, Errors: ", 1)[0]
    return "".join(line + "\n" for line in body.split("\n")
                   if line and not line.startswith("... ") and not line.startswith("    Saving "))


def designs(directory):
    """(name, level, text) of every legal design."""
    found = []
    for name in sorted(os.listdir(directory)):
        if name.endswith(".vhd"):
            with open(os.path.join(directory, name)) as f:
                found.append((name, "87" if name.endswith("87.vhd") else "93", f.read()))
    return found


def analyse(mordane, build, run, level, text):
    os.makedirs(os.path.join(run, "work"))
    with open(os.path.join(run, "case.vhd"), "w") as f:
        f.write(text)
    return subprocess.run([mordane, "-s", "1" if level == "93" else "0", "case.vhd"], cwd=run,
                          env=dict(os.environ, HOX=build), capture_output=True, text=True)


def run_designs(mordane, build, directory):
    """Every legal design: no report, a zero count, every unit saved."""
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, level, text in designs(directory):
            r = analyse(mordane, build, os.path.join(tmp, name), level, text)
            units = len(re.findall(r"^\.\.\. ", r.stderr, re.M))
            saves = len(re.findall(r"^    Saving ", r.stderr, re.M))
            if reports_of(r.stderr) or "File: case.vhd, Errors: 0\n" not in r.stderr or saves != units \
                    or r.returncode != 0:
                failures += 1
                print(f"FAIL design {name}: {units} units, {saves} saved\n{reports_of(r.stderr)}")
    return failures


def row_problems(r, rows):
    """What a mordane run r gets wrong against a row's reports: the reports
    themselves, the status and error count, and the units saved (all of them
    for a legal text, not all for one with reports)."""
    got = reports_of(r.stderr)
    want = expected_text(rows)
    count = re.search(r"File: case.vhd, Errors: (\d+)", r.stderr)
    problems = []
    if got != want:
        problems.append(f"reports:\n{got}expected:\n{want}")
    if r.returncode != (1 if rows else 0) or not count or int(count.group(1)) != len(rows):
        problems.append(f"status {r.returncode}, summary {count.group(0) if count else None}")
    units = len(re.findall(r"^\.\.\. ", r.stderr, re.M))
    saves = len(re.findall(r"^    Saving ", r.stderr, re.M))
    if (saves == units) if rows else (saves != units):
        problems.append(f"{saves} of {units} units saved")
    return problems


def run_mordane(mordane, build, directory):
    failures = run_designs(mordane, build, directory)
    with tempfile.TemporaryDirectory() as tmp:
        for number, (cls, what, level, text, rows) in enumerate(CASES):
            run = os.path.join(tmp, f"case{number}")
            r = analyse(mordane, build, run, level, text)
            problems = row_problems(r, rows)
            if problems:
                failures += 1
                print(f"FAIL {cls}: {what}\n" + "\n".join(problems))
    print(f"{failures} failure(s) among {len(CASES)} rows and the legal designs")
    return 1 if failures else 0


def main(argv):
    names = [(cls, what) for cls, what, *_ in CASES]
    if len(set(names)) != len(names):
        print("rows named twice:", sorted({n for n in names if names.count(n) > 1}))
        return 1
    if len(argv) == 3 and argv[1] == "ghdl":
        rows = [(f"{cls}: {what}", not rows, level, text) for cls, what, level, text, rows in CASES]
        rows += [(f"design {name}", True, level, text) for name, level, text in designs(argv[2])]
        return agree_with_ghdl([(what, legal, "93c" if level == "93" else "87", text)
                                for what, legal, level, text in rows],
                               flags=("-Werror=runtime-error", "-Werror=pure"))
    if len(argv) == 5 and argv[1] == "mordane":
        return run_mordane(*(os.path.abspath(a) for a in argv[2:5]))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
