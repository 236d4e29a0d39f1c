// Node classes of the attribute, configuration and disconnection
// specifications and of the block and component configurations of a
// configuration declaration. None has a name.
#ifndef HOX_SPECIFICATIONS_H
#define HOX_SPECIFICATIONS_H

#include "ir/ambrel.h"

class Attr_spec : public virtual _scope, public virtual _attribute, public virtual _expression {
public:
    HOX_NODE_PASSES
    Attr_spec(int id, int line);
    ~Attr_spec() override;
    object_type get_object_type() const override { return obj_attr_spec; }
    // Accepts a named node; its scope stays as it was.
    int add_attr_objects(Basic *item) override;
    SLList<Basic *> gen_attr_objects() override { return attr_objects; }
    const SLList<Basic *> *view_attr_objects() const override { return &attr_objects; }
    int sub_attr_objects(Basic *item) override;

private:
    SLList<Basic *> attr_objects;
};

class Conf_spec : public virtual _scope, public virtual _instances, public virtual _component,
                  public virtual _entity_aspect, public virtual _generic_maps,
                  public virtual _port_maps {
public:
    HOX_NODE_PASSES
    Conf_spec(int id, int line);
    ~Conf_spec() override;
    object_type get_object_type() const override { return obj_conf_spec; }
};

class Disc_spec : public virtual _scope, public virtual _type, public virtual _time_expr {
public:
    HOX_NODE_PASSES
    Disc_spec(int id, int line);
    ~Disc_spec() override;
    object_type get_object_type() const override { return obj_disc_spec; }
    // Accepts a signal or a name operator; its scope stays as it was.
    int add_guarded_signals(Basic *item) override;
    SLList<Basic *> gen_guarded_signals() override { return guarded_signals; }
    const SLList<Basic *> *view_guarded_signals() const override { return &guarded_signals; }
    int sub_guarded_signals(Basic *item) override;

private:
    SLList<Basic *> guarded_signals;
};

// A region with use clauses and comments but no symbol table; the nested
// configuration items take it as their scope.
class Block_conf : public virtual _scope, public virtual _uses {
public:
    HOX_NODE_PASSES
    Block_conf(int id, int line);
    ~Block_conf() override;
    object_type get_object_type() const override { return obj_block_conf; }
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
    int add_block_confs(Basic *item) override;
    int add_comp_confs(Basic *item) override;
    SLList<Basic *> gen_block_confs() override { return block_confs; }
    const SLList<Basic *> *view_block_confs() const override { return &block_confs; }
    SLList<Basic *> gen_comp_confs() override { return comp_confs; }
    const SLList<Basic *> *view_comp_confs() const override { return &comp_confs; }
    int sub_block_confs(Basic *item) override;
    int sub_comp_confs(Basic *item) override;
    Basic *get_block_spec() const override { return block_spec_link; }
    Basic *get_index_spec() const override { return index_spec_link; }
    // The configured block: any named node.
    int set_block_spec(Basic *node) override;
    // The index of a generate statement: a choice.
    int set_index_spec(Basic *node) override;

private:
    Basic *block_spec_link = nullptr;
    Basic *index_spec_link = nullptr;
    SLList<Basic *> block_confs;
    SLList<Basic *> comp_confs;
};

class Comp_conf : public virtual region, public virtual _scope, public virtual _instances,
                  public virtual _component, public virtual _entity_aspect,
                  public virtual _generic_maps, public virtual _port_maps,
                  public virtual _block_conf {
public:
    HOX_NODE_PASSES
    Comp_conf(int id, int line);
    ~Comp_conf() override;
    object_type get_object_type() const override { return obj_comp_conf; }
    SLList<Basic *> search(const char *name, int deep) override;  // search.cpp
};

#endif
