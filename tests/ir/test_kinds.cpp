// Kind codes and their printable names are part of the unit-file format and of
// every printed dump, so each table is checked entry by entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/intrinsic.h"

namespace {
// Copies the first n names into strings, so a mismatch shows up entry by entry; n must not exceed
// the array's length.
std::vector<std::string> table(const char *const *t, int n) {
    return std::vector<std::string>(t, t + n);
}
}  // namespace

// Each position is the kind's code, so order matters as much as spelling. operatorKind holds "+"
// and "-" twice, at 19 and 20 and again at 22 and 23. attrKind and operatorKind end with a "$"
// entry.
TEST(Kinds, NameTables) {
    using V = std::vector<std::string>;
    EXPECT_EQ(table(objectType, 29),
              (V{"invalid", "alias", "arch_body", "attribute", "attr_spec", "block_conf", "comment", "component",
                 "comp_conf", "configuration", "conf_spec", "constant", "context", "disc_spec", "entity", "file",
                 "library", "literal", "operator", "package", "pack_body", "signal", "statement", "subprogram",
                 "type", "use", "variable", "group_temp", "group"}));
    EXPECT_EQ(table(assignOption, 5),
              (V{"invalid", "inertial", "transport", "guarded_inertial", "guarded_transport"}));
    EXPECT_EQ(table(attrKind, 41),
              (V{"invalid", "user", "base", "left", "right", "high", "low", "ascending", "image", "value", "pos",
                 "val", "succ", "pred", "leftof", "rightof", "left_", "right_", "high_", "low_", "ascending_",
                 "range", "reverse_range", "length", "delayed", "stable", "quiet", "transaction", "event", "active",
                 "last_event", "last_active", "last_value", "driving", "driving_value", "simple_name",
                 "instance_name", "path_name", "behavior", "structure", "$"}));
    EXPECT_EQ(table(literalKind, 6), (V{"invalid", "integer", "float", "string", "bit_string", "null"}));
    EXPECT_EQ(table(modeKind, 7), (V{"invalid", "null", "in", "out", "inout", "buffer", "linkage"}));
    EXPECT_EQ(table(operatorKind, 47),
              (V{"invalid", "and", "or", "nand", "nor", "xnor", "xor", "=", "/=", "<", "<=", ">", ">=", "sll",
                 "srl", "sla", "sra", "rol", "ror", "+", "-", "&", "+", "-", "*", "/", "mod", "rem", "**", "abs",
                 "not", "aggregate", "func_call", "qualified", "type_conv", "allocator", "physical", "arrow",
                 "choice", "range", "to", "downto", "selected", "indexed", "slice", "attribute", "$"}));
    EXPECT_EQ(table(signalKind, 4), (V{"invalid", "null", "register", "bus"}));
    EXPECT_EQ(table(stmtKind, 26),
              (V{"invalid", "block", "process", "conc_proc_call", "conc_assert", "cond_sig_assign",
                 "sel_sig_assign", "comp_inst", "generate", "wait", "assert", "sig_assign", "var_assign",
                 "proc_call", "if", "case", "loop", "next", "exit", "return", "null", "cond_wave", "sel_wave",
                 "if_alt", "case_alt", "waveform"}));
    EXPECT_EQ(table(subprogKind, 5), (V{"invalid", "procedure", "proc_body", "function", "func_body"}));
    EXPECT_EQ(table(typeKind, 14),
              (V{"invalid", "subtype", "enum", "element", "integer", "float", "physical", "unit", "incomplete",
                 "array", "record", "field", "access", "file"}));
}

// sizeof gives the element count only because each array's full definition is visible through the
// header. Matching these counts to the compared lengths proves that no entry follows the ones
// checked above.
TEST(Kinds, TablesWithoutEndMarkHaveNoExtraEntry) {
    EXPECT_EQ(objectTypeSize, 29);
    EXPECT_EQ(sizeof objectType / sizeof *objectType, 29u);
    EXPECT_EQ(sizeof typeKind / sizeof *typeKind, 14u);
    EXPECT_EQ(sizeof attrKind / sizeof *attrKind, 41u);
    EXPECT_EQ(sizeof operatorKind / sizeof *operatorKind, 47u);
}

// Each code equals its name's position in its table. For example, op_plus is 22, the second "+"
// rather than the first at 19, and attr_reverse_range 22 is "reverse_range".
TEST(Kinds, SelectedCodes) {
    EXPECT_EQ(obj_group_temp, 27);
    EXPECT_EQ(op_plus, 22);
    EXPECT_EQ(op_attribute, 45);
    EXPECT_EQ(attr_reverse_range, 22);
    EXPECT_EQ(stmt_waveform, 25);
    EXPECT_EQ(type_field, 11);
    EXPECT_EQ(mode_linkage, 6);
    EXPECT_EQ(opt_guarded_transport, 4);
}

// Each enumeration is its own type, so overloads on them stay distinct.
namespace {
// If two of these kinds were aliases of one type, two of these declarations would define the same
// function and fail to compile.
int which(object_type) { return 1; }
int which(stmt_kind) { return 2; }
int which(operator_kind) { return 3; }
}  // namespace

// Each argument picks its own overload, so no enumerator converts to another kind's type during
// overload resolution.
TEST(Kinds, EnumerationsAreDistinctTypes) {
    EXPECT_EQ(which(obj_signal), 1);
    EXPECT_EQ(which(stmt_if), 2);
    EXPECT_EQ(which(op_and), 3);
}
