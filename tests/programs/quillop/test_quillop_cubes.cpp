// The cube functions of the extraction on hand-built intermediate-form nodes:
// values of literals, bits written by set_value, conditions turned into cube
// lists, their conjunction and complement, and the registration of objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/ostrel.h"
#include "quillop.h"
#include "shrink.h"
#include "table.h"
#include "test_reports.h"

namespace {

// A unit holding a two-valued enumeration "bool" (f, t), a three-valued one,
// BIT_VECTOR-like array type, and signals registered on one machine, whose
// positions are found by name since other tests may have registered first.
struct Fixture {
    Design unit;
    Basic *boolType = nullptr;
    Basic *f = nullptr;
    Basic *t = nullptr;
    Basic *arrayType = nullptr;
    Basic *a = nullptr;  // in bool
    Basic *b = nullptr;  // in bool
    Basic *c = nullptr;  // in bool
    Basic *s = nullptr;  // state bool
    Basic *v = nullptr;  // state array (2 downto 0)
    Basic *u = nullptr;  // state array (0 to 3)
    Basic *outsider = nullptr;  // a signal never registered
    processNode *machine = nullptr;

    Fixture() {
        dsn = &unit;
        boolType = unit.create_type(1, type_enum, "bool");
        f = enumLiteral(boolType, "f");
        t = enumLiteral(boolType, "t");
        arrayType = unit.create_type(1, type_array, "bits");
        a = signal("a", mode_in, boolType);
        b = signal("b", mode_in, boolType);
        c = signal("c", mode_in, boolType);
        s = signal("s", mode_null, boolType);
        v = arraySignal("v", "2", "0", op_downto);
        u = arraySignal("u", "0", "3", op_to);
        outsider = signal("outsider", mode_null, boolType);
        machine = new processNode;
        for (Basic *node : {a, b, c, s, v, u})
            machine->regist(node);
    }

    Basic *enumLiteral(Basic *type, const char *name) {
        Basic *literal = unit.create_type(1, type_element, name);
        type->add_elements(literal);
        literal->set_scope(type);
        return literal;
    }
    Basic *signal(const char *name, mode_kind mode, Basic *type) {
        Basic *node = unit.create_signal(1, name, mode, sig_null);
        node->set_type(type);
        return node;
    }
    Basic *arraySignal(const char *name, const char *left, const char *right, operator_kind dir) {
        Basic *node = signal(name, mode_null, arrayType);
        Basic *bounds = unit.create_operator(1, dir, attr_invalid);
        bounds->set_left(unit.create_literal(1, left));
        bounds->set_right(unit.create_literal(1, right));
        Basic *range = unit.create_operator(1, op_range, attr_invalid);
        range->set_range(bounds);
        node->add_ranges(range);
        return node;
    }
    Basic *op(operator_kind kind, Basic *left, Basic *right) {
        Basic *node = unit.create_operator(1, kind, attr_invalid);
        if (left)
            node->set_left(left);
        node->set_right(right);
        return node;
    }
    Basic *eq(Basic *left, Basic *right) { return op(op_eq, left, right); }
    Basic *indexed(Basic *prefix, Basic *index) {
        Basic *node = unit.create_operator(1, op_indexed, attr_invalid);
        node->set_prefix(prefix);
        node->add_indexs(index);
        return node;
    }
    Basic *slice(Basic *prefix, const char *left, const char *right, operator_kind dir) {
        Basic *node = unit.create_operator(1, op_slice, attr_invalid);
        node->set_prefix(prefix);
        Basic *bounds = unit.create_operator(1, dir, attr_invalid);
        bounds->set_left(unit.create_literal(1, left));
        bounds->set_right(unit.create_literal(1, right));
        node->set_range(bounds);
        return node;
    }

    // The current (or next) values of the fixture's bits as text: a b c s
    // v<2..0> u<0..3>, separated where the signals change.
    std::string text(const branchNode *x, bool next = false) const {
        std::string out;
        for (Basic *node : {a, b, c, s, v, u}) {
            const signalNode *sig = machine->lookup(node);
            if (!out.empty())
                out += ' ';
            for (int k = 0; k < sig->get_width(); ++k) {
                const int p = sig->get_number() + k;
                out += vbitText(next ? x->get_nvalue(p) : x->get_ovalue(p));
            }
        }
        return out;
    }
    std::vector<std::string> texts(const SLList<branchNode *> &cubes) const {
        std::vector<std::string> out;
        for (const branchNode *x : cubes)
            out.push_back(text(x));
        return out;
    }
    // A cube from its text in the format of text().
    branchNode *cube(const std::string &values) {
        branchNode *x = machine->make_branch();
        std::size_t k = 0;
        for (Basic *node : {a, b, c, s, v, u}) {
            const signalNode *sig = machine->lookup(node);
            for (int i = 0; i < sig->get_width(); ++i, ++k) {
                if (values[k] == ' ')
                    ++k;
                const char ch = values[k];
                x->set_ovalue(sig->get_number() + i,
                              ch == '0' ? v_zero : ch == '1' ? v_one : ch == '?' ? v_undef : v_dc);
            }
        }
        return x;
    }
    // A branch from current and next values in the format of text().
    branchNode *branch(const std::string &current, const std::string &next) {
        branchNode *x = cube(current);
        branchNode *n = cube(next);
        for (int p = 0; p < x->get_width(); ++p)
            x->set_nvalue(p, n->get_ovalue(p) == v_dc ? v_undef : n->get_ovalue(p));
        return x;
    }
    // "current > next" per branch, an undetermined next value shown as "-".
    std::vector<std::string> lines(const SLList<branchNode *> &list) const {
        std::vector<std::string> out;
        for (const branchNode *x : list) {
            std::string next = text(x, true);
            for (char &ch : next)
                ch = ch == '?' ? '-' : ch;
            out.push_back(text(x) + " > " + next);
        }
        return out;
    }
    SLList<branchNode *> cubes(const std::vector<std::string> &values) {
        SLList<branchNode *> list;
        for (const std::string &x : values)
            list.append(cube(x));
        return list;
    }
};

Fixture &fx() {
    static Fixture *fixture = new Fixture;
    return *fixture;
}

using Texts = std::vector<std::string>;
const char kFree[] = "- - - - --- ----";

TEST(QuillopCubes, ValuesOfLiterals) {
    Fixture &x = fx();  // made before the capture, which starts at line 0
    Reports reports;
    struct Case {
        Basic *literal;
        long long value;
    } cases[] = {
        {x.unit.create_literal(1, "B\"101\""), 5},
        {x.unit.create_literal(1, "B\"0\""), 0},
        {x.unit.create_literal(1, "B\"1_0000_0000\""), 256},
        {x.f, 0},
        {x.t, 1},
        {x.unit.create_literal(1, "\"10\""), -1},  // a character string
        {x.unit.create_literal(1, "3"), -1},
        {x.a, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(extract_value(c.literal), c.value) << c.literal->get_id_number();
    const std::string refused =
        "line(0): error: The allowed literal only must be of Bit_vector or Enumeration type.\n";
    EXPECT_EQ(reports.take(), refused + refused + refused);
}

TEST(QuillopCubes, SetValuePutsTheLeastSignificantBitRightMost) {
    Fixture &x = fx();  // made before the capture, which starts at line 0
    Reports reports;
    struct Case {
        Basic *name;
        long long value;
        const char *current;
    } cases[] = {
        {x.v, 5, "- - - - 101 ----"},
        {x.u, 1, "- - - - --- 0001"},
        {x.u, 6, "- - - - --- 0110"},
        {x.indexed(x.v, x.unit.create_literal(1, "0")), 1, "- - - - --1 ----"},
        {x.indexed(x.u, x.unit.create_literal(1, "0")), 1, "- - - - --- 1---"},
        {x.slice(x.v, "2", "1", op_downto), 2, "- - - - 10- ----"},
        {x.slice(x.u, "1", "2", op_to), 1, "- - - - --- -01-"},
        {x.s, 1, "- - - 1 --- ----"},
        // An unreadable value sets nothing.
        {x.v, -1, kFree},
    };
    for (const Case &c : cases) {
        branchNode *b = x.machine->make_branch();
        b->set_value(c.name, c.value, 3);
        EXPECT_EQ(x.text(b), c.current) << c.current;
        EXPECT_EQ(x.text(b, true).find_first_not_of("? "), std::string::npos);
        branchNode *n = x.machine->make_branch();
        n->set_value(c.name, c.value, 12);
        EXPECT_EQ(x.text(n), kFree);
    }
    EXPECT_EQ(reports.take(), "");
}

TEST(QuillopCubes, SetValueRefusesNamesOutsideTheMachine) {
    Fixture &x = fx();  // made before the capture, which starts at line 0
    Reports reports;
    Basic *constant = x.unit.create_constant(1, "k", mode_null);
    struct Case {
        Basic *name;
        const char *report;
    } cases[] = {
        {x.outsider, "line(0): error: `outsider' is not a signal or variable of the state machine.\n"},
        {x.indexed(x.outsider, x.unit.create_literal(1, "0")),
         "line(0): error: `outsider' is not a signal or variable of the state machine.\n"},
        {x.indexed(x.v, constant),
         "line(0): error: The index or slice bound of `v' must be a literal.\n"},
        {x.slice(x.v, "2", "1", op_downto), ""},
        {x.op(op_and, x.a, x.b),
         "line(0): warning: The allowed name is indexed_name/slice_name.\n"},
    };
    for (const Case &c : cases) {
        branchNode *b = x.machine->make_branch();
        b->set_value(c.name, 1, 3);
        EXPECT_EQ(reports.take(), c.report);
        if (*c.report) {
            EXPECT_EQ(x.text(b), kFree);
        }
    }
}

TEST(QuillopCubes, ConditionsGiveCubeLists) {
    Fixture &x = fx();  // made before the capture, which starts at line 0
    Reports reports;
    const Texts aOnly{"1 - - - --- ----"};
    struct Case {
        Basic *condition;
        Texts cubes;
    } cases[] = {
        {x.a, aOnly},
        {x.eq(x.a, x.t), aOnly},
        {x.eq(x.a, x.f), {"0 - - - --- ----"}},
        {x.eq(x.v, x.unit.create_literal(1, "B\"110\"")), {"- - - - 110 ----"}},
        {x.op(op_and, x.a, x.b), {"1 1 - - --- ----"}},
        {x.op(op_or, x.a, x.b), {"1 - - - --- ----", "- 1 - - --- ----"}},
        {x.op(op_not, nullptr, x.a), {"0 - - - --- ----"}},
        {x.op(op_nand, x.a, x.b), {"0 - - - --- ----", "- 0 - - --- ----"}},
        {x.op(op_nor, x.a, x.b), {"0 0 - - --- ----"}},
        // xor reads each operand's cubes twice.
        {x.op(op_xor, x.a, x.b), {"1 0 - - --- ----", "0 1 - - --- ----"}},
        {x.op(op_xor, x.op(op_or, x.a, x.b), x.c),
         {"1 - 0 - --- ----", "- 1 0 - --- ----", "0 0 1 - --- ----"}},
        // a and not a: no cube; its complement holds always.
        {x.op(op_and, x.a, x.op(op_not, nullptr, x.a)), {}},
        {x.op(op_not, nullptr, x.op(op_and, x.a, x.op(op_not, nullptr, x.a))), {kFree}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(x.texts(extract_cubes(c.condition, x.machine, 1)), c.cubes)
            << c.condition->get_id_number();
    EXPECT_EQ(reports.take(), "");
}

TEST(QuillopCubes, RefusedConditionsGiveNoCube) {
    Fixture &x = fx();  // made before the capture, which starts at line 0
    Reports reports;
    struct Case {
        Basic *condition;
        const char *report;
    } cases[] = {
        {x.op(op_xnor, x.a, x.b),
         "line(0): error: The allowed operators are 'and', 'or', 'nand', 'nor','xor', 'not', and "
         "'='.\n"},
        {x.eq(x.a, x.b),
         "line(0): error: The allowed literal only must be of Bit_vector or Enumeration type.\n"
         "line(0): error: The expression with '=' must be of this form `signal[variable] = "
         "literal'.\n"},
        {x.eq(x.outsider, x.t),
         "line(0): error: `outsider' is not a signal or variable of the state machine.\n"},
        {x.unit.create_literal(1, "1"), "line(0): error: This expression is not allowed form.\n"},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(extract_cubes(c.condition, x.machine, 1).empty());
        EXPECT_EQ(reports.take(), c.report);
    }
}

TEST(QuillopCubes, ConditionsLinkedIntoACycleAreRefused) {
    Fixture &x = fx();
    Reports reports;
    Basic *loop = x.op(op_and, x.a, x.b);
    loop->set_right(loop);
    EXPECT_TRUE(extract_cubes(loop, x.machine, 1).empty());
    // Both operands of the deepest "and" are refused.
    const std::string deep = "line(0): error: The expression is nested too deeply.\n";
    EXPECT_EQ(reports.take(), deep + deep);
    Basic *circle = x.op(op_or, x.a, x.b);
    circle->set_left(circle);
    EXPECT_TRUE(extract_cubes(circle, x.machine, 1).empty());
    EXPECT_EQ(reports.take(), deep);
}

TEST(QuillopCubes, LongOrChainsAreNoDeepRecursion) {
    // The conditions of a case of many alternatives: 100,000 choices joined
    // by "or" to the left, each a = t; their cubes in order.
    Fixture &x = fx();
    Reports reports;
    Basic *chain = x.eq(x.a, x.t);
    for (int k = 1; k < 100000; ++k)
        chain = x.op(op_or, chain, x.eq(k % 2 ? x.b : x.a, x.t));
    const SLList<branchNode *> cubes = extract_cubes(chain, x.machine, 1);
    ASSERT_EQ(cubes.length(), 100000);
    EXPECT_EQ(x.text(cubes.front()), "1 - - - --- ----");
    EXPECT_EQ(x.text(*++cubes.begin()), "- 1 - - --- ----");
    EXPECT_EQ(reports.take(), "");
}

TEST(QuillopCubes, ComplementIsTheProductOfEachCubesComplement) {
    Fixture &x = fx();
    struct Case {
        Texts in, out;
    } cases[] = {
        {{"1 - - - --- ----"}, {"0 - - - --- ----"}},
        {{"1 1 - - --- ----"}, {"0 - - - --- ----", "- 0 - - --- ----"}},
        {{"1 - - - --- ----", "- 1 - - --- ----"}, {"0 0 - - --- ----"}},
        {{"1 1 - - --- ----", "- - 1 - --- ----"}, {"0 - 0 - --- ----", "- 0 0 - --- ----"}},
        // not (a or not a or b): once empty the product stays empty.
        {{"1 - - - --- ----", "0 - - - --- ----", "- 1 - - --- ----"}, {}},
        // A cube that holds always leaves nothing; no cube at all leaves
        // the cube that holds always.
        {{kFree, "- 1 - - --- ----"}, {}},
        {{}, {kFree}},
        // A covered product is not added twice.
        {{"1 1 - - --- ----", "1 - - - --- ----"}, {"0 - - - --- ----"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(x.texts(complement_cubes(x.cubes(c.in), x.machine)), c.out)
            << (c.in.empty() ? "" : c.in.front());
}

TEST(QuillopCubes, ConjunctionKeepsPairsWithoutConflict) {
    Fixture &x = fx();
    struct Case {
        Texts left, right, out;
    } cases[] = {
        {{"1 - - - --- ----", "- 1 - - --- ----"}, {"0 - - - --- ----"}, {"0 1 - - --- ----"}},
        {{"1 - - - --- ----"}, {"- - - - 1-- ----", "- - - 1 --- ----"},
         {"1 - - - 1-- ----", "1 - - 1 --- ----"}},
        {{"1 - - - --- ----"}, {}, {}},
        {{"- - - 0 --- ----"}, {"- - - 1 --- ----"}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(x.texts(reduce_cubes(x.cubes(c.left), x.cubes(c.right))), c.out);
}

// In the branch texts below "-" as a next value stands for "?".
TEST(QuillopSettling, UnreachableBranchesGoAndTheStartingStateStays) {
    Fixture &x = fx();
    Reports reports;
    // x reaches y, y reaches w, nothing reaches x; w only itself. z leaves
    // the state every bit starts in (all 0).
    const std::string x1 = "- - - 0 111 0000", y1 = "- - - 0 110 0000";
    const std::string w1 = "- - - 0 101 0000", z1 = "- - - 0 000 0000";
    SLList<branchNode *> list;
    list.append(x.branch(x1, y1));
    list.append(x.branch(y1, w1));
    list.append(x.branch(w1, w1));
    list.append(x.branch(z1, z1));
    list.append(x.branch(z1, "- - - 1 000 0000"));
    list.append(x.branch("- - - 1 000 0000", z1));
    stValueTrace(list, x.machine);
    EXPECT_EQ(x.lines(list),
              (Texts{z1 + " > " + z1, z1 + " > - - - 1 000 0000", "- - - 1 000 0000 > " + z1}));
}

TEST(QuillopSettling, UndeterminedBitsTakeThePredecessorsValues) {
    Fixture &x = fx();
    // s is left open by b: its predecessors give 1 (a) and 0 (the start),
    // so b is doubled; c's predecessor a gives only 1.
    SLList<branchNode *> list;
    list.append(x.branch("1 - - 0 000 0000", "- - - 1 000 0000"));
    list.append(x.branch("0 - - - 000 0000", "- - - - 000 0000"));
    list.append(x.branch("- 1 - 1 000 0000", "- - - - 001 0000"));
    stValueTrace(list, x.machine);
    EXPECT_EQ(x.lines(list),
              (Texts{"1 - - 0 000 0000 > - - - 1 000 0000", "0 - - 0 000 0000 > - - - 0 000 0000",
                     "0 - - 1 000 0000 > - - - 1 000 0000",
                     "- 1 - 1 000 0000 > - - - 1 001 0000"}));
}

TEST(QuillopSettling, FlatteningDoublesBranchesLeftOpenWhereOthersDiffer) {
    Fixture &x = fx();
    SLList<branchNode *> list;
    list.append(x.branch("- - - 1 000 0000", "- - - 0 000 0000"));
    list.append(x.branch("- - - 0 000 0000", "- - - 1 000 0000"));
    list.append(x.branch("1 - - 1 000 0000", "- - - - 000 0000"));
    stNextFlatten(list, x.machine);
    EXPECT_EQ(x.lines(list),
              (Texts{"- - - 1 000 0000 > - - - 0 000 0000", "- - - 0 000 0000 > - - - 1 000 0000",
                     "1 - - 0 000 0000 > - - - 0 000 0000",
                     "1 - - 1 000 0000 > - - - 1 000 0000"}));
}

TEST(QuillopCubes, RegistrationSizesEnumerationsByHalving) {
    Fixture &x = fx();  // made before the capture, which starts at line 0
    Reports reports;
    struct Case {
        int literals, width;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {8, 4}, {9, 4}, {17, 5}};
    for (const Case &c : cases) {
        Basic *type = x.unit.create_type(1, type_enum, "e");
        for (int k = 0; k < c.literals; ++k)
            x.enumLiteral(type, "l");
        Basic *node = x.signal("e", mode_null, type);
        x.machine->regist(node);
        const signalNode *sig = x.machine->lookup(node);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->get_width(), c.width) << c.literals;
        EXPECT_EQ(sig->get_skind(), sk_state);
    }
    // Ports and variables take their kinds; bounds follow the declaration.
    Basic *out = x.signal("o", mode_out, x.boolType);
    Basic *var = x.unit.create_variable(1, "w", mode_null);
    var->set_type(x.boolType);
    x.machine->regist(out);
    x.machine->regist(var);
    EXPECT_EQ(x.machine->lookup(out)->get_skind(), sk_output);
    EXPECT_EQ(x.machine->lookup(var)->get_skind(), sk_variable);
    EXPECT_EQ(x.machine->lookup(x.a)->get_skind(), sk_input);
    EXPECT_EQ(x.machine->lookup(x.v)->get_lbound(), 2);
    EXPECT_EQ(x.machine->lookup(x.u)->get_rbound(), 3);
    EXPECT_EQ(reports.take(), "");
}

TEST(QuillopCubes, UpdateTakesOnlyDeterminedNextValues) {
    Fixture &x = fx();
    // Variables take the assigned value as read value; an unassigned one
    // stays free instead of "?".
    Basic *var = x.unit.create_variable(1, "q", mode_null);
    Basic *var2 = x.unit.create_variable(1, "r", mode_null);
    var->set_type(x.boolType);
    var2->set_type(x.boolType);
    x.machine->regist(var);
    x.machine->regist(var2);
    const int q = x.machine->lookup(var)->get_number();
    const int r = x.machine->lookup(var2)->get_number();
    branchNode *b = x.machine->make_branch();
    b->set_nvalue(q, v_one);
    branchNode *copy = b->duplicate();
    copy->update(b, sk_variable);
    EXPECT_EQ(copy->get_ovalue(q), v_one);
    EXPECT_EQ(copy->get_ovalue(r), v_dc);
}

}  // namespace
