// Type node classes: every type, subtype, enumeration literal, physical unit
// and record element is a node of object kind 24 whose class is fixed by its
// type kind. Each class composes the mix-ins of its links and lists over the
// kind base `Type`; three hold an own list with validators of their own.
#ifndef HOX_TYPES_H
#define HOX_TYPES_H

#include "ir/ambrel.h"

// The kind base of the thirteen type classes; each class answers its own
// type kind. Never built as a complete object. Holding no data, it shares the
// table pointer of the class built on it.
class Type : public virtual _scope, public virtual _name {
public:
    HOX_NODE_PASSES
    Type();
    ~Type() override;
    object_type get_object_type() const override { return obj_type; }
};

// Constructors take the id, the line and the name; every link starts null and
// every list empty.

class subtype : public virtual _scope, public virtual _name, public virtual Type,
                public virtual _res_func, public virtual _type, public virtual _ranges {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_subtype; }
    subtype(int id, int line, const char *name);
    ~subtype() override;
};

// Its literals are registered in the symbol table of the region that declares
// the type, so they are visible there; their scope is the type.
class enum_type : public virtual _scope, public virtual _name, public virtual Type {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_enum; }
    enum_type(int id, int line, const char *name);
    ~enum_type() override;
    int add_elements(Basic *element) override;
    SLList<Basic *> gen_elements() override { return elements; }
    const SLList<Basic *> *view_elements() const override { return &elements; }
    int sub_elements(Basic *element) override;

private:
    SLList<Basic *> elements;
};

// An enumeration literal: an identifier or a character literal with its quotes.
class element_type : public virtual _scope, public virtual _name, public virtual Type {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_element; }
    element_type(int id, int line, const char *name);
    ~element_type() override;
};

class integer_type : public virtual _scope, public virtual _name, public virtual Type,
                     public virtual _range {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_integer; }
    integer_type(int id, int line, const char *name);
    ~integer_type() override;
};

class float_type : public virtual _scope, public virtual _name, public virtual Type,
                   public virtual _range {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_float; }
    float_type(int id, int line, const char *name);
    ~float_type() override;
};

// Its units are registered like the literals of an enumeration type.
class physical_type : public virtual _scope, public virtual _name, public virtual Type,
                      public virtual _range {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_physical; }
    physical_type(int id, int line, const char *name);
    ~physical_type() override;
    int add_units(Basic *unit) override;
    SLList<Basic *> gen_units() override { return units; }
    const SLList<Basic *> *view_units() const override { return &units; }
    int sub_units(Basic *unit) override;

private:
    SLList<Basic *> units;
};

// A unit of a physical type: its multiplier (a literal) and the unit it counts.
class unit_type : public virtual _scope, public virtual _name, public virtual Type,
                  public virtual _literal, public virtual _base_unit {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_unit; }
    unit_type(int id, int line, const char *name);
    ~unit_type() override;
};

class incomplete_type : public virtual _scope, public virtual _name, public virtual Type {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_incomplete; }
    incomplete_type(int id, int line, const char *name);
    ~incomplete_type() override;
};

// The index constraints, then the element's subtype indication.
class array_type : public virtual _scope, public virtual _name, public virtual Type,
                   public virtual _indexs, public virtual _res_func, public virtual _type,
                   public virtual _ranges {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_array; }
    array_type(int id, int line, const char *name);
    ~array_type() override;
};

// A region without a symbol table: its fields are registered nowhere, and its
// own search finds them.
class record_type : public virtual _scope, public virtual _name, public virtual Type,
                    public virtual region {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_record; }
    record_type(int id, int line, const char *name);
    ~record_type() override;
    SLList<Basic *> search(const char *name, int deep) override;
    int add_fields(Basic *field) override;
    SLList<Basic *> gen_fields() override { return fields; }
    const SLList<Basic *> *view_fields() const override { return &fields; }
    int sub_fields(Basic *field) override;

private:
    SLList<Basic *> fields;
};

// A record element: its subtype indication.
class field_type : public virtual _scope, public virtual _name, public virtual Type,
                   public virtual _res_func, public virtual _type, public virtual _ranges {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_field; }
    field_type(int id, int line, const char *name);
    ~field_type() override;
};

class access_type : public virtual _scope, public virtual _name, public virtual Type,
                    public virtual _type, public virtual _ranges {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_access; }
    access_type(int id, int line, const char *name);
    ~access_type() override;
};

class file_type : public virtual _scope, public virtual _name, public virtual Type,
                  public virtual _type {
public:
    HOX_NODE_PASSES
    type_kind get_type_kind() const override { return type_file; }
    file_type(int id, int line, const char *name);
    ~file_type() override;
};

#endif
