// The five design-unit node classes: the top node of a unit, a declarative
// region with its own symbol table and context-clause link. They differ only
// in which declaration, specification and statement lists and links they hold.
#ifndef HOX_UNITS_H
#define HOX_UNITS_H

#include "nodes/search.h"

// Every unit starts with the region bases of _context (scope, name, region,
// comments, uses, symbols, context); the lists follow in one common order.

class Entity : public virtual _context, public virtual _generics, public virtual _ports,
               public virtual _subprograms, public virtual _types, public virtual _constants,
               public virtual _signals, public virtual _files, public virtual _aliases,
               public virtual _attributes, public virtual _attr_specs, public virtual _disc_specs,
               public virtual _conc_stmts, public virtual _variables, public virtual _group_templs,
               public virtual _groups {
public:
    HOX_NODE_PASSES
    Entity(int id, int line, const char *name);
    ~Entity() override;
    object_type get_object_type() const override { return obj_entity; }
};

class Arch_body : public virtual _context, public virtual _entity, public virtual _subprograms,
                  public virtual _types, public virtual _constants, public virtual _signals,
                  public virtual _files, public virtual _aliases, public virtual _components,
                  public virtual _attributes, public virtual _attr_specs, public virtual _conf_specs,
                  public virtual _disc_specs, public virtual _conc_stmts, public virtual _variables,
                  public virtual _group_templs, public virtual _groups {
public:
    HOX_NODE_PASSES
    Arch_body(int id, int line, const char *name);
    ~Arch_body() override;
    object_type get_object_type() const override { return obj_arch_body; }
};

class Package : public virtual _context, public virtual _subprograms, public virtual _types,
                public virtual _constants, public virtual _signals, public virtual _files,
                public virtual _aliases, public virtual _components, public virtual _attributes,
                public virtual _attr_specs, public virtual _disc_specs, public virtual _variables,
                public virtual _group_templs, public virtual _groups {
public:
    HOX_NODE_PASSES
    Package(int id, int line, const char *name);
    ~Package() override;
    object_type get_object_type() const override { return obj_package; }
};

// Named after its package, which it links to.
class Pack_body : public virtual _context, public virtual _subprograms, public virtual _types,
                  public virtual _constants, public virtual _files, public virtual _aliases,
                  public virtual _variables, public virtual _group_templs, public virtual _groups {
public:
    HOX_NODE_PASSES
    Pack_body(int id, int line, const char *name);
    ~Pack_body() override;
    object_type get_object_type() const override { return obj_pack_body; }
    Basic *get_package() const override { return package_link; }
    // Accepts a package declaration (19) only.
    int set_package(Basic *node) override;

private:
    Basic *package_link = nullptr;
};

class Configuration : public virtual _context, public virtual _entity, public virtual _attr_specs,
                      public virtual _block_conf, public virtual _groups {
public:
    HOX_NODE_PASSES
    Configuration(int id, int line, const char *name);
    ~Configuration() override;
    object_type get_object_type() const override { return obj_configuration; }
};

#endif
