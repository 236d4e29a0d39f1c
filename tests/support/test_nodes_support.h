// Helpers for the node-interface tests: capture of the reporter's output,
// probe nodes that answer chosen kind codes, and a walk over every operation
// of the node interface.
#ifndef HOX_TEST_NODES_SUPPORT_H
#define HOX_TEST_NODES_SUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ir/ambrel.h"
#include "ir/globals.h"
#include "test_reports.h"

// The line every unsupported operation prints with the reporter's start label.
inline const std::string kNonexisting = "line(0): relation error: Nonexisting member function\n";

inline std::string relation(const char *message) {
    return std::string("line(0): relation error: ") + message + "\n";
}

// The kind codes a probe answers; a code left at 0 is not the probe's, and
// asking for it falls to Basic's default, which reports.
struct Codes {
    object_type object = obj_invalid;
    operator_kind op = op_invalid;
    attr_kind attr = attr_invalid;
    stmt_kind stmt = stmt_invalid;
    subprog_kind sub = sub_invalid;
    type_kind type = type_invalid;
    literal_kind lit = lit_invalid;
};

inline Codes obj(object_type t) { return Codes{t}; }
inline Codes opNode(operator_kind k) {
    Codes c{obj_operator};
    c.op = k;
    return c;
}
inline Codes attrName(attr_kind a) {
    Codes c = opNode(op_attribute);
    c.attr = a;
    return c;
}
inline Codes stmtNode(stmt_kind k) {
    Codes c{obj_statement};
    c.stmt = k;
    return c;
}
inline Codes subNode(subprog_kind k) {
    Codes c{obj_subprogram};
    c.sub = k;
    return c;
}
inline Codes typeNode(type_kind k) {
    Codes c{obj_type};
    c.type = k;
    return c;
}
inline Codes litNode(literal_kind k) {
    Codes c{obj_literal};
    c.lit = k;
    return c;
}

// A node that answers its object kind and the second codes it was given.
class Probe : public virtual Basic {
public:
    explicit Probe(Codes codes) : Basic(-1, 0), codes(codes) {}
    object_type get_object_type() const override { return codes.object; }
    operator_kind get_operator_kind() const override {
        return codes.op ? codes.op : Basic::get_operator_kind();
    }
    attr_kind get_attr_kind() const override {
        return codes.attr ? codes.attr : Basic::get_attr_kind();
    }
    stmt_kind get_stmt_kind() const override {
        return codes.stmt ? codes.stmt : Basic::get_stmt_kind();
    }
    subprog_kind get_subprog_kind() const override {
        return codes.sub ? codes.sub : Basic::get_subprog_kind();
    }
    type_kind get_type_kind() const override {
        return codes.type ? codes.type : Basic::get_type_kind();
    }
    literal_kind get_literal_kind() const override {
        return codes.lit ? codes.lit : Basic::get_literal_kind();
    }

private:
    Codes codes;
};

// Probes with the kind mix-ins or the name/scope mix-ins of the node classes.
struct PlainNode : Probe {
    explicit PlainNode(Codes c) : Basic(1, 1), Probe(c) {}
};
struct ArithNode : Probe, arithmetical_operator {
    explicit ArithNode(operator_kind k) : Basic(2, 1), Probe(opNode(k)) {}
};
struct NameNode : Probe, name_operator {
    explicit NameNode(Codes c) : Basic(3, 1), Probe(c) {}
};
struct OperandNode : Probe, operand {
    explicit OperandNode(operator_kind k) : Basic(4, 1), Probe(opNode(k)) {}
};
struct ScopedNode : Probe, _scope {
    explicit ScopedNode(Codes c) : Basic(5, 1), Probe(c) {}
};
struct NamedNode : Probe, _name {
    NamedNode(Codes c, const char *name) : Basic(6, 1), Probe(c), _name(name) {}
};

// Owns the nodes a test makes; they go with the pool.
class Pool {
public:
    template <class T, class... Args>
    T *make(Args &&...args) {
        T *node = new T(std::forward<Args>(args)...);
        nodes.emplace_back(node);
        return node;
    }

private:
    std::vector<std::unique_ptr<Basic>> nodes;
};

// Calls a member of the node interface with empty arguments (null, 0).
template <class R, class... A>
R callEmpty(Basic &node, R (Basic::*op)(A...)) {
    return (node.*op)(A{}...);
}
template <class R, class... A>
R callEmpty(Basic &node, R (Basic::*op)(A...) const) {
    return (node.*op)(A{}...);
}

template <class R>
bool isEmptyAnswer(const R &answer) {
    return answer == R{};
}
inline bool isEmptyAnswer(const SLList<Basic *> &answer) { return answer.empty(); }

// One operation of the node interface, callable with empty arguments.
struct BasicOp {
    enum Kind { Op, Do, Ask };  // answers a value, answers nothing, a question
    const char *name;
    Kind kind;
    bool answersNode;                // the answer is a link (Basic *)
    bool (*callIsEmpty)(Basic &);    // Op, Do: calls it; 1 when the answer is empty
    int (*ask)(const Basic &);       // Ask: the answer
};

// The 258 operations of the node interface in slot order.
const std::vector<BasicOp> &basicOps();

// Walks every operation of the node interface that `node` does not provide
// itself (names in `provided`) and checks Basic's default: questions answer 0
// silently; every other operation prints one "Nonexisting member function"
// and answers its empty value. Answers the number of operations walked.
int expectDefaults(Basic &node, const std::set<std::string> &provided, Reports &reports);

#endif
