// Conditions and values of a process as cubes: signals and variables compared
// with literals give single cubes, the logical operators combine cube lists
// (conjunction pairwise, complement as a running product of the complements
// of each cube), and values are written bit by bit into a branch.
#include <climits>
#include <cmath>
#include <vector>

#include "extract.h"
#include "ir/globals.h"
#include "ir/ostrel.h"
#include "table.h"

namespace {
const char kCubes[] = "extract_cubes()";

// Appends the cubes of b to a.
void append(SLList<branchNode *> &a, const SLList<branchNode *> &b) {
    for (branchNode *x : b)
        a.append(x);
}

// The element or slice bounds of a literal operand, or false after a report
// naming the signal.
bool literalIndex(Basic *bound, Basic *name, int &index) {
    if (!bound || !bound->isRight(obj_literal) ||
        !(bound->isRight(lit_integer) || bound->isRight(lit_float))) {
        errCtl.error(st_error, "branchNode::set_value()",
                     "The index or slice bound of `%s' must be a literal.", messageName(name));
        return false;
    }
    index = static_cast<int>(std::trunc(bound->get_abstract_value()));
    return true;
}

void unregistered(Basic *node, const char *where) {
    errCtl.error(st_error, where, "`%s' is not a signal or variable of the state machine.",
                 messageName(node));
}
}  // namespace

const char *messageName(Basic *node) {
    if (!node)
        return "";
    // For an indexed or sliced name with a prefix, the prefix is named instead, recursively, so a
    // nested element of a is reported as a.
    if ((node->isRight(op_indexed) || node->isRight(op_slice)) && node->get_prefix())
        return messageName(node->get_prefix());
    if (node->hasName() && node->get_name())
        return node->get_name();
    return objectType[node->get_object_type()];
}

void branchNode::set_value(Basic *name, long long value, unsigned flags) {
    if (!name)
        return;
    Basic *signal = name;
    int left = 0, right = 0;
    bool whole = true;
    if (name->isRight(obj_operator)) {
        if (name->isRight(op_indexed)) {
            const SLList<Basic *> indexes = name->gen_indexs();
            // Only the first index is used; an element selects a one-bit range, with left equal to
            // right.
            if (!literalIndex(indexes.empty() ? nullptr : indexes.front(), name, left))
                return;
            right = left;
        } else if (name->isRight(op_slice)) {
            Basic *range = name->get_range();
            // Nested range nodes are unwrapped until the to or downto node that holds the bounds.
            while (range && range->isRight(op_range))
                range = range->get_range();
            if (!range || !(range->isRight(op_to) || range->isRight(op_downto))) {
                // Called with no bound only to report the slice whose range has no literal bounds.
                literalIndex(nullptr, name, left);
                return;
            }
            if (!literalIndex(range->get_left(), name, left) ||
                !literalIndex(range->get_right(), name, right))
                return;
        } else {
            errCtl.error(st_warning, "resolve_value()", "The allowed name is indexed_name/slice_name.");
            return;
        }
        signal = name->get_prefix();
        whole = false;
    }
    // The lookup and its report come before the value check, so an unregistered target is reported
    // even when the value is unreadable.
    const signalNode *record = table_->lookup(signal);
    if (!record) {
        unregistered(name, "branchNode::set_value()");
        return;
    }
    // A negative value is extract_value's failure mark, and nothing is written.
    if (value < 0)
        return;
    if (whole) {
        left = record->get_lbound();
        right = record->get_rbound();
    }
    // count is one less than the number of bits written, whichever order the bounds take.
    const int count = std::abs(left - right);
    for (int i = 0; i <= count; ++i) {
        // Bit i of value goes to the i-th element from the right. Shifts of 63 or more are
        // avoided; those bits of a non-negative value are 0 anyway. Example: s(3 downto 0) with
        // value 5 gives s(0)=1, s(1)=0, s(2)=1, s(3)=0.
        const vbit bit = i < 63 && ((value >> i) & 1) ? v_one : v_zero;
        // For ascending bounds such as 0 to 3, i=0 gives element 3, so the least significant bit
        // still lands on the right-most element.
        const int element = left > right ? right + i : right - i;
        const int pos = record->get_pos(element);
        // get_pos has already warned; bits outside the signal's bounds are skipped, and the rest
        // are still written.
        if (pos < 0)
            continue;
        // A condition passes 3 and sets current values only; a signal assignment passes 12 and
        // sets next values only.
        if (flags & 3u)
            set_ovalue(pos, bit);
        if (flags & 12u)
            set_nvalue(pos, bit);
    }
}

// Bit strings are read in base 2 with underscores skipped, so "1_01" gives 5. An enumeration
// literal gives its zero-based position, found by pointer identity in its type's element list.
long long extract_value(Basic *node) {
    if (node && node->isRight(lit_bit_string)) {
        const char *digits = node->get_string_value();
        long long value = 0;
        bool ok = digits && *digits;
        for (const char *d = digits; ok && *d; ++d) {
            if (*d == '_')
                continue;
            // The bound keeps value * 2 + 1 from overflowing; a longer string is reported like a
            // malformed one. An empty or null string is reported too.
            if ((*d != '0' && *d != '1') || value > (LLONG_MAX >> 2))
                ok = false;
            else
                value = value * 2 + (*d - '0');
        }
        if (ok)
            return value;
    } else if (node && node->isRight(type_element)) {
        Basic *type = node->get_scope();
        int position = 0;
        // A literal whose scope is not a type, or that is missing from its elements, falls through
        // to the report.
        if (type && type->isRight(obj_type))
            for (Basic *literal : type->gen_elements()) {
                if (literal == node)
                    return position;
                ++position;
            }
    }
    errCtl.error(st_error, "extract_value()",
                 "The allowed literal only must be of Bit_vector or Enumeration type.");
    return -1;
}

// Each non-conflicting pair gives one cube, so the result has at most |a| times |b| cubes. x is
// duplicated first, leaving both lists unchanged. An empty list on either side gives an empty
// list, the false condition.
SLList<branchNode *> reduce_cubes(const SLList<branchNode *> &a, const SLList<branchNode *> &b) {
    SLList<branchNode *> result;
    for (branchNode *x : a)
        for (branchNode *y : b)
            if (!x->conflict(y, 3))
                result.append(x->duplicate()->reduce(y));
    return result;
}

SLList<branchNode *> complement_cubes(const SLList<branchNode *> &a, processNode *machine) {
    // The product of nothing is the free cube; once empty it stays empty.
    SLList<branchNode *> result;
    // With an empty list a, the result is this single free cube, the true condition.
    result.append(machine->make_branch());
    for (const branchNode *x : a) {
        if (result.empty())
            break;
        const SLList<branchNode *> complement = x->complement();
        SLList<branchNode *> product;
        for (branchNode *r : result)
            for (branchNode *k : complement) {
                // A conflicting pair shares no combination of values and contributes nothing.
                if (r->conflict(k, 3))
                    continue;
                branchNode *c = k->duplicate()->reduce(r);
                // A new cube already covered by one kept earlier is dropped. Cubes kept earlier
                // are not removed when a later one covers them.
                bool covered = false;
                for (const branchNode *p : product)
                    if (p->cover(c, 3)) {
                        covered = true;
                        break;
                    }
                if (!covered)
                    product.append(c);
            }
        result = std::move(product);
    }
    return result;
}

namespace {
// Operands followed at once; a chain of links this deep is no condition of a
// design (a damaged unit could even link an operator to itself). Chains of
// "or", as long as the alternatives of a case, are walked without recursion.
int cubeDepth = 0;
constexpr int kMaxCubeDepth = 2000;
constexpr std::size_t kMaxOrChain = 1000000;

// cubeDepth counts the calls of extract_cubes still running; copying is deleted so that each guard
// decrements exactly once.
struct DepthGuard {
    DepthGuard() { ++cubeDepth; }
    ~DepthGuard() { --cubeDepth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;
};
}  // namespace

SLList<branchNode *> extract_cubes(Basic *expression, processNode *machine, long long value) {
    // The guard is made before any check, so every return, including the depth report, leaves the
    // count balanced.
    const DepthGuard guard;
    SLList<branchNode *> cubes;
    if (cubeDepth > kMaxCubeDepth) {
        errCtl.error(st_error, kCubes, "The expression is nested too deeply.");
        return cubes;
    }
    if (!expression) {
        errCtl.error(st_error, kCubes, "This expression is not allowed form.");
        return cubes;
    }
    // A bare signal or variable is compared with value on its current bits. As an operand of the
    // logical operators, value is 1, so a one-bit signal s means s = 1.
    if (expression->isRight(obj_signal) || expression->isRight(obj_variable)) {
        if (!machine->lookup(expression)) {
            unregistered(expression, kCubes);
            return cubes;
        }
        branchNode *cube = machine->make_branch();
        cube->set_value(expression, value, 3);
        cubes.append(cube);
        return cubes;
    }
    if (!expression->isRight(obj_operator)) {
        errCtl.error(st_error, kCubes, "This expression is not allowed form.");
        return cubes;
    }
    const operator_kind kind = expression->get_operator_kind();
    // Example: (a or b) or c collects the rights c, then b, and stops at a. Walking the rights
    // backwards gives the cubes of a, b, c in source order.
    if (kind == op_or) {
        // c1 or c2 or ... nested to the left: the cubes of each operand in order.
        std::vector<Basic *> rights;
        Basic *left = expression;
        while (left && left->isRight(op_or)) {
            // The limit bounds the memory taken by a very long, or cyclic, chain of or nodes.
            if (rights.size() == kMaxOrChain) {
                errCtl.error(st_error, kCubes, "The expression is nested too deeply.");
                return cubes;
            }
            rights.push_back(left->get_right());
            left = left->get_left();
        }
        cubes = extract_cubes(left, machine, 1);
        for (auto r = rights.rbegin(); r != rights.rend(); ++r)
            append(cubes, extract_cubes(*r, machine, 1));
        return cubes;
    }
    switch (kind) {
    case op_and:
    case op_nand:
    case op_nor:
    case op_xor: {
        // Both operands are read as conditions with value 1; the value passed in is not used by
        // these operators.
        const SLList<branchNode *> left = extract_cubes(expression->get_left(), machine, 1);
        const SLList<branchNode *> right = extract_cubes(expression->get_right(), machine, 1);
        switch (kind) {
        case op_and: return reduce_cubes(left, right);
        // Since a list is a disjunction of cubes, nand is the complement of the conjunction, and
        // nor is the complement of the two lists joined.
        case op_nand: return complement_cubes(reduce_cubes(left, right), machine);
        case op_nor: {
            SLList<branchNode *> either = left;
            append(either, right);
            return complement_cubes(either, machine);
        }
        default: {
            // Each operand list serves twice: nothing here consumes it.
            cubes = reduce_cubes(left, complement_cubes(right, machine));
            // xor is (left and not right) or (right and not left), with the two products joined in
            // that order.
            append(cubes, reduce_cubes(right, complement_cubes(left, machine)));
            return cubes;
        }
        }
    }
    case op_not:
        // The operand of not is its right one, complemented starting from the free cube.
        return complement_cubes(extract_cubes(expression->get_right(), machine, 1), machine);
    case op_eq: {
        // Only a literal is accepted on the right. Its value, for example 5 for "101", is then
        // written into the current bits of the left operand.
        const long long v = extract_value(expression->get_right());
        if (v < 0) {
            errCtl.error(st_error, kCubes,
                         "The expression with '=' must be of this form `signal[variable] = "
                         "literal'.");
            return cubes;
        }
        return extract_cubes(expression->get_left(), machine, v);
    }
    default:
        errCtl.error(st_error, kCubes,
                     "The allowed operators are 'and', 'or', 'nand', 'nor','xor', 'not', and "
                     "'='.");
        return cubes;
    }
}
