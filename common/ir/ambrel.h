// Attribute mix-ins of the intermediate form. A node class derives virtually
// from the mix-ins it needs, so it has one `Basic` part however many it has;
// each mix-in overrides only the operations of the one link, list, name or
// kind code it holds. Every mix-in names Basic(-1, 0) as the initialiser of
// its virtual base; the node class itself gives the real id and line.
#ifndef HOX_AMBREL_H
#define HOX_AMBREL_H

#include "ir/ostrel.h"

// The constructors and destructors of the mix-ins whose virtual bases have
// virtual bases of their own are out of line: inlined into a node's
// constructor, they make GCC's array-bounds analysis report accesses that are
// in fact in bounds.

// ---------------------------------------------------------------------------
// Kind mix-ins: no data, they answer class questions.

class region : public virtual Basic {
public:
    region() : Basic(-1, 0) {}
    int isRegion() const override { return 1; }
};

class operand : public virtual Basic {
public:
    operand() : Basic(-1, 0) {}
    int isOperand() const override { return 1; }
};

class name_operator : public virtual Basic {
public:
    name_operator() : Basic(-1, 0) {}
    int isNameOperator() const override { return 1; }
};

// Operators 1 to 30; the questions test the node's operator kind, which the
// node class answers (intrinsic.cpp).
class arithmetical_operator : public virtual Basic {
public:
    arithmetical_operator() : Basic(-1, 0) {}
    int isAddingOperator() const override;
    int isArithmeticalOperator() const override { return 1; }
    int isLogicalOperator() const override;
    int isMultiplyingOperator() const override;
    int isMiscellaneousOperator() const override;
    int isRelationalOperator() const override;
    int isShiftOperator() const override;
    int isSignOperator() const override;
};

// ---------------------------------------------------------------------------
// Link mix-ins: one `Basic *` each, null until a setter accepts a node. A
// setter refuses a null node or one of the wrong kind with a relation error
// naming the role and answers 0, keeping the earlier link; success answers 1.

// The enclosing scope; accepts a node that has a scope, or a context clause.
class _scope : public virtual Basic {
public:
    _scope() : Basic(-1, 0) {}
    int hasScope() const override { return 1; }
    Basic *get_scope() const override { return scope_link; }
    int set_scope(Basic *node) override;

protected:
    Basic *scope_link = nullptr;
};

// The type or subtype; accepts a node for which isType holds.
class _type : public virtual Basic {
public:
    _type() : Basic(-1, 0) {}
    int hasType() const override { return 1; }
    Basic *get_type() const override { return type_link; }
    int set_type(Basic *node) override;

protected:
    Basic *type_link = nullptr;
};

// Declares a mix-in `mixin` holding the link `link` with get_<link> and
// set_<link>; the setter's test and message are in ambrel.cpp.
#define HOX_LINK_MIXIN(mixin, link)                                    \
    class mixin : public virtual Basic {                               \
    public:                                                            \
        mixin() : Basic(-1, 0) {}                                      \
        Basic *get_##link() const override { return link##_link; }     \
        int set_##link(Basic *node) override;                          \
                                                                       \
    protected:                                                         \
        Basic *link##_link = nullptr;                                  \
    }

HOX_LINK_MIXIN(_entity, entity);                // an entity (14)
HOX_LINK_MIXIN(_block_conf, block_conf);        // a block configuration (5)
HOX_LINK_MIXIN(_res_func, res_func);            // a function: isFunction
HOX_LINK_MIXIN(_prefix, prefix);                // isPrefix
HOX_LINK_MIXIN(_suffix, suffix);                // a named node: hasName
HOX_LINK_MIXIN(_attribute, attribute);          // an attribute declaration (3)
HOX_LINK_MIXIN(_expression, expression);        // isExpression
HOX_LINK_MIXIN(_component, component);          // a component (7)
HOX_LINK_MIXIN(_condition, condition);          // isExpression
HOX_LINK_MIXIN(_target, target);                // isExpression
HOX_LINK_MIXIN(_procedure, procedure);          // isProcedure
HOX_LINK_MIXIN(_function, function);            // isFunction
HOX_LINK_MIXIN(_report, report);                // isExpression
HOX_LINK_MIXIN(_severity, severity);            // isExpression
HOX_LINK_MIXIN(_value_expr, value_expr);        // isExpression
HOX_LINK_MIXIN(_time_expr, time_expr);          // isExpression
HOX_LINK_MIXIN(_scheme, scheme);                // isExpression
HOX_LINK_MIXIN(_loop, loop);                    // a loop statement (22/16)
HOX_LINK_MIXIN(_entity_aspect, entity_aspect);  // a design unit: hasContext
HOX_LINK_MIXIN(_literal, literal);              // a literal (17)
HOX_LINK_MIXIN(_base_unit, base_unit);          // a type node (24)

#undef HOX_LINK_MIXIN

// A constraint: isConstraint. Answers hasRange, so readers need no cast to
// learn whether a node keeps the link.
class _range : public virtual Basic {
public:
    _range() : Basic(-1, 0) {}
    int hasRange() const override { return 1; }
    Basic *get_range() const override { return range_link; }
    int set_range(Basic *node) override;

protected:
    Basic *range_link = nullptr;
};

// The two operands of a binary operator or of a `to`/`downto` range.
class _binary : public virtual Basic {
public:
    _binary() : Basic(-1, 0) {}
    Basic *get_left() const override { return left_link; }
    Basic *get_right() const override { return right_link; }
    int set_left(Basic *node) override;
    int set_right(Basic *node) override;

protected:
    Basic *left_link = nullptr;
    Basic *right_link = nullptr;
};

// The one operand of a unary operator, read and written as the right one.
class _unary : public virtual Basic {
public:
    _unary() : Basic(-1, 0) {}
    Basic *get_right() const override { return right_link; }
    int set_right(Basic *node) override;

protected:
    Basic *right_link = nullptr;
};

// ---------------------------------------------------------------------------
// Name and kind-code mix-ins, fixed at construction.

// The name text, held by pointer and never copied or freed; a null name
// becomes the empty text, so get_name never answers null.
class _name : public virtual _scope {
public:
    explicit _name(const char *name);
    ~_name() override;
    int hasName() const override { return 1; }
    const char *get_name() const override { return name_text; }

protected:
    const char *name_text;
};

class _mode_kind : public virtual Basic {
public:
    explicit _mode_kind(mode_kind mode) : Basic(-1, 0), mode_code(mode) {}
    mode_kind get_mode_kind() const override { return mode_code; }

protected:
    mode_kind mode_code;
};

class _assign_option : public virtual Basic {
public:
    explicit _assign_option(assign_option option) : Basic(-1, 0), option_code(option) {}
    assign_option get_assign_option() const override { return option_code; }

protected:
    assign_option option_code;
};

// ---------------------------------------------------------------------------
// List mix-ins: one ordered `SLList<Basic *>` each, which the mix-in does not
// own. add_<list> checks the item's kind (a refusal reports a relation error
// naming the role and answers 0), appends it, and for some lists registers
// its name in the owner's symbol table and sets its scope to the owner;
// gen_<list> answers a copy and <list>_view the list itself, for readers that
// only walk it; sub_<list> removes every occurrence, unregisters the name once
// where add registers it, and answers 1.

// Declares a list mix-in; the _HAS form also answers the has-question `has`.
#define HOX_LIST_MIXIN_BODY(mixin, list)                               \
public:                                                                \
    mixin() : Basic(-1, 0) {}                                          \
    int add_##list(Basic *item) override;                              \
    SLList<Basic *> gen_##list() override;                             \
    int sub_##list(Basic *item) override;                              \
    const SLList<Basic *> &list##_view() const { return list##_list; } \
    const SLList<Basic *> *view_##list() const override { return &list##_list; } \
                                                                       \
protected:                                                             \
    SLList<Basic *> list##_list

#define HOX_LIST_MIXIN(mixin, list)                                    \
    class mixin : public virtual Basic {                               \
        HOX_LIST_MIXIN_BODY(mixin, list);                              \
    }

#define HOX_LIST_MIXIN_HAS(mixin, list, has)                           \
    class mixin : public virtual Basic {                               \
    public:                                                            \
        int has() const override { return 1; }                         \
        HOX_LIST_MIXIN_BODY(mixin, list);                              \
    }

HOX_LIST_MIXIN_HAS(_comments, comments, hasComments);  // comments kept from the source

// Use clauses; a node with use clauses is a region and keeps comments.
class _uses : public virtual region, public virtual _comments {
public:
    _uses();
    ~_uses() override;
    int hasUses() const override { return 1; }
    int add_uses(Basic *item) override;
    SLList<Basic *> gen_uses() override;
    int sub_uses(Basic *item) override;
    const SLList<Basic *> &uses_view() const { return uses_list; }
    const SLList<Basic *> *view_uses() const override { return &uses_list; }

protected:
    SLList<Basic *> uses_list;
};

// Lists that only append.
HOX_LIST_MIXIN(_sensitivities, sensitivities);    // signals and name operators
HOX_LIST_MIXIN(_parameter_maps, parameter_maps);  // arrows
HOX_LIST_MIXIN(_indexs, indexs);                  // index constraints
HOX_LIST_MIXIN_HAS(_ranges, ranges, hasRanges);   // constraints
HOX_LIST_MIXIN(_choices, choices);                // isChoice
HOX_LIST_MIXIN(_instances, instances);            // component instantiations
HOX_LIST_MIXIN(_generic_maps, generic_maps);      // arrows
HOX_LIST_MIXIN(_port_maps, port_maps);            // arrows

// Lists that set the item's scope without registering it.
HOX_LIST_MIXIN(_waveforms, waveforms);                           // waveform elements
HOX_LIST_MIXIN_HAS(_attr_specs, attr_specs, hasAttrSpecs);       // attribute specifications
HOX_LIST_MIXIN_HAS(_conf_specs, conf_specs, hasConfSpecs);       // configuration specifications
HOX_LIST_MIXIN_HAS(_disc_specs, disc_specs, hasDiscSpecs);       // disconnection specifications

// Interface lists: registered only when the owner has a symbol table.
HOX_LIST_MIXIN(_parameters, parameters);  // objects
HOX_LIST_MIXIN(_generics, generics);      // constants
HOX_LIST_MIXIN(_ports, ports);            // signals

// Declaration lists: always registered in the owner's symbol table.
HOX_LIST_MIXIN_HAS(_subprograms, subprograms, hasSubprograms);
HOX_LIST_MIXIN_HAS(_types, types, hasTypes);
HOX_LIST_MIXIN_HAS(_constants, constants, hasConstants);
HOX_LIST_MIXIN_HAS(_signals, signals, hasSignals);
HOX_LIST_MIXIN_HAS(_variables, variables, hasVariables);
HOX_LIST_MIXIN_HAS(_files, files, hasFiles);
HOX_LIST_MIXIN_HAS(_aliases, aliases, hasAliases);
HOX_LIST_MIXIN_HAS(_components, components, hasComponents);
HOX_LIST_MIXIN_HAS(_attributes, attributes, hasAttributes);
HOX_LIST_MIXIN_HAS(_group_templs, group_templs, hasGroupTempls);
HOX_LIST_MIXIN_HAS(_groups, groups, hasGroups);

// Statement lists: a named statement is registered when the owner has a
// symbol table.
HOX_LIST_MIXIN_HAS(_conc_stmts, conc_stmts, hasConcStmts);
HOX_LIST_MIXIN_HAS(_sequ_stmts, sequ_stmts, hasSequStmts);

#undef HOX_LIST_MIXIN
#undef HOX_LIST_MIXIN_HAS
#undef HOX_LIST_MIXIN_BODY

// Reports a refused argument as a relation error (status 4) with `where` and
// `message` and answers 0: the common ending of every validator.
int refuseNode(const char *where, const char *message);

#endif
