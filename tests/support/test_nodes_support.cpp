// The table of the node interface's operations and the walk that checks
// Basic's default answers, compiled once for every test that uses them.
#include "test_nodes_support.h"

#include <type_traits>

// Built once from the X-macro file, so the table keeps the file's slot order. An answering
// operation checks its result against the empty value of its type (an empty list for SLList), a
// doing operation always answers true, and a question keeps its int answer for the caller.
const std::vector<BasicOp> &basicOps() {
    static const std::vector<BasicOp> ops = {
#define BASIC_OP(result, name, params, qualifier)                                           \
    {#name, BasicOp::Op, std::is_same<result, Basic *>::value,                              \
     [](Basic &node) { return isEmptyAnswer(callEmpty(node, &Basic::name)); }, nullptr},
#define BASIC_DO(name, params)                                                              \
    {#name, BasicOp::Do, false,                                                             \
     [](Basic &node) {                                                                      \
         callEmpty(node, &Basic::name);                                                     \
         return true;                                                                       \
     },                                                                                     \
     nullptr},
#define BASIC_ASK(name) \
    {#name, BasicOp::Ask, false, nullptr, [](const Basic &node) { return node.name(); }},
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
    };
    return ops;
}

// Each walked operation is followed by take(), which isolates its output and resets the error
// count. Questions must answer 0 and print nothing; every other operation must answer empty and
// print exactly one Nonexisting line. The answer counts the operations checked, not the failures.
int expectDefaults(Basic &node, const std::set<std::string> &provided, Reports &reports) {
    int walked = 0;
    for (const BasicOp &op : basicOps()) {
        if (provided.count(op.name))
            continue;
        ++walked;
        if (op.kind == BasicOp::Ask) {
            EXPECT_EQ(op.ask(node), 0) << op.name;
            EXPECT_EQ(reports.take(), "") << op.name;
        } else {
            EXPECT_TRUE(op.callIsEmpty(node)) << op.name;
            EXPECT_EQ(reports.take(), kNonexisting) << op.name;
        }
    }
    return walked;
}
