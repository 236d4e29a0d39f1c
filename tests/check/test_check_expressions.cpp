// Checks of literals, operators, conversions, allocators and names: each
// rule broken by one small expression beside a legal neighbour, with the
// exact report line.
#include <string>

#include "check_support.h"
#include "ir/globals.h"
#include "ir/strings.h"

using checktest::CheckTest;
using checktest::sem;

namespace {

class ExpressionChecks : public CheckTest {
protected:
    // Runs the rows with the reporter's language level set as a unit's.
    void atLevel(int level, const std::vector<checktest::Row> &rows) {
        // The reporter's language level is saved and then restored after the rows. Without this,
        // the level set for one group would carry over into the rows of the next group and the
        // next test.
        const int saved = errCtl.spec;
        errCtl.spec = level;
        expectRows(rows);
        errCtl.spec = saved;
    }
    // A slice's discrete range as the front end builds it.
    Basic *r(Basic *range) { return b.rangeNode(s.natural, range); }
    // SMALL is an integer subtype of range 0 to 3, so 2 lies inside it and 7 and 9 lie outside.
    Basic *small() {
        static Basic *type = nullptr;
        // The cached type is reused only while the builder's current unit owns it. A new test's
        // unit therefore gets a SMALL of its own instead of a node from an earlier unit.
        if (!type || !b.unit().owns(type))
            type = b.subtype("SMALL", s.integer, {b.rangeNode(s.integer, b.to(0, 3))});
        return type;
    }
};

TEST_F(ExpressionChecks, Operators) {
    // One declared operator serves every bit row. The reports still name "or", "not" and "xnor",
    // so the operator's name comes from the node's own kind.
    Basic *bitAnd = s.op(op_and, s.bit, s.bit);
    Basic *four = b.constant("C4", bits(3, 0), nullptr);
    Basic *eight = b.constant("C8", bits(7, 0), nullptr);
    // D4 is four bits long like C4 but has other bounds (7 downto 4). "and" of the two is legal,
    // because only the lengths must agree.
    Basic *other4 = b.constant("D4", bits(7, 4), nullptr);
    Basic *outPort = port("OP", s.bit, mode_out);
    Basic *inPort = port("IP", s.bit, mode_in);
    const std::string readRight = "Right operand of \"and\" operator should be permitted to read.";
    // At level 1, xnor is predefined. Integer ** is reported only for a negative exponent. A
    // static zero divisor is reported for /, mod and rem, while a zero factor in a multiplication
    // is not.
    atLevel(1, {
        {"xnor after VHDL-87", b.binary(op_xnor, s.bit0, s.bit1, bitAnd), ""},
        {"and reading an out port", b.binary(op_and, inPort, outPort, bitAnd), sem(10, readRight)},
        {"and writing nothing", b.binary(op_and, inPort, inPort, bitAnd), ""},
        {"out port on the left", b.binary(op_or, outPort, inPort, bitAnd),
         sem(10, "Left operand of \"or\" operator should be permitted to read.")},
        {"not of an out port", b.unary(op_not, outPort, bitAnd),
         sem(10, "Right operand of \"not\" operator should be permitted to read.")},
        {"integer ** -2", b.binary(op_pow, b.intLit(2), b.intLit(-2), "INTEGER"),
         sem(10, "Left operand of `**' operator should be floating type.")},
        {"integer ** 2", b.binary(op_pow, b.intLit(2), b.intLit(2), "INTEGER"), ""},
        {"real ** -2", b.binary(op_pow, b.realLit("2.0"), b.intLit(-2), "REAL"), ""},
        {"division by a static zero", b.binary(op_div, b.intLit(4), b.intLit(0), "INTEGER"),
         sem(10, "Can not divided by zero.")},
        {"mod by a static zero", b.binary(op_mod, b.intLit(4), b.intLit(0), "INTEGER"),
         sem(10, "Can not divided by zero.")},
        {"rem by a static zero", b.binary(op_rem, b.intLit(4), b.intLit(0), "INTEGER"),
         sem(10, "Can not divided by zero.")},
        {"multiplication by zero", b.binary(op_mul, b.intLit(4), b.intLit(0), "INTEGER"), ""},
        {"and of 4 and 8 bits", b.binary(op_and, four, eight, "BIT_VECTOR"),
         sem(10, "Operands should be arrrays of the same length.")},
        {"and of two 4-bit arrays", b.binary(op_and, four, other4, "BIT_VECTOR"), ""},
    });
    // At level 0 the same xnor node is reported, as is sll, while "and" stays legal.
    atLevel(0, {
        {"xnor in VHDL-87", b.binary(op_xnor, s.bit0, s.bit1, bitAnd), sem(10, "Not a predefined operator(\"xnor\").")},
        {"sll in VHDL-87", b.binary(op_sll, four, b.intLit(1), bitAnd), sem(10, "Not a predefined operator(\"sll\").")},
        {"and in VHDL-87", b.binary(op_and, s.bit0, s.bit1, bitAnd), ""},
    });
}

TEST_F(ExpressionChecks, LiteralsQualificationsConversionsAllocators) {
    Basic *pointer = b.accessType("PTR", s.integer);
    // Literals, qualified expressions and conversions are each measured against SMALL's range. A
    // qualified expression of another base type and an INTEGER-to-BIT conversion are reported as
    // type errors instead.
    expectRows({
        {"literal inside its subtype", b.lit("2", small()), ""},
        {"literal outside its subtype", b.lit("9", small()),
         sem(10, "Out of constraint denoted at target type by literal.")},
        {"qualified of its own type", b.qualified(small(), b.intLit(2)), ""},
        {"qualified of another base type", b.qualified(s.bit, b.intLit(1)),
         sem(10, "Type mismatch between target type of qualified expression and type of its expression.")},
        {"qualified outside the subtype", b.qualified(small(), b.intLit(9)),
         sem(10, "Out of constraint denoted at target type by operand of qualified expression.")},
        {"conversion of a real to integer", b.conversion(s.integer, b.realLit("2.5")), ""},
        {"conversion of an integer to bit", b.conversion(s.bit, b.intLit(1)),
         sem(10, "Operand and target type must be closely related type.")},
        {"conversion outside the subtype", b.conversion(small(), b.intLit(7)),
         sem(10, "Out of constraint denoted at target type by operand of type conversion.")},
        {"allocator of an access type", b.allocator(pointer, b.intLit(1)), ""},
        {"allocator of no access type", b.allocator(s.integer, b.intLit(1)), sem(10, "Not an access type.")},
        {"physical literal of TIME", b.physical(b.intLit(5), s.ns), ""},
    });
}

TEST_F(ExpressionChecks, NamesAndRanges) {
    Basic *word = b.signal("W", bits(7, 0));
    // UW is the ascending word, as the row that reports its descending slice shows.
    Basic *upWord = b.signal("UW", bits(0, 7, false));
    const std::string opposite = sem(10, "Slice discrete range direction is opposite that of prefix.");
    // W is 7 downto 0, so the slice 9 downto 4 and the index 8 fall outside it. The null ranges 5
    // to 0 and 0 downto 5 are not reported.
    expectRows({
        {"slice in the prefix's direction", b.slice(word, r(b.downto(3, 0))), ""},
        {"ascending slice of a descending word", b.slice(word, r(b.to(0, 3))), opposite},
        {"descending slice of an ascending word", b.slice(upWord, r(b.downto(3, 0))), opposite},
        {"slice beyond the bounds", b.slice(word, r(b.downto(9, 4))),
         sem(10, "Bounds of the slice cannot exceed those defined by the discrete range.")},
        {"index inside the word", b.indexed(word, {b.intLit(7)}), ""},
        {"index outside the word", b.indexed(word, {b.intLit(8)}),
         sem(10, "Out of constraint of indexed name by index value.")},
        {"to range", b.to(5, 0), ""},
        {"downto range", b.downto(0, 5), ""},
    });
    // A bare association operator with neither a formal part nor an actual part is expected to
    // check without a report.
    Basic *arrow = must(b.unit().create_operator(10, op_arrow, attr_invalid), "arrow");
    expectRows({{"association with neither part", arrow, ""}});
}

}  // namespace
