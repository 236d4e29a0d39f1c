// Subprogram node classes: declarations and bodies of procedures and
// functions over the kind base `Subprogram`. A body is a region with a symbol
// table, local declarations and a statement part; a declaration only lists
// its parameters.
#ifndef HOX_SUBPROGRAMS_H
#define HOX_SUBPROGRAMS_H

#include "nodes/search.h"

// The kind base of the four classes: object kind 23; each class answers its
// own subprogram kind. Holding no data, it shares the table pointer of the
// class built on it.
class Subprogram : public virtual region, public virtual _name {
public:
    HOX_NODE_PASSES
    Subprogram();
    ~Subprogram() override;
    object_type get_object_type() const override { return obj_subprogram; }
};

class procedure : public virtual Subprogram, public virtual _comments, public virtual _parameters {
public:
    HOX_NODE_PASSES
    subprog_kind get_subprog_kind() const override { return sub_procedure; }
    procedure(int id, int line, const char *designator);
    ~procedure() override;
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
};

// The return type stands after the comments.
class function : public virtual Subprogram, public virtual _comments, public virtual _type,
                 public virtual _parameters {
public:
    HOX_NODE_PASSES
    subprog_kind get_subprog_kind() const override { return sub_function; }
    function(int id, int line, const char *designator);
    ~function() override;
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
};

class proc_body : public virtual Subprogram, public virtual _comments, public virtual _uses,
                  public virtual _symbols, public virtual _parameters, public virtual _subprograms,
                  public virtual _types, public virtual _constants, public virtual _variables,
                  public virtual _files, public virtual _aliases, public virtual _attributes,
                  public virtual _attr_specs, public virtual _sequ_stmts, public virtual _group_templs,
                  public virtual _groups {
public:
    HOX_NODE_PASSES
    subprog_kind get_subprog_kind() const override { return sub_proc_body; }
    proc_body(int id, int line, const char *designator);
    ~proc_body() override;
};

// The return type stands after the symbol table.
class func_body : public virtual Subprogram, public virtual _comments, public virtual _uses,
                  public virtual _symbols, public virtual _type, public virtual _parameters,
                  public virtual _subprograms, public virtual _types, public virtual _constants,
                  public virtual _variables, public virtual _files, public virtual _aliases,
                  public virtual _attributes, public virtual _attr_specs, public virtual _sequ_stmts,
                  public virtual _group_templs, public virtual _groups {
public:
    HOX_NODE_PASSES
    subprog_kind get_subprog_kind() const override { return sub_func_body; }
    func_body(int id, int line, const char *designator);
    ~func_body() override;
};

#endif
