// Operator node classes: every expression, name, range and association of a
// design unit that is not a literal or a declared object is a node of object
// kind 18 whose class is fixed by its operator kind. `unary` and `binary`
// stand for the predefined operators 1 to 30 and take their kind as an
// argument; every other class fixes its own kind.
#ifndef HOX_OPERATORS_H
#define HOX_OPERATORS_H

#include "ir/ambrel.h"

// The kind base of the operator classes; each class answers its own operator
// kind. Never built as a complete object. Holding no data, it shares the
// table pointer of the class built on it.
class Operator : public virtual Basic {
public:
    HOX_NODE_PASSES
    Operator();
    ~Operator() override;
    object_type get_object_type() const override { return obj_operator; }
};

// ---------------------------------------------------------------------------
// The predefined operators: the function they call and their operands.

// Kinds 22, 23 (signs), 29 (abs) and 30 (not); the operand is the right one.
class unary : public virtual Operator, public virtual arithmetical_operator,
              public virtual _function, public virtual _unary {
public:
    HOX_NODE_PASSES
    unary(int id, int line, operator_kind kind);
    ~unary() override;
    operator_kind get_operator_kind() const override { return kind; }

private:
    operator_kind kind;
};

// Kinds 1 to 21 and 24 to 28.
class binary : public virtual Operator, public virtual arithmetical_operator,
               public virtual _function, public virtual _binary {
public:
    HOX_NODE_PASSES
    binary(int id, int line, operator_kind kind);
    ~binary() override;
    operator_kind get_operator_kind() const override { return kind; }

private:
    operator_kind kind;
};

// ---------------------------------------------------------------------------
// Operands. Constructors take the id and the line.

// Elements in the order written: expressions (positional) or choice_ nodes
// (named associations).
class aggregate : public virtual Operator, public virtual operand, public virtual _type {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_aggregate; }
    aggregate(int id, int line);
    ~aggregate() override;
    int add_elements(Basic *element) override;
    SLList<Basic *> gen_elements() override { return elements; }
    const SLList<Basic *> *view_elements() const override { return &elements; }
    int sub_elements(Basic *element) override;

private:
    SLList<Basic *> elements;
};

class func_call : public virtual Operator, public virtual operand, public virtual _function,
                  public virtual _parameter_maps {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_func_call; }
    func_call(int id, int line);
    ~func_call() override;
};

// The type mark and the operand (an aggregate or a parenthesized expression).
class qualified : public virtual Operator, public virtual operand, public virtual _type,
                  public virtual _expression {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_qualified; }
    qualified(int id, int line);
    ~qualified() override;
};

class type_conv : public virtual Operator, public virtual operand, public virtual _type,
                  public virtual _expression {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_type_conv; }
    type_conv(int id, int line);
    ~type_conv() override;
};

// The allocated type with either its qualified initial value or its index
// constraint.
class allocator : public virtual Operator, public virtual operand, public virtual _type,
                  public virtual _expression, public virtual _indexs {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_allocator; }
    allocator(int id, int line);
    ~allocator() override;
};

// A physical literal: the abstract literal and the unit.
class physical : public virtual Operator, public virtual operand, public virtual _literal,
                 public virtual _base_unit {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_physical; }
    physical(int id, int line);
    ~physical() override;
};

// ---------------------------------------------------------------------------
// Associations and ranges.

// An association element: formal (null when positional) => actual (null for open).
class arrow : public virtual Operator {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_arrow; }
    arrow(int id, int line);
    ~arrow() override;
    Basic *get_actual() const override { return actual; }
    Basic *get_formal() const override { return formal; }
    int set_actual(Basic *node) override;
    int set_formal(Basic *node) override;

private:
    Basic *formal = nullptr;
    Basic *actual = nullptr;
};

// A named element association of an aggregate: choices => expression.
class choice_ : public virtual Operator, public virtual _choices, public virtual _expression {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_choice; }
    choice_(int id, int line);
    ~choice_() override;
};

// An index constraint: an optional type mark and its range, none for "<>".
class range : public virtual Operator, public virtual _type, public virtual _range {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_range; }
    range(int id, int line);
    ~range() override;
};

class to : public virtual Operator, public virtual _binary {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_to; }
    to(int id, int line);
    ~to() override;
};

class downto : public virtual Operator, public virtual _binary {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_downto; }
    downto(int id, int line);
    ~downto() override;
};

// ---------------------------------------------------------------------------
// Names.

// Prefix.suffix; no suffix for a name ending in .all.
class selected_name : public virtual Operator, public virtual name_operator,
                      public virtual _prefix, public virtual _suffix {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_selected; }
    selected_name(int id, int line);
    ~selected_name() override;
};

class indexed_name : public virtual Operator, public virtual name_operator,
                     public virtual _prefix {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_indexed; }
    indexed_name(int id, int line);
    ~indexed_name() override;
    int add_indexs(Basic *index) override;
    SLList<Basic *> gen_indexs() override { return indexes; }
    const SLList<Basic *> *view_indexs() const override { return &indexes; }
    int sub_indexs(Basic *index) override;

private:
    SLList<Basic *> indexes;
};

class slice_name : public virtual Operator, public virtual name_operator,
                   public virtual _prefix, public virtual _range {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_slice; }
    slice_name(int id, int line);
    ~slice_name() override;
};

// Prefix'attribute(expression): the attribute kind names a predefined
// attribute, or is 1 (user) with the declaration as the attribute link.
class attribute_name : public virtual Operator, public virtual name_operator,
                       public virtual _prefix, public virtual _attribute,
                       public virtual _expression {
public:
    HOX_NODE_PASSES
    operator_kind get_operator_kind() const override { return op_attribute; }
    attribute_name(int id, int line, attr_kind kind);
    ~attribute_name() override;
    attr_kind get_attr_kind() const override { return attribute; }

private:
    attr_kind attribute;
};

#endif
