// Type and class predicates: character, string, discrete, scalar, numeric,
// unconstrained and discrete-array types, discrete ranges, guarded and
// resolved signals, guarded targets, passive statements, signal and variable
// names, and the attribute-kind classes. Every test runs with the reporter
// captured: a misuse answers 1 silently, and nothing may print a relation
// error by asking a node for a link its class lacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "ir/globals.h"

using namespace evaltest;

namespace {

// Every question of these tests stays silent.
class Predicates : public SilentTest {
protected:
    // A fresh builder for each test, so the nodes one test creates never reach another.
    Builder b;
    // The shared STANDARD fixture, read once and used by every test.
    const Standard &s = standard();
};

using Predicate = int (*)(Basic *);

// One question: a label printed on failure, the predicate, the node it is asked about, and the
// expected 0 or 1.
struct Row {
    const char *what;
    Predicate predicate;
    Basic *node;
    int expected;
};

// EXPECT rather than ASSERT, so every row is checked even after one fails, and the label shows
// which row failed.
void expectRows(const std::vector<Row> &rows) {
    for (const Row &r : rows)
        EXPECT_EQ(r.predicate(r.node), r.expected) << r.what;
}

// The fold appends the nodes in argument order. An empty pack gives an empty list, which the list
// forms of the predicates are asked about.
template <class... Nodes>
SLList<Basic *> list(Nodes... nodes) {
    SLList<Basic *> out;
    (out.append(nodes), ...);
    return out;
}

// A bare statement with no label. Signal assignments get opt_inertial as their delay option; every
// other kind gets opt_invalid.
Basic *statement(Builder &b, stmt_kind kind) {
    const bool assigns = kind == stmt_sig_assign;
    return b.unit().create_statement(b.line, kind, nullptr, assigns ? opt_inertial : opt_invalid);
}

}  // namespace

// The rows encode the rule. A character type is an enumeration type whose literals are all
// character literals, so BIT qualifies, BOOLEAN does not, and a subtype of CHARACTER does not
// either. A string type is a one-dimensional array whose element is a character type or a subtype
// of one, so TEXT of LETTERS qualifies. A subtype of STRING, an array of BOOLEAN and a
// two-dimensional array do not. Null gives 0 to isCharacterType but the misuse answer 1 to
// isStringType.
TEST_F(Predicates, CharacterAndStringTypes) {
    Basic *logic = b.enumType("LOGIC", {"'0'", "'1'", "'Z'"});
    Basic *letters = b.subtype("LETTERS", s.character, {b.to(s.chr('a'), s.chr('z'))});
    Basic *name = b.subtype("NAME", s.string, {b.to(1, 8)});
    // rangeNode with a type mark and no range is an open index, as in "NATURAL range <>".
    Basic *text = b.arrayType("TEXT", {b.rangeNode(s.natural, nullptr)}, letters);
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.natural, nullptr), b.rangeNode(s.natural, nullptr)},
                                s.character);
    Basic *flags = b.arrayType("FLAGS", {b.rangeNode(s.natural, nullptr)}, s.boolean);
    Basic *sig = b.signal("S", s.string);
    expectRows({
        {"CHARACTER", isCharacterType, s.character, 1},
        {"enumeration of character literals", isCharacterType, logic, 1},
        {"BOOLEAN", isCharacterType, s.boolean, 0},
        {"BIT", isCharacterType, s.bit, 1},
        {"subtype of CHARACTER", isCharacterType, letters, 0},
        {"INTEGER", isCharacterType, s.integer, 0},
        {"a signal", isCharacterType, sig, 0},
        {"null", isCharacterType, nullptr, 0},
        {"STRING", isStringType, s.string, 1},
        {"array of a subtype of CHARACTER", isStringType, text, 1},
        {"subtype of STRING", isStringType, name, 0},
        {"BIT_VECTOR (BIT's literals are character literals)", isStringType, s.bit_vector, 1},
        {"array of BOOLEAN", isStringType, flags, 0},
        {"two-dimensional array of CHARACTER", isStringType, matrix, 0},
        {"a signal of STRING", isStringType, sig, 0},
        {"null (misuse)", isStringType, nullptr, 1},
    });
}

// Discreteness is found through parent types: NATURAL and SMALL (a subtype of a subtype of
// INTEGER) answer 1, while REAL, its subtype, and TIME answer 0. isScalarType and isNumericType
// answer 0 for the subtype NATURAL but 1 for INTEGER, REAL and TIME, so only the named base types
// count there. A signal is a misuse for all three.
TEST_F(Predicates, DiscreteScalarNumericAndIncompleteTypes) {
    Basic *small = b.subtype("SMALL", s.natural, {b.to(0, 7)});
    Basic *cut = b.subtype("CUT", s.real);
    // An incomplete type made directly with type_incomplete, as a declaration before its full type
    // would leave it.
    Basic *incomplete = b.unit().create_type(b.line, type_incomplete, "CELL");
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    Basic *sig = b.signal("S", s.integer);
    expectRows({
        {"BOOLEAN", isDiscreteType, s.boolean, 1},
        {"INTEGER", isDiscreteType, s.integer, 1},
        {"NATURAL, through its parent", isDiscreteType, s.natural, 1},
        {"subtype of a subtype of INTEGER", isDiscreteType, small, 1},
        {"REAL", isDiscreteType, s.real, 0},
        {"subtype of REAL", isDiscreteType, cut, 0},
        {"TIME", isDiscreteType, s.time, 0},
        {"STRING", isDiscreteType, s.string, 0},
        {"null (misuse)", isDiscreteType, nullptr, 1},
        {"a signal (misuse)", isDiscreteType, sig, 1},

        {"INTEGER", isScalarType, s.integer, 1},
        {"REAL", isScalarType, s.real, 1},
        {"TIME", isScalarType, s.time, 1},
        {"BOOLEAN", isScalarType, s.boolean, 1},
        {"NATURAL", isScalarType, s.natural, 0},
        {"STRING", isScalarType, s.string, 0},
        {"a record", isScalarType, rec, 0},
        {"null (misuse)", isScalarType, nullptr, 1},
        {"a signal (misuse)", isScalarType, sig, 1},

        {"INTEGER", isNumericType, s.integer, 1},
        {"REAL", isNumericType, s.real, 1},
        {"TIME", isNumericType, s.time, 1},
        {"BOOLEAN", isNumericType, s.boolean, 0},
        {"NATURAL", isNumericType, s.natural, 0},
        {"a signal (misuse)", isNumericType, sig, 1},

        {"incomplete type", isIncompleteType, incomplete, 1},
        {"INTEGER", isIncompleteType, s.integer, 0},
        {"NATURAL", isIncompleteType, s.natural, 0},
        {"null (misuse)", isIncompleteType, nullptr, 1},
    });
}

// A subtype is unconstrained while it adds no bounds. SAME and AGAIN inherit STRING's openness
// through two levels, and an index range node with a type mark but no range keeps it open. A node
// carrying "1 to 4", a bounded array index, or a non-array type such as INTEGER answers 0. An
// array type with no index ranges at all counts as unconstrained.
TEST_F(Predicates, UnconstrainedTypes) {
    Basic *name = b.subtype("NAME", s.string, {b.to(1, 8)});
    Basic *same = b.subtype("SAME", s.string);
    Basic *again = b.subtype("AGAIN", same);
    Basic *open = b.subtype("OPEN_AGAIN", s.string, {b.rangeNode(s.positive, nullptr)});
    Basic *ranged = b.subtype("RANGED", s.string, {b.rangeNode(s.positive, b.to(1, 4))});
    Basic *word = b.arrayType("WORD", {b.rangeNode(nullptr, b.to(0, 7))}, s.bit);
    Basic *empty = b.arrayType("NO_INDEX", {}, s.bit);
    Basic *small = b.subtype("SMALL", s.integer, {b.to(0, 7)});
    expectRows({
        {"STRING", isUnconstrainedType, s.string, 1},
        {"subtype of STRING with (1 to 8)", isUnconstrainedType, name, 0},
        {"subtype of STRING without own constraint", isUnconstrainedType, same, 1},
        {"subtype of that subtype", isUnconstrainedType, again, 1},
        {"subtype of STRING with an open range node", isUnconstrainedType, open, 1},
        {"subtype of STRING with a bounded range node", isUnconstrainedType, ranged, 0},
        {"array with a bounded index", isUnconstrainedType, word, 0},
        {"array without index ranges", isUnconstrainedType, empty, 1},
        {"INTEGER", isUnconstrainedType, s.integer, 0},
        {"constrained subtype of INTEGER", isUnconstrainedType, small, 0},
        {"null (misuse)", isUnconstrainedType, nullptr, 1},
        {"a literal (misuse)", isUnconstrainedType, b.intLit(1), 1},
    });
}

// A discrete array here is a one-dimensional array type with a discrete element: BIT_VECTOR and
// STRING answer 1, an array of REAL or a two-dimensional array 0. A subtype of BIT_VECTOR answers
// 0, so only the array type itself is recognised. A signal is judged by its type, and an object
// with no type answers 0, not the misuse 1.
TEST_F(Predicates, DiscreteArraysAndRanges) {
    Basic *reals = b.arrayType("REALS", {b.rangeNode(s.natural, nullptr)}, s.real);
    Basic *grid = b.arrayType("GRID", {b.rangeNode(s.natural, nullptr), b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *byte = b.subtype("BYTE", s.bit_vector, {b.to(7, 0)});
    Basic *bits = b.signal("BITS", s.bit_vector);
    Basic *untyped = b.variable("UNTYPED", nullptr);
    expectRows({
        {"BIT_VECTOR", isDiscreteArray, s.bit_vector, 1},
        {"STRING", isDiscreteArray, s.string, 1},
        {"a signal of BIT_VECTOR (its type)", isDiscreteArray, bits, 1},
        {"array of REAL", isDiscreteArray, reals, 0},
        {"two-dimensional array of BIT", isDiscreteArray, grid, 0},
        {"subtype of BIT_VECTOR", isDiscreteArray, byte, 0},
        {"INTEGER", isDiscreteArray, s.integer, 0},
        {"an object without a type", isDiscreteArray, untyped, 0},
        {"null (misuse)", isDiscreteArray, nullptr, 1},
    });

    Basic *x = b.signal("X", s.real);
    // A range is discrete when its type mark or both bounds are discrete. A REAL bound on either
    // side, as in "1 to X", makes it 0. The RANGE and REVERSE_RANGE attributes of a discrete array
    // answer 1. Types and literals are misuses.
    expectRows({
        {"range node of NATURAL", isDiscreteRange, b.rangeNode(s.natural, nullptr), 1},
        {"range node of REAL", isDiscreteRange, b.rangeNode(s.real, nullptr), 0},
        {"1 to 8", isDiscreteRange, b.to(1, 8), 1},
        {"2.0 downto 1.0", isDiscreteRange, b.downto(b.realLit("2.0"), b.realLit("1.0")), 0},
        {"1 to X, X of REAL", isDiscreteRange, b.to(b.intLit(1), x), 0},
        {"BITS'RANGE", isDiscreteRange, b.attribute(bits, attr_range), 1},
        {"BITS'REVERSE_RANGE", isDiscreteRange, b.attribute(bits, attr_reverse_range), 1},
        {"a type node (misuse)", isDiscreteRange, s.integer, 1},
        {"a literal (misuse)", isDiscreteRange, b.intLit(3), 1},
        {"null (misuse)", isDiscreteRange, nullptr, 1},
    });
    // The list form answers 1 for an empty list and 0 as soon as any element is not a discrete
    // range, wherever it sits.
    EXPECT_EQ(isDiscreteRange(SLList<Basic *>()), 1);
    EXPECT_EQ(isDiscreteRange(list(b.to(1, 2), b.rangeNode(s.natural, nullptr))), 1);
    EXPECT_EQ(isDiscreteRange(list(b.to(1, 2), b.rangeNode(s.real, nullptr), b.to(3, 4))), 0);
}

// Both sig_bus and sig_register make a guarded signal. A variable is a misuse, not a plain 0.
TEST_F(Predicates, GuardedSignalsAndTargets) {
    Basic *a = b.signal("A", s.bit, {}, sig_bus);
    Basic *r = b.signal("R", s.bit, {}, sig_register);
    Basic *plain = b.signal("PLAIN", s.bit);
    Basic *bus = b.signal("BUS_V", s.bit_vector, {}, sig_bus);
    Basic *v = b.variable("V", s.bit);
    expectRows({
        {"bus signal", isGuardedSignal, a, 1},
        {"register signal", isGuardedSignal, r, 1},
        {"plain signal", isGuardedSignal, plain, 0},
        {"a variable (misuse)", isGuardedSignal, v, 1},
        {"null (misuse)", isGuardedSignal, nullptr, 1},
    });
    // The list form asks every element: empty gives 1, and one plain signal among guarded ones
    // gives 0.
    EXPECT_EQ(isGuardedSignal(SLList<Basic *>()), 1);
    EXPECT_EQ(isGuardedSignal(list(a, r)), 1);
    EXPECT_EQ(isGuardedSignal(list(a, plain, r)), 0);

    // An aggregate target is guarded when all its elements are. Named choices are judged by their
    // value, nested aggregates are walked, and the empty aggregate gives 1. Aliases, indexed names
    // and slices are judged by what they name, so BUS_V(3) counts. Variables, literals and
    // enumeration literals are wrong targets that answer 0, while a type node is the misuse answer
    // 1.
    expectRows({
        {"(A, R)", isGuardedTarget, b.aggregate(nullptr, {a, r}), 1},
        {"(A, V)", isGuardedTarget, b.aggregate(nullptr, {a, v}), 0},
        {"(1 => A, 2 => R)", isGuardedTarget,
         b.aggregate(nullptr, {b.choice({b.intLit(1)}, a), b.choice({b.intLit(2)}, r)}), 1},
        {"(1 => A, others => PLAIN)", isGuardedTarget,
         b.aggregate(nullptr, {b.choice({b.intLit(1)}, a), b.choice({}, plain)}), 0},
        {"empty aggregate", isGuardedTarget, b.aggregate(nullptr, {}), 1},
        {"((A, R), A)", isGuardedTarget, b.aggregate(nullptr, {b.aggregate(nullptr, {a, r}), a}), 1},
        {"alias of a bus signal", isGuardedTarget, b.alias("AL", a), 1},
        {"alias of a plain signal", isGuardedTarget, b.alias("AP", plain), 0},
        {"BUS_V(3)", isGuardedTarget, b.indexed(bus, {b.intLit(3)}), 1},
        {"BUS_V(0 to 1)", isGuardedTarget, b.slice(bus, b.to(0, 1)), 1},
        {"PLAIN.all", isGuardedTarget, b.selected(plain, nullptr), 0},
        {"a bus signal", isGuardedTarget, a, 1},
        {"a variable", isGuardedTarget, v, 0},
        {"a literal", isGuardedTarget, b.intLit(1), 0},
        {"an enumeration literal", isGuardedTarget, s.bit1, 0},
        {"a type node (misuse)", isGuardedTarget, s.bit, 1},
        {"null (misuse)", isGuardedTarget, nullptr, 1},
    });
}

// A signal is resolved when it has its own resolution function or when a walk up its subtype chain
// reaches a subtype with one. RBIT2 inherits RBIT's function one level down, while UBIT and BIT
// have none.
TEST_F(Predicates, ResolvedSignalsThroughSubtypes) {
    Basic *resolve = b.function("RESOLVE", {s.bit_vector}, s.bit);
    Basic *resolved = b.subtype("RBIT", s.bit, {}, resolve);
    Basic *through = b.subtype("RBIT2", resolved);
    Basic *unresolved = b.subtype("UBIT", s.bit);
    Basic *own = b.signal("OWN", s.bit);
    // The setters report whether the link was accepted. Asserting on them keeps a rejected link
    // from making the rows below test the wrong node.
    ASSERT_TRUE(own->set_res_func(resolve));
    // An array type's own resolution function is not looked at: the walk
    // stops at the first type that is not a subtype.
    Basic *vector = b.arrayType("RVEC", {b.rangeNode(s.natural, nullptr)}, s.bit);
    ASSERT_TRUE(vector->set_res_func(resolve));
    expectRows({
        {"signal with its own resolution function", isResolvedSignal, own, 1},
        {"signal of a resolved subtype", isResolvedSignal, b.signal("S1", resolved), 1},
        {"signal of a subtype of a resolved subtype", isResolvedSignal, b.signal("S2", through), 1},
        {"signal of an unresolved subtype", isResolvedSignal, b.signal("S3", unresolved), 0},
        {"signal of BIT", isResolvedSignal, b.signal("S4", s.bit), 0},
        {"signal of an array type with a resolution function", isResolvedSignal, b.signal("S5", vector), 0},
        {"signal without a type", isResolvedSignal, b.signal("S6", nullptr), 0},
        {"a variable (misuse)", isResolvedSignal, b.variable("V", resolved), 1},
        {"null (misuse)", isResolvedSignal, nullptr, 1},
    });
}

// These helpers build statements in the builder's unit. Each adds its statements in order and
// checks that every link is accepted.
TEST_F(Predicates, PassiveProcessesAndProcedureCalls) {
    Basic *target = b.signal("T", s.bit);
    auto assign = [&] {
        Basic *a = statement(b, stmt_sig_assign);
        EXPECT_TRUE(a->set_target(target));
        return a;
    };
    auto process = [&](std::initializer_list<Basic *> body) {
        Basic *p = statement(b, stmt_process);
        for (Basic *st : body)
            EXPECT_TRUE(p->add_sequ_stmts(st));
        return p;
    };
    auto body = [&](const char *name, std::initializer_list<Basic *> statements) {
        Basic *p = b.unit().create_subprogram(b.line, sub_proc_body, name);
        for (Basic *st : statements)
            EXPECT_TRUE(p->add_sequ_stmts(st));
        return p;
    };
    auto call = [&](stmt_kind kind, Basic *procedure) {
        Basic *c = statement(b, kind);
        if (procedure) {
            EXPECT_TRUE(c->set_procedure(procedure));
        }
        return c;
    };
    // if ... then T <= '1'; end if;
    Basic *guarded = statement(b, stmt_if);
    Basic *alt = statement(b, stmt_if_alt);
    ASSERT_TRUE(alt->add_sequ_stmts(assign()));
    ASSERT_TRUE(guarded->add_if_alts(alt));

    // DRIVER assigns at its top level after a null statement, so a call to it is not passive.
    // QUIET only waits and holds the guarded if.
    Basic *driver = body("DRIVER", {statement(b, stmt_null), assign()});
    Basic *quiet = body("QUIET", {statement(b, stmt_wait), guarded});
    // A procedure declaration with no body, so a call to it has no statements to inspect and
    // answers 1.
    Basic *declared = b.procedure("DECLARED", {});
    // A process is passive when no top-level statement assigns or calls a non-passive body. Calls,
    // sequential or concurrent, follow into the called body. A call with no procedure, an
    // assertion and a block answer 1. Non-statements such as a signal or null answer 0, not 1.
    expectRows({
        {"process with an assignment only inside if", isPassiveStatement, process({guarded, statement(b, stmt_wait)}), 1},
        {"process with a top-level assignment", isPassiveStatement, process({statement(b, stmt_wait), assign()}), 0},
        {"empty process", isPassiveStatement, process({}), 1},
        {"call of a body that assigns at its top level", isPassiveStatement, call(stmt_proc_call, driver), 0},
        {"concurrent call of that body", isPassiveStatement, call(stmt_conc_proc_call, driver), 0},
        {"call of a body without top-level assignment", isPassiveStatement, call(stmt_proc_call, quiet), 1},
        {"call of a procedure declaration", isPassiveStatement, call(stmt_conc_proc_call, declared), 1},
        {"call without a procedure", isPassiveStatement, call(stmt_proc_call, nullptr), 1},
        {"process calling the assigning body", isPassiveStatement, process({call(stmt_proc_call, driver)}), 0},
        {"signal assignment", isPassiveStatement, assign(), 0},
        {"assertion", isPassiveStatement, statement(b, stmt_conc_assert), 1},
        {"block", isPassiveStatement, statement(b, stmt_block), 1},
        {"a signal", isPassiveStatement, target, 0},
        {"null", isPassiveStatement, nullptr, 0},
    });
}

// A procedure whose body calls itself, directly or through another one, is
// judged by its other statements: the inner visit counts as passive.
TEST_F(Predicates, PassiveRecursiveProcedures) {
    // Helpers that build empty procedure bodies, calls bound to a body, and assignments to T.
    Basic *target = b.signal("T", s.bit);
    auto body = [&](const char *name) { return b.unit().create_subprogram(b.line, sub_proc_body, name); };
    auto call = [&](Basic *procedure) {
        Basic *c = statement(b, stmt_proc_call);
        EXPECT_TRUE(c->set_procedure(procedure));
        return c;
    };
    auto assign = [&] {
        Basic *a = statement(b, stmt_sig_assign);
        EXPECT_TRUE(a->set_target(target));
        return a;
    };
    // SELF holds only a null statement and a call to itself, so the inner visit must not loop and
    // must count as passive.
    Basic *self = body("SELF");
    ASSERT_TRUE(self->add_sequ_stmts(statement(b, stmt_null)));
    ASSERT_TRUE(self->add_sequ_stmts(call(self)));

    // The self-call comes first, so the assignment after it still has to be reached and turn the
    // answer to 0.
    Basic *selfDriving = body("SELF_DRIVING");
    ASSERT_TRUE(selfDriving->add_sequ_stmts(call(selfDriving)));
    ASSERT_TRUE(selfDriving->add_sequ_stmts(assign()));

    // P and Q call only each other, so the cycle holds no assignment and the answer is 1.
    Basic *p = body("P"), *q = body("Q");
    ASSERT_TRUE(p->add_sequ_stmts(call(q)));
    ASSERT_TRUE(q->add_sequ_stmts(call(p)));

    // M calls N, and N calls M and then assigns. Entered at M or at N, the assignment in N must
    // turn the answer to 0.
    Basic *m = body("M"), *n = body("N");
    ASSERT_TRUE(m->add_sequ_stmts(call(n)));
    ASSERT_TRUE(n->add_sequ_stmts(call(m)));
    ASSERT_TRUE(n->add_sequ_stmts(assign()));

    expectRows({
        {"direct recursion, passive", isPassiveStatement, call(self), 1},
        {"direct recursion with an assignment", isPassiveStatement, call(selfDriving), 0},
        {"mutual recursion, passive", isPassiveStatement, call(p), 1},
        {"mutual recursion, the callee assigns", isPassiveStatement, call(m), 0},
        {"mutual recursion entered at the assigning one", isPassiveStatement, call(n), 0},
    });
    // The guard is released after each question.
    EXPECT_EQ(isPassiveStatement(call(self)), 1);
    // Asked a second time, M still answers 0, so a body marked as visited during the first
    // question is not treated as passive later.
    EXPECT_EQ(isPassiveStatement(call(m)), 0);
}

// A signal-class name is a signal, or an alias, selected name, indexed name or slice whose prefix
// is one. The DELAYED, STABLE, QUIET and TRANSACTION attributes also count, while EVENT and LENGTH
// do not. Every non-signal answers 0; none of these rows counts as a misuse.
TEST_F(Predicates, ClassSignalAndVariable) {
    Basic *rec = b.recordType("REC", {{"F", s.bit}});
    // The record's single field F, used as the suffix of the selected names RS.F and RV.F.
    Basic *field = rec->gen_fields().front();
    Basic *sig = b.signal("S", s.bit_vector);
    Basic *rs = b.signal("RS", rec);
    Basic *v = b.variable("V", s.bit_vector);
    Basic *rv = b.variable("RV", rec);
    Basic *c = b.constant("C", s.bit_vector, nullptr);
    // CELL is an access type and CELL_SUB a subtype of it. A call to MAKE returns the access type
    // itself and counts as a variable, while a call to MAKE_SUB does not, so the subtype is not
    // walked.
    Basic *cell = b.accessType("CELL", s.integer);
    Basic *cellSub = b.subtype("CELL_SUB", cell);
    Basic *make = b.function("MAKE", {}, cell);
    Basic *makeSub = b.function("MAKE_SUB", {}, cellSub);
    Basic *count = b.function("COUNT", {}, s.integer);
    // Variable-class names follow the same prefix walk. V'LENGTH counts because its prefix is a
    // variable, while BIT_VECTOR'LENGTH has a type as prefix and answers 0.
    expectRows({
        {"signal", isClassSignal, sig, 1},
        {"alias of a signal", isClassSignal, b.alias("AS", sig), 1},
        {"RS.F", isClassSignal, b.selected(rs, field), 1},
        {"S(3)", isClassSignal, b.indexed(sig, {b.intLit(3)}), 1},
        {"S(0 to 1)", isClassSignal, b.slice(sig, b.to(0, 1)), 1},
        {"alias of S(3), indexed again", isClassSignal, b.indexed(b.alias("AS3", sig), {b.intLit(1)}), 1},
        {"S'DELAYED", isClassSignal, b.attribute(sig, attr_delayed), 1},
        {"S'STABLE", isClassSignal, b.attribute(sig, attr_stable), 1},
        {"S'QUIET", isClassSignal, b.attribute(sig, attr_quiet), 1},
        {"S'TRANSACTION", isClassSignal, b.attribute(sig, attr_transaction), 1},
        {"S'EVENT", isClassSignal, b.attribute(sig, attr_event), 0},
        {"S'LENGTH", isClassSignal, b.attribute(sig, attr_length), 0},
        {"variable", isClassSignal, v, 0},
        {"constant", isClassSignal, c, 0},
        {"V(3)", isClassSignal, b.indexed(v, {b.intLit(3)}), 0},
        {"function call", isClassSignal, b.call(make, {}), 0},
        {"literal", isClassSignal, b.intLit(3), 0},
        {"a type", isClassSignal, s.bit, 0},
        {"null", isClassSignal, nullptr, 0},

        {"variable", isClassVariable, v, 1},
        {"alias of a variable", isClassVariable, b.alias("AV", v), 1},
        {"RV.F", isClassVariable, b.selected(rv, field), 1},
        {"V(3)", isClassVariable, b.indexed(v, {b.intLit(3)}), 1},
        {"V(0 to 1)", isClassVariable, b.slice(v, b.to(0, 1)), 1},
        {"V'LENGTH", isClassVariable, b.attribute(v, attr_length), 1},
        {"call returning an access value", isClassVariable, b.call(make, {}), 1},
        {"MAKE.all", isClassVariable, b.selected(b.call(make, {}), nullptr), 1},
        {"call returning a subtype of an access type", isClassVariable, b.call(makeSub, {}), 0},
        {"call returning INTEGER", isClassVariable, b.call(count, {}), 0},
        {"signal", isClassVariable, sig, 0},
        {"constant", isClassVariable, c, 0},
        {"BIT_VECTOR'LENGTH (prefix a type)", isClassVariable, b.attribute(s.bit_vector, attr_length), 0},
        {"a type", isClassVariable, s.bit, 0},
        {"null", isClassVariable, nullptr, 0},
    });
    // The list form answers 1 for an empty list and 0 when any element is not a signal name.
    // Attributes and indexed names of a signal still count.
    EXPECT_EQ(isSignalName(SLList<Basic *>()), 1);
    EXPECT_EQ(isSignalName(list(sig, b.attribute(sig, attr_stable), b.indexed(sig, {b.intLit(0)}))), 1);
    EXPECT_EQ(isSignalName(list(sig, v, sig)), 0);

    // Only a bare signal or a function call counts as a simple name. Indexed, selected and
    // attribute names answer 0, as does null.
    expectRows({
        {"signal", isSimpleName, sig, 1},
        {"function call", isSimpleName, b.call(count, {}), 1},
        {"S(3)", isSimpleName, b.indexed(sig, {b.intLit(3)}), 0},
        {"RS.F", isSimpleName, b.selected(rs, field), 0},
        {"S'EVENT", isSimpleName, b.attribute(sig, attr_event), 0},
        {"null", isSimpleName, nullptr, 0},
    });
}

TEST_F(Predicates, AttributeKindClasses) {
    // Each attribute kind falls into exactly one of these classes, or none in the case of a user
    // attribute. The five predicates are then checked against that one class.
    enum Class { none, value, type, range, signal, function };
    struct KindRow {
        attr_kind kind;
        Class cls;
    } const rows[] = {
        {attr_user, none},           {attr_base, type},
        {attr_left, value},          {attr_right, value},
        {attr_high, value},          {attr_low, value},
        {attr_ascending, value},     {attr_image, function},
        {attr_value, function},      {attr_pos, function},
        {attr_val, function},        {attr_succ, function},
        {attr_pred, function},       {attr_leftof, function},
        {attr_rightof, function},    {attr_left_, function},
        {attr_right_, function},     {attr_high_, function},
        {attr_low_, function},       {attr_ascending_, value},
        {attr_range, range},         {attr_reverse_range, range},
        {attr_length, value},        {attr_delayed, signal},
        {attr_stable, signal},       {attr_quiet, signal},
        {attr_transaction, signal},  {attr_event, function},
        {attr_active, function},     {attr_last_event, function},
        {attr_last_active, function}, {attr_last_value, function},
        {attr_driving, function},    {attr_driving_value, function},
        {attr_simple_name, value},   {attr_instance_name, value},
        {attr_path_name, value},     {attr_behavior, value},
        {attr_structure, value},
    };
    // The table must list every kind except the two excluded, so adding an attribute kind makes
    // this assertion fail until the kind gets a row.
    ASSERT_EQ(sizeof rows / sizeof *rows, size_t(attrKindSize - 2));  // all but invalid and "$"
    Basic *sig = b.signal("S", s.bit_vector);
    for (const KindRow &r : rows) {
        Basic *attr = b.attribute(sig, r.kind);
        EXPECT_EQ(isValueKind(attr), r.cls == value) << attrKind[r.kind];
        EXPECT_EQ(isTypeKind(attr), r.cls == type) << attrKind[r.kind];
        EXPECT_EQ(isRangeKind(attr), r.cls == range) << attrKind[r.kind];
        EXPECT_EQ(isSignalKind(attr), r.cls == signal) << attrKind[r.kind];
        EXPECT_EQ(isFunctionKind(attr), r.cls == function) << attrKind[r.kind];
    }
    // Null, a plain signal and a literal are not attribute nodes, so every class predicate gives
    // the misuse answer 1 for each of them.
    for (Basic *wrong : {static_cast<Basic *>(nullptr), sig, b.intLit(1)}) {
        EXPECT_EQ(isValueKind(wrong), 1);
        EXPECT_EQ(isTypeKind(wrong), 1);
        EXPECT_EQ(isRangeKind(wrong), 1);
        EXPECT_EQ(isSignalKind(wrong), 1);
        EXPECT_EQ(isFunctionKind(wrong), 1);
    }
}

// Damaged units may link in cycles: every walk stops with its neutral answer.
TEST_F(Predicates, LinkCyclesEndWithTheNeutralAnswer) {
    // ONE and TWO are each other's type, so a walk up the subtype chain would never reach a base
    // type.
    Basic *one = b.subtype("ONE", nullptr);
    Basic *two = b.subtype("TWO", one);
    ASSERT_TRUE(one->set_type(two));
    Basic *ring = b.arrayType("RING", {b.rangeNode(nullptr, nullptr)}, s.bit);
    Basic *ringSub = b.subtype("RING_SUB", ring);
    ASSERT_TRUE(ring->set_type(ringSub));  // element type leads back

    // AA and AB alias each other, and the indexed name below is made its own prefix, so walks
    // through aliases and prefixes cycle as well.
    Basic *aliasA = b.alias("AA", nullptr);
    Basic *aliasB = b.alias("AB", aliasA);
    ASSERT_TRUE(aliasA->set_aliased_object(aliasB));
    Basic *name = b.indexed(b.signal("S", s.bit_vector), {b.intLit(1)});
    ASSERT_TRUE(name->set_prefix(name));

    // Each predicate must return instead of looping. It gives 1 for the type questions and guarded
    // targets, and 0 for the signal and variable classes, the same answers it gives for input it
    // cannot judge.
    EXPECT_EQ(isDiscreteType(one), 1);
    EXPECT_EQ(isUnconstrainedType(one), 1);
    EXPECT_EQ(isStaticType(one, 0), 1);
    EXPECT_EQ(isStaticType(ring, 1), 1);
    EXPECT_EQ(isResolvedSignal(b.signal("LOOPED", one)), 1);
    EXPECT_EQ(isClassSignal(aliasA), 0);
    EXPECT_EQ(isClassVariable(aliasA), 0);
    EXPECT_EQ(isClassSignal(name), 0);
    EXPECT_EQ(isClassVariable(name), 0);
    EXPECT_EQ(isGuardedTarget(aliasA), 1);
    EXPECT_EQ(isGuardedTarget(name), 1);
    EXPECT_EQ(isStaticExpr(aliasA, 0), 1);
    EXPECT_EQ(isStaticName(name, 1), 1);
}
