// The node base class of the intermediate form: `Value`, the cache of static
// values, and `Basic`, whose virtual interface (basic_ops.def) is the whole
// node interface of the suite, plus the classification predicates.
#ifndef HOX_OSTREL_H
#define HOX_OSTREL_H

#include <cstddef>
#include <cstdint>

#include "ir/intrinsic.h"
#include "ir/sllist.h"

// The static values of a node, filled by static evaluation as a cache. Few
// nodes ever get values, so they are kept in one table beside the nodes
// (ostrel.cpp); a node keeps only the position of its entry there, so that a
// node without values is answered, and deleted, without asking the table.
class Value {
public:
    Value() = default;
    ~Value() {
        if (entry)
            forget();
    }
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;

    void add_values(double value);
    SLList<double> gen_values() const;
    // For readers that need no list: how many values, and the first one
    // (false, leaving `value` alone, when there is none).
    int count_values() const { return entry ? countListed() : 0; }
    bool first_value(double &value) const { return entry && firstListed(value); }

private:
    // The table's answers for a node that has an entry.
    int countListed() const;
    bool firstListed(double &value) const;
    // Drops the node's entry; the entry that takes its place gets its position.
    void forget();

    // 1 + the position of the node's entry in the table, 0 without values.
    // Made by the first value; it changes only when the table moves the
    // entry, and goes with the node, so a node made in its memory has none.
    std::uint32_t entry = 0;
};

// Declares a node class's own passes over one node: VHDL text (common/print,
// generate_*.cpp), dump (common/print, dump_*.cpp) and semantic check
// (common/check). Every class listed in nodes/node_classes.def uses it.
#define HOX_NODE_PASSES                                                         \
    void generate() override;                                                   \
    void dump() override;                                                       \
    void check() override;

class Basic : public Value {
public:
    Basic(int id, int line) : id_number(id), line_number(line), flag(nullptr) {}
    // Virtual so that deleting a node through `Basic *` is never undefined,
    // although nodes live until the process ends.
    virtual ~Basic() = default;
    Basic(const Basic &) = delete;
    Basic &operator=(const Basic &) = delete;

    // Nodes are made by the hundred thousand: they come from pools by size
    // class, and a deleted node's memory goes to the next node of its size.
    static void *operator new(std::size_t size);
    static void operator delete(void *p, std::size_t size) noexcept;

    int get_id_number() const { return id_number; }
    int get_line_number() const { return line_number; }
    void *get_flag() const { return flag; }
    void set_flag(void *value) { flag = value; }

    // The node interface. A default reports the relation error "Nonexisting
    // member function" and answers the empty value; questions answer 0.
#define BASIC_OP(result, name, params, qualifier) virtual result name params qualifier;
#define BASIC_DO(name, params) virtual void name params;
#define BASIC_ASK(name) virtual int name() const { return 0; }
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK

    // The list a list field holds, for readers that only walk it and need no
    // copy (the unit-file writer); null where the node keeps no such list,
    // and gen_<list> then answers as it always does.
#define LIST_VIEW(list) \
    virtual const SLList<Basic *> *view_##list() const { return nullptr; }
#include "ir/list_views.def"
#undef LIST_VIEW

    // The object kind, asked of the node's class once and kept, as a node
    // never changes class. obj_invalid, the answer of a class without a
    // kind, is not kept: asking again reports again.
    object_type objectKind() const {
        if (keptKind == obj_invalid)
            keptKind = get_object_type();
        return keptKind;
    }

    // Classification predicates. A second code is asked only after the
    // object kind or a class question guarantees the node has it. They are
    // asked of nearly every node a pass meets, so the small ones are inline
    // and each asks for the object kind once; the rest are in intrinsic.cpp.
    int isRight(object_type t) const { return objectKind() == t; }
    int isRight(literal_kind k) const {
        return objectKind() == obj_literal && get_literal_kind() == k;
    }
    int isRight(operator_kind k) const {
        return objectKind() == obj_operator && get_operator_kind() == k;
    }
    int isRight(stmt_kind k) const {
        return objectKind() == obj_statement && get_stmt_kind() == k;
    }
    int isRight(subprog_kind k) const {
        return objectKind() == obj_subprogram && get_subprog_kind() == k;
    }
    int isRight(type_kind k) const {
        return objectKind() == obj_type && get_type_kind() == k;
    }

    // constant, file, signal or variable
    int isObject() const { return isObjectKind(objectKind()); }
    // procedure declaration or body
    int isProcedure() const {
        if (objectKind() != obj_subprogram)
            return 0;
        const subprog_kind k = get_subprog_kind();
        return k == sub_procedure || k == sub_proc_body;
    }
    // function declaration or body
    int isFunction() const {
        if (objectKind() != obj_subprogram)
            return 0;
        const subprog_kind k = get_subprog_kind();
        return k == sub_function || k == sub_func_body;
    }
    // statement kinds 1-8, 21, 22
    int isConcStmt() const {
        return objectKind() == obj_statement && isConcStmtKind(get_stmt_kind());
    }
    // statement kinds 9-20, 23, 24
    int isSequStmt() const {
        return objectKind() == obj_statement && isSequStmtKind(get_stmt_kind());
    }
    // arrow or choice operator
    int isAssociation() const {
        if (objectKind() != obj_operator)
            return 0;
        const operator_kind k = get_operator_kind();
        return k == op_arrow || k == op_choice;
    }
    int isIndexConstraint() const { return isRight(op_range); }  // range operator
    int isRangeConstraint() const;  // to, downto, 'RANGE, 'REVERSE_RANGE
    // A range or an index constraint.
    int isConstraint() const {
        return objectKind() == obj_operator && operatorIsConstraint();
    }
    // Any type node, or a 'BASE attribute name.
    int isType() const {
        const object_type t = objectKind();
        return t == obj_type || (t == obj_operator && operatorIsType());
    }
    // Objects, aliases, literals, enumeration literals, physical units,
    // operators, operands and names answer 1; types, subprograms, units,
    // statements, ranges, associations and the attribute names BASE, RANGE,
    // REVERSE_RANGE answer 0. The three are asked of nearly every node an
    // expression pass meets: the object kind settles all but operators here.
    int isExpression() const {
        const object_type t = objectKind();
        if (t == obj_type) {
            const type_kind k = get_type_kind();
            return k == type_element || k == type_unit;
        }
        if (t == obj_operator)
            return operatorIsExpression();
        constexpr unsigned long kinds = 1ul << obj_constant | 1ul << obj_file | 1ul << obj_signal |
                                        1ul << obj_variable | 1ul << obj_alias | 1ul << obj_literal;
        return static_cast<unsigned>(t) < 32 && (kinds >> t & 1);
    }
    int isChoice() const;
    int isPrefix() const;
    int isBinaryOperator() const;   // arithmetical operator with two operands

private:
    // The answers of isConstraint, isType and isExpression for an operator.
    int operatorIsConstraint() const;
    int operatorIsType() const;
    int operatorIsExpression() const;

    int id_number;
    int line_number;
    mutable object_type keptKind = obj_invalid;  // objectKind's answer once asked
    void *flag;
};

#endif
