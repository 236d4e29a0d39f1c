// Statement node classes: every statement of a design unit, and every part of
// one (waveform elements, conditional and selected waveforms, if and case
// alternatives), is a node of object kind 22 whose class is fixed by its
// statement kind. Each class composes the mix-ins of its links and lists over
// the kind base `Statement`; block, process and generate statements are
// regions with a symbol table of their own.
#ifndef HOX_STATEMENTS_H
#define HOX_STATEMENTS_H

#include "nodes/search.h"

// The kind base of the 25 statement classes; each class answers its own
// statement kind. Never built as a complete object. Holding no data, it
// shares the table pointer of the class built on it, which keeps every
// statement 16 bytes smaller than a stored kind would.
class Statement : public virtual Basic {
public:
    HOX_NODE_PASSES
    Statement();
    ~Statement() override;
    object_type get_object_type() const override { return obj_statement; }
};

// ---------------------------------------------------------------------------
// Concurrent statements (kinds 1 to 8). Constructors take the id, the line and
// the label (null: no label); the two concurrent signal assignments also the
// delay option.

class block_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                   public virtual region, public virtual _comments, public virtual _uses,
                   public virtual _symbols, public virtual _condition, public virtual _generics,
                   public virtual _generic_maps, public virtual _ports, public virtual _port_maps,
                   public virtual _subprograms, public virtual _types, public virtual _constants,
                   public virtual _signals, public virtual _files, public virtual _aliases,
                   public virtual _components, public virtual _attributes,
                   public virtual _attr_specs, public virtual _conf_specs,
                   public virtual _disc_specs, public virtual _conc_stmts,
                   public virtual _variables, public virtual _group_templs,
                   public virtual _groups {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_block; }
    block_stmt(int id, int line, const char *label);
    ~block_stmt() override;
};

class process_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                     public virtual region, public virtual _comments, public virtual _uses,
                     public virtual _symbols, public virtual _sensitivities,
                     public virtual _subprograms, public virtual _types,
                     public virtual _constants, public virtual _variables, public virtual _files,
                     public virtual _aliases, public virtual _attributes,
                     public virtual _attr_specs, public virtual _sequ_stmts,
                     public virtual _group_templs, public virtual _groups {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_process; }
    process_stmt(int id, int line, const char *label);
    ~process_stmt() override;
};

class conc_proc_call_stmt : public virtual Statement, public virtual _scope,
                            public virtual _name, public virtual _procedure,
                            public virtual _parameter_maps {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_conc_proc_call; }
    conc_proc_call_stmt(int id, int line, const char *label);
    ~conc_proc_call_stmt() override;
};

class conc_assert_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                         public virtual _condition, public virtual _report,
                         public virtual _severity {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_conc_assert; }
    conc_assert_stmt(int id, int line, const char *label);
    ~conc_assert_stmt() override;
};

// Its alternatives (cond_wave_stmt nodes) are its own list.
class cond_sig_assign_stmt : public virtual Statement, public virtual _scope,
                             public virtual _name, public virtual _assign_option,
                             public virtual _target, public virtual _time_expr {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_cond_sig_assign; }
    cond_sig_assign_stmt(int id, int line, const char *label, assign_option option);
    ~cond_sig_assign_stmt() override;
    int add_cond_waves(Basic *alt) override;
    SLList<Basic *> gen_cond_waves() override { return cond_waves; }
    const SLList<Basic *> *view_cond_waves() const override { return &cond_waves; }
    int sub_cond_waves(Basic *alt) override;

private:
    SLList<Basic *> cond_waves;
};

// The selector is the expression; its alternatives (sel_wave_stmt nodes) are
// its own list.
class sel_sig_assign_stmt : public virtual Statement, public virtual _scope,
                            public virtual _name, public virtual _assign_option,
                            public virtual _expression, public virtual _target,
                            public virtual _time_expr {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_sel_sig_assign; }
    sel_sig_assign_stmt(int id, int line, const char *label, assign_option option);
    ~sel_sig_assign_stmt() override;
    int add_sel_waves(Basic *alt) override;
    SLList<Basic *> gen_sel_waves() override { return sel_waves; }
    const SLList<Basic *> *view_sel_waves() const override { return &sel_waves; }
    int sub_sel_waves(Basic *alt) override;

private:
    SLList<Basic *> sel_waves;
};

// The instantiated unit: a component, an entity, an architecture body (its
// entity with that architecture) or a configuration.
class comp_inst_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                       public virtual _generic_maps, public virtual _port_maps {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_comp_inst; }
    comp_inst_stmt(int id, int line, const char *label);
    ~comp_inst_stmt() override;
    Basic *get_component() const override { return component; }
    int set_component(Basic *unit) override;

private:
    Basic *component = nullptr;
};

// The scheme is the parameter constant of a for-scheme (linked only there,
// not declared in the table) or the condition of an if-scheme.
class generate_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                      public virtual region, public virtual _comments, public virtual _uses,
                      public virtual _symbols, public virtual _scheme,
                      public virtual _subprograms, public virtual _types,
                      public virtual _constants, public virtual _signals, public virtual _files,
                      public virtual _aliases, public virtual _components,
                      public virtual _attributes, public virtual _attr_specs,
                      public virtual _conf_specs, public virtual _disc_specs,
                      public virtual _conc_stmts, public virtual _variables,
                      public virtual _group_templs, public virtual _groups {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_generate; }
    generate_stmt(int id, int line, const char *label);
    ~generate_stmt() override;
    SLList<Basic *> search(const char *name, int deep) override;
};

// ---------------------------------------------------------------------------
// Sequential statements (kinds 9 to 20): id, line, label; the signal
// assignment also the delay option.

class wait_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                  public virtual _sensitivities, public virtual _condition,
                  public virtual _time_expr {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_wait; }
    wait_stmt(int id, int line, const char *label);
    ~wait_stmt() override;
};

class assert_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                    public virtual _condition, public virtual _report, public virtual _severity {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_assert; }
    assert_stmt(int id, int line, const char *label);
    ~assert_stmt() override;
};

class sig_assign_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                        public virtual _assign_option, public virtual _target,
                        public virtual _time_expr, public virtual _waveforms {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_sig_assign; }
    sig_assign_stmt(int id, int line, const char *label, assign_option option);
    ~sig_assign_stmt() override;
};

class var_assign_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                        public virtual _target, public virtual _value_expr {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_var_assign; }
    var_assign_stmt(int id, int line, const char *label);
    ~var_assign_stmt() override;
};

class proc_call_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                       public virtual _procedure, public virtual _parameter_maps {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_proc_call; }
    proc_call_stmt(int id, int line, const char *label);
    ~proc_call_stmt() override;
};

// The alternatives (if_alt_stmt nodes) hold the statements; the first is the
// IF part, a last one without condition the ELSE part.
class if_stmt : public virtual Statement, public virtual _comments, public virtual _scope,
                public virtual _name {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_if; }
    if_stmt(int id, int line, const char *label);
    ~if_stmt() override;
    int add_if_alts(Basic *alt) override;
    SLList<Basic *> gen_if_alts() override { return if_alts; }
    const SLList<Basic *> *view_if_alts() const override { return &if_alts; }
    int sub_if_alts(Basic *alt) override;

private:
    SLList<Basic *> if_alts;
};

// The expression is the selector; the alternatives are case_alt_stmt nodes.
class case_stmt : public virtual Statement, public virtual _comments, public virtual _scope,
                  public virtual _name, public virtual _expression {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_case; }
    case_stmt(int id, int line, const char *label);
    ~case_stmt() override;
    int add_case_alts(Basic *alt) override;
    SLList<Basic *> gen_case_alts() override { return case_alts; }
    const SLList<Basic *> *view_case_alts() const override { return &case_alts; }
    int sub_case_alts(Basic *alt) override;

private:
    SLList<Basic *> case_alts;
};

// A region without a symbol table: its own search finds the labels of its
// statements, its parameter and its own label.
class loop_stmt : public virtual Statement, public virtual region, public virtual _comments,
                  public virtual _scope, public virtual _name, public virtual _scheme,
                  public virtual _sequ_stmts {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_loop; }
    loop_stmt(int id, int line, const char *label);
    ~loop_stmt() override;
    SLList<Basic *> search(const char *name, int deep) override;
};

class next_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                  public virtual _loop, public virtual _condition {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_next; }
    next_stmt(int id, int line, const char *label);
    ~next_stmt() override;
};

class exit_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                  public virtual _loop, public virtual _condition {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_exit; }
    exit_stmt(int id, int line, const char *label);
    ~exit_stmt() override;
};

class return_stmt : public virtual Statement, public virtual _scope, public virtual _name,
                    public virtual _expression {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_return; }
    return_stmt(int id, int line, const char *label);
    ~return_stmt() override;
};

class null_stmt : public virtual Statement, public virtual _scope, public virtual _name {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_null; }
    null_stmt(int id, int line, const char *label);
    ~null_stmt() override;
};

// ---------------------------------------------------------------------------
// Parts of statements (kinds 21 to 25): unlabelled, id and line only.

class cond_wave_stmt : public virtual Statement, public virtual _scope,
                       public virtual _waveforms, public virtual _condition {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_cond_wave; }
    cond_wave_stmt(int id, int line);
    ~cond_wave_stmt() override;
};

class sel_wave_stmt : public virtual Statement, public virtual _scope,
                      public virtual _waveforms, public virtual _choices {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_sel_wave; }
    sel_wave_stmt(int id, int line);
    ~sel_wave_stmt() override;
};

class if_alt_stmt : public virtual Statement, public virtual _scope, public virtual _comments,
                    public virtual _condition, public virtual _sequ_stmts {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_if_alt; }
    if_alt_stmt(int id, int line);
    ~if_alt_stmt() override;
};

class case_alt_stmt : public virtual Statement, public virtual _scope, public virtual _comments,
                      public virtual _choices, public virtual _sequ_stmts {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_case_alt; }
    case_alt_stmt(int id, int line);
    ~case_alt_stmt() override;
};

// A value and its AFTER time; both null stand for UNAFFECTED.
class waveform_stmt : public virtual Statement, public virtual _scope,
                      public virtual _value_expr, public virtual _time_expr {
public:
    HOX_NODE_PASSES
    stmt_kind get_stmt_kind() const override { return stmt_waveform; }
    waveform_stmt(int id, int line);
    ~waveform_stmt() override;
};

#endif
