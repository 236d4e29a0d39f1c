// Node classes of context items (use clauses, the context clause) and of the
// declarations of a declarative region, and the comment node. Each is a
// composition of mix-ins plus the few links and lists of its own.
#ifndef HOX_DECLARATIONS_H
#define HOX_DECLARATIONS_H

#include "ir/ambrel.h"

// A use clause: a region over what it makes visible, no name, no scope.
class Use : public virtual region {
public:
    HOX_NODE_PASSES
    Use(int id, int line);
    object_type get_object_type() const override { return obj_use; }
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
    Basic *get_ext_ref() const override { return ext_ref_link; }
    // Accepts a named node or a selected name.
    int set_ext_ref(Basic *node) override;

private:
    Basic *ext_ref_link = nullptr;
};

// The context clause of a unit: library clauses, use clauses and comments.
class Context : public virtual _uses {
public:
    HOX_NODE_PASSES
    Context(int id, int line);
    ~Context() override;
    object_type get_object_type() const override { return obj_context; }
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
    // Accepts a library clause (16) and makes this context its scope.
    int add_libraries(Basic *item) override;
    SLList<Basic *> gen_libraries() override { return libraries; }
    const SLList<Basic *> *view_libraries() const override { return &libraries; }
    int sub_libraries(Basic *item) override;

private:
    SLList<Basic *> libraries;
};

class Alias : public virtual _name, public virtual _type, public virtual _ranges {
public:
    HOX_NODE_PASSES
    Alias(int id, int line, const char *name);
    ~Alias() override;
    object_type get_object_type() const override { return obj_alias; }
    Basic *get_aliased_object() const override { return aliased_link; }
    // Accepts a named node or a name operator, but no statement.
    int set_aliased_object(Basic *node) override;

private:
    Basic *aliased_link = nullptr;
};

class Attribute : public virtual _name, public virtual _type {
public:
    HOX_NODE_PASSES
    Attribute(int id, int line, const char *name);
    ~Attribute() override;
    object_type get_object_type() const override { return obj_attribute; }
};

// Its generics and ports take the component as scope but, lacking a symbol
// table, it registers none of them.
class Component : public virtual region, public virtual _name, public virtual _generics,
                  public virtual _ports {
public:
    HOX_NODE_PASSES
    Component(int id, int line, const char *name);
    ~Component() override;
    object_type get_object_type() const override { return obj_component; }
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
};

// Also generics, constant parameters and loop and generate parameters.
class Constant : public virtual _name, public virtual _mode_kind, public virtual _type,
                 public virtual _ranges, public virtual _expression {
public:
    HOX_NODE_PASSES
    Constant(int id, int line, const char *name, mode_kind mode);
    ~Constant() override;
    object_type get_object_type() const override { return obj_constant; }
};

class File : public virtual _name, public virtual _mode_kind, public virtual _type,
             public virtual _expression {
public:
    HOX_NODE_PASSES
    File(int id, int line, const char *name, mode_kind mode);
    ~File() override;
    object_type get_object_type() const override { return obj_file; }
    Basic *get_open_expr() const override { return open_expr_link; }
    // Accepts an expression: the file open kind.
    int set_open_expr(Basic *node) override;

private:
    Basic *open_expr_link = nullptr;
};

// Also ports and signal parameters.
class Signal : public virtual _name, public virtual _mode_kind, public virtual _res_func,
               public virtual _type, public virtual _ranges, public virtual _expression {
public:
    HOX_NODE_PASSES
    Signal(int id, int line, const char *name, mode_kind mode, signal_kind kind);
    ~Signal() override;
    object_type get_object_type() const override { return obj_signal; }
    signal_kind get_signal_kind() const override { return signal_code; }

private:
    signal_kind signal_code;
};

// Also variable parameters.
class Variable : public virtual _name, public virtual _mode_kind, public virtual _type,
                 public virtual _ranges, public virtual _expression {
public:
    HOX_NODE_PASSES
    Variable(int id, int line, const char *name, mode_kind mode);
    ~Variable() override;
    object_type get_object_type() const override { return obj_variable; }
};

// The entity class entries are one text, joined with ", " by the front end.
class Group_templ : public virtual _name {
public:
    HOX_NODE_PASSES
    Group_templ(int id, int line, const char *name, const char *entry);
    ~Group_templ() override;
    object_type get_object_type() const override { return obj_group_temp; }
    const char *get_entry() const override { return entry_text; }

private:
    const char *entry_text;
};

class Group : public virtual _name {
public:
    HOX_NODE_PASSES
    Group(int id, int line, const char *name);
    ~Group() override;
    object_type get_object_type() const override { return obj_group; }
    // Any node may be a constituent; its scope stays as it was.
    int add_constituents(Basic *item) override;
    SLList<Basic *> gen_constituents() override { return constituents; }
    const SLList<Basic *> *view_constituents() const override { return &constituents; }
    int sub_constituents(Basic *item) override;
    Basic *get_group_templ() const override { return group_templ_link; }
    // Accepts a group template (27) only.
    int set_group_templ(Basic *node) override;

private:
    Basic *group_templ_link = nullptr;
    SLList<Basic *> constituents;
};

// A source comment kept by the front end, hyphens through end of line.
class Comment : public virtual Basic {
public:
    HOX_NODE_PASSES
    Comment(int id, int line, const char *text);
    ~Comment() override;
    object_type get_object_type() const override { return obj_comment; }
    const char *get_string() const override { return comment_text; }

private:
    const char *comment_text;
};

#endif
