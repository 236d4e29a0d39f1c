// Test fixture of static evaluation: a temporary HOX tree whose library STD
// holds a small package STANDARD built through the factories and saved, and
// a library WORK; plus a builder of declarations and expressions in WORK
// units that refer to STANDARD's nodes.
#ifndef HOX_TESTS_EVAL_STANDARD_H
#define HOX_TESTS_EVAL_STANDARD_H

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <optional>

#include "ir/fennick.h"
#include "test_reports.h"

namespace evaltest {

// Once per process: makes the HOX tree (libraries STD and WORK, both empty
// directories), builds STANDARD, saves it as STD/STANDARD.if and re-files
// STD from its directory, so that the package is read from its unit file by
// the first load. Answers the tree's root.
const std::string &setUpLibraries();

// The package STANDARD as loaded from STD (loaded by the first call). The
// package declares, with line numbers 1, 2, ... in this order: BOOLEAN,
// BIT, CHARACTER (all 256 literals; the graphic ones named "'c'", the
// others by their VHDL-93 names such as NUL), SEVERITY_LEVEL, INTEGER
// (-2147483648 to 2147483647), REAL (-1.0E308 to 1.0E308), TIME (fs, ps =
// 1000 fs, ns, us, ms, sec, min, hr), the function NOW, the subtypes
// NATURAL (0 to INTEGER'HIGH) and POSITIVE (1 to INTEGER'HIGH), STRING
// (array (POSITIVE range <>) of CHARACTER) and BIT_VECTOR (array (NATURAL
// range <>) of BIT). Every type carries its implicit operators: functions
// with the negated line of the type, parameters "A" and "B", built as the
// front end builds them with VHDL-93 enabled (xnor and the shifts included).
struct Standard {
    Basic *top = nullptr;  // the package node
    Basic *boolean = nullptr, *false_ = nullptr, *true_ = nullptr;
    Basic *bit = nullptr, *bit0 = nullptr, *bit1 = nullptr;
    Basic *character = nullptr, *severity_level = nullptr;
    Basic *integer = nullptr, *real = nullptr;
    Basic *time = nullptr, *fs = nullptr, *ps = nullptr, *ns = nullptr;
    Basic *natural = nullptr, *positive = nullptr;
    Basic *string = nullptr, *bit_vector = nullptr;
    Basic *now = nullptr;

    // The first declaration of the package named so (its own region only).
    Basic *find(const char *name) const;
    // The character literal of CHARACTER for c.
    Basic *chr(char c) const;
    // The implicit operator of this kind whose parameter types are exactly
    // left and right (left null for a one-operand operator); null if none.
    Basic *op(operator_kind kind, Basic *left, Basic *right) const;
};
const Standard &standard();

// Makes nodes in one new WORK package unit ("P1", "P2", ... per builder).
// Declarations made with the declaring helpers are added to the package's
// region; everything else is free-standing until the test links it. Every
// node gets the current `line` (default 10). Failing factories or setters
// fail the test at once.
class Builder {
public:
    Builder();
    Design &unit() { return *unit_; }
    Basic *top() const { return top_; }
    const Standard &std() const { return std_; }
    int line = 10;

    // Literals: the text as written ("5", "2.5", "\"abc\"", "B\"0101\"";
    // null text makes the null literal); the type is set when given.
    Basic *lit(const char *text, Basic *type = nullptr);
    Basic *intLit(long long value);  // typed INTEGER; a negative value is -(literal)
    Basic *realLit(const char *text);  // typed REAL

    // Ranges and constraints.
    Basic *to(Basic *left, Basic *right);
    Basic *downto(Basic *left, Basic *right);
    Basic *to(long long left, long long right) { return to(intLit(left), intLit(right)); }
    Basic *downto(long long left, long long right) { return downto(intLit(left), intLit(right)); }
    Basic *rangeNode(Basic *typeMark, Basic *range);  // range null: range <>

    // Declarations added to the package region.
    Basic *enumType(const char *name, std::initializer_list<const char *> literals);
    Basic *integerType(const char *name, Basic *range);
    Basic *subtype(const char *name, Basic *parent, std::initializer_list<Basic *> constraints = {},
                   Basic *resolution = nullptr);
    Basic *arrayType(const char *name, std::initializer_list<Basic *> indexes, Basic *element);
    Basic *recordType(const char *name, std::initializer_list<std::pair<const char *, Basic *>> fields);
    Basic *accessType(const char *name, Basic *designated);
    Basic *constant(const char *name, Basic *type, Basic *value,
                    std::initializer_list<Basic *> ranges = {}, mode_kind mode = mode_null);
    Basic *signal(const char *name, Basic *type, std::initializer_list<Basic *> ranges = {},
                  signal_kind kind = sig_null);
    Basic *variable(const char *name, Basic *type, std::initializer_list<Basic *> ranges = {});
    Basic *alias(const char *name, Basic *object, Basic *type = nullptr);
    // A function declared in the source (positive line), parameters "A",
    // "B", ... of the given types.
    Basic *function(const char *name, std::initializer_list<Basic *> parameterTypes, Basic *result);
    Basic *procedure(const char *name, std::initializer_list<Basic *> parameterTypes);

    // Expressions (not added anywhere).
    Basic *binary(operator_kind kind, Basic *left, Basic *right, Basic *function);
    Basic *unary(operator_kind kind, Basic *operand, Basic *function);
    // Operators whose function is STANDARD's implicit one over type T
    // (for both operands; "**" takes INTEGER on the right).
    Basic *binary(operator_kind kind, Basic *left, Basic *right, const char *T);
    Basic *call(Basic *function, std::initializer_list<Basic *> actuals);
    Basic *aggregate(Basic *type, std::initializer_list<Basic *> elements, int dimension = 0);
    Basic *choice(std::initializer_list<Basic *> choices, Basic *expression);  // {}: others
    Basic *qualified(Basic *type, Basic *expression);
    Basic *conversion(Basic *type, Basic *expression);
    Basic *allocator(Basic *type, Basic *initial = nullptr);
    Basic *physical(Basic *literal, Basic *unit);
    Basic *indexed(Basic *prefix, std::initializer_list<Basic *> indexes);
    Basic *slice(Basic *prefix, Basic *range);
    Basic *selected(Basic *prefix, Basic *suffix);  // suffix null: prefix.all
    Basic *attribute(Basic *prefix, attr_kind kind, Basic *parameter = nullptr);

private:
    Basic *must(Basic *node, const char *what);
    Basic *newOperator(operator_kind kind, const char *what, attr_kind attribute = attr_invalid);
    Basic *declareType(type_kind kind, const char *name, const char *what);
    void addParameters(Basic *subprogram, std::initializer_list<Basic *> types);
    Basic *bounds(operator_kind direction, Basic *left, Basic *right);
    void must(int ok, const char *what);
    Basic *typeByName(const char *T) const;
    const Standard &std_;
    Design *unit_;
    Basic *top_;
};

// A test whose questions must all stay silent: at its end nothing may have
// been printed by errCtl and nothing counted. Loads STANDARD before the test
// starts.
class SilentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::optional<Reports> reports_;
};

// The values of a node's list (its static value, when evaluated).
std::vector<double> values(Basic *node);

}  // namespace evaltest

#endif
