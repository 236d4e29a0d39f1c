// The design-unit container and its node factories. A factory constructs the
// node with the next id, appends it to the node table under its object kind
// (so id and position agree) and answers it; a refused call reports through
// errCtl and leaves the table as it was, so no id is used up. The factories
// that dispatch on a type, statement or operator kind are in
// fennick_kinds.cpp.
#include "ir/fennick.h"

#include <algorithm>

#include "ir/globals.h"
#include "ir/literal.h"
#include "ir/sllist_iterator.h"
#include "ir/strings.h"
#include "nodes/declarations.h"
#include "nodes/literals.h"
#include "nodes/specifications.h"
#include "nodes/subprograms.h"
#include "nodes/units.h"

Design::Design()
    : type(obj_invalid), pname(""), sname(""), path(""), spath(""), count(0), stamp(0), spec(0),
      top(nullptr) {}

// The texts belong to the caller or to the interned pool and the nodes live
// for the run, so there is nothing to release.
Design::~Design() = default;

const char *Design::get_sname(int part) const {
    if (part && (type == obj_entity || type == obj_configuration))
        return "";
    return sname;
}

void Design::set_pname(const char *name) {
    if (type == obj_arch_body)
        pname = name;
}

void Design::set_sname(const char *name) {
    if (type == obj_entity || type == obj_configuration)
        sname = name;
}

int Design::get_count() const { return count > 0 ? count : nodes.count(); }

int Design::delete_object(Basic *node) const { return owns(node); }

// ---------------------------------------------------------------------------
// Unloading.

std::vector<Design *> &Design::readUnits() {
    static std::vector<Design *> units;
    return units;
}

const std::vector<Design *> &Design::unitsReadFromFiles() { return readUnits(); }

int Design::linksInto(const Design &other) const {
    for (Basic *node : links)
        if (other.owns(node))
            return 1;
    return 0;
}

int Design::unload() {
    const bool held = loadState == LoadState::none || loadState == LoadState::done;
    if (!top || !held || !path || !*path)
        return 0;
    for (int i = 0; i < nodes.count(); ++i)
        delete nodes.data(i);
    // Fresh tables rather than cleared ones: a cleared table keeps its
    // storage, and a long run unloads thousands of units. The storage of a
    // small node table goes to the next unit's.
    nodes.recycle();
    std::vector<Basic *>().swap(links);
    std::vector<int>().swap(linkSlots);
    top = nullptr;
    loadState = LoadState::none;
    auto &read = readUnits();
    read.erase(std::remove(read.begin(), read.end(), this), read.end());
    ++searchEpoch;
    return 1;
}

Basic *Design::enter(object_type kind, Basic *node) {
    nodes.append(kind, node);
    return node;
}

bool Design::refusesTop(const char *where, const char *message) const {
    if (!top)
        return false;
    errCtl.error(st_error, where, "%s", message);
    return true;
}

Basic *Design::enterTop(object_type kind, Basic *node) {
    type = kind;
    top = node;
    return enter(kind, node);
}

// ---------------------------------------------------------------------------
// Unit factories: one top node per unit; the unit keeps the very name text
// its top node holds.

Basic *Design::create_entity(int line, const char *name) {
    if (refusesTop("Design::create_entity()", "Illegal entity."))
        return nullptr;
    pname = name;
    return enterTop(obj_entity, new Entity(nextId(), line, name));
}

// The primary name, the entity's, is set by the front end through set_pname.
Basic *Design::create_arch_body(int line, const char *name) {
    if (refusesTop("Design::create_arch_body()", "Illegal architecture body."))
        return nullptr;
    sname = name;
    return enterTop(obj_arch_body, new Arch_body(nextId(), line, name));
}

Basic *Design::create_package(int line, const char *name) {
    if (refusesTop("Design::create_package()", "Illegal package."))
        return nullptr;
    pname = name;
    return enterTop(obj_package, new Package(nextId(), line, name));
}

Basic *Design::create_pack_body(int line, const char *name) {
    if (refusesTop("Design::create_pack_body()", "Illegal package body."))
        return nullptr;
    pname = name;
    sname = name;
    return enterTop(obj_pack_body, new Pack_body(nextId(), line, name));
}

Basic *Design::create_configuration(int line, const char *name) {
    if (refusesTop("Design::create_configuration()", "Illegal configuration."))
        return nullptr;
    pname = name;
    return enterTop(obj_configuration, new Configuration(nextId(), line, name));
}

// ---------------------------------------------------------------------------
// Context items, declarations, specifications and configuration items.

Basic *Design::create_alias(int line, const char *name) {
    return enter(obj_alias, new Alias(nextId(), line, name));
}

Basic *Design::create_attribute(int line, const char *name) {
    return enter(obj_attribute, new Attribute(nextId(), line, name));
}

Basic *Design::create_attr_spec(int line) {
    return enter(obj_attr_spec, new Attr_spec(nextId(), line));
}

Basic *Design::create_block_conf(int line) {
    return enter(obj_block_conf, new Block_conf(nextId(), line));
}

Basic *Design::create_comment(int line, const char *text) {
    return enter(obj_comment, new Comment(nextId(), line, text));
}

Basic *Design::create_component(int line, const char *name) {
    return enter(obj_component, new Component(nextId(), line, name));
}

Basic *Design::create_comp_conf(int line) {
    return enter(obj_comp_conf, new Comp_conf(nextId(), line));
}

Basic *Design::create_conf_spec(int line) {
    return enter(obj_conf_spec, new Conf_spec(nextId(), line));
}

Basic *Design::create_constant(int line, const char *name, mode_kind mode) {
    return enter(obj_constant, new Constant(nextId(), line, name, mode));
}

Basic *Design::create_context(int line) {
    return enter(obj_context, new Context(nextId(), line));
}

Basic *Design::create_disc_spec(int line) {
    return enter(obj_disc_spec, new Disc_spec(nextId(), line));
}

Basic *Design::create_file(int line, const char *name, mode_kind mode) {
    return enter(obj_file, new File(nextId(), line, name, mode));
}

Basic *Design::create_signal(int line, const char *name, mode_kind mode, signal_kind kind) {
    return enter(obj_signal, new Signal(nextId(), line, name, mode, kind));
}

Basic *Design::create_use(int line) {
    return enter(obj_use, new Use(nextId(), line));
}

Basic *Design::create_variable(int line, const char *name, mode_kind mode) {
    return enter(obj_variable, new Variable(nextId(), line, name, mode));
}

Basic *Design::create_group_templ(int line, const char *name, const char *entry) {
    return enter(obj_group_temp, new Group_templ(nextId(), line, name, entry));
}

Basic *Design::create_group(int line, const char *name) {
    return enter(obj_group, new Group(nextId(), line, name));
}

Basic *Design::create_subprogram(int line, subprog_kind kind, const char *name) {
    const int id = nextId();
    switch (kind) {
    case sub_procedure: return enter(obj_subprogram, new procedure(id, line, name));
    case sub_proc_body: return enter(obj_subprogram, new proc_body(id, line, name));
    case sub_function: return enter(obj_subprogram, new function(id, line, name));
    case sub_func_body: return enter(obj_subprogram, new func_body(id, line, name));
    default: break;
    }
    errCtl.error(st_error, "Design::create_subprogram()", "Unknown subprogram kind.");
    return nullptr;
}

// ---------------------------------------------------------------------------
// Literals: the text decides the kind and gives the value; a malformed text
// has already been reported by the conversion. The node keeps the text it was
// given; a string value is a new text that lives for the run.

Basic *Design::create_literal(int line, const char *text) {
    LiteralValue value;
    if (!convertLiteral(text, value))
        return nullptr;
    const int id = nextId();
    switch (value.kind) {
    case lit_null:
        return enter(obj_literal, new null_literal(id, line, "null"));
    case lit_string:
    case lit_bit_string:
        return enter(obj_literal, new string_literal(id, line, value.kind, text, intern(value.text)));
    default:
        return enter(obj_literal, new abstract_literal(id, line, value.kind, text, value.number));
    }
}
