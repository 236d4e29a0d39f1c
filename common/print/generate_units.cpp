// VHDL text of a whole unit: Design::generate, the design units, the context
// items and the configuration items, and the helpers that put the items of a
// region in source order (declarations by line, comments by position).
#include "print/generate.h"
#include "ir/fennick.h"
#include "nodes/all_nodes.h"
#include "print/list_helpers.h"

Text _vp(stdout, 80);

SLList<Basic *> interfaceWithComments(const SLList<Basic *> &elements, SLList<Basic *> &comments) {
    if (elements.empty())
        return elements;
    return sortByLine(elements, extByLine(comments, elements.rear()));
}

void generateAll(const SLList<Basic *> &items, bool deeper) {
    if (deeper)
        ++_vp.indent;
    for (Basic *item : items)
        item->generate();
    if (deeper)
        --_vp.indent;
}

SLList<Basic *> itemsWithComments(const SLList<Basic *> &items, Basic *statement) {
    return sortByLine(sortByLine(SLList<Basic *>(), items), statement->gen_comments());
}

void putLabel(Basic *statement, const char *colon, bool postponable) {
    const char *label = statement->get_name();
    if (label && *label)
        _vp.put(colon, label);
    if (postponable && statement->get_flag())
        _vp.put("postponed ");
}

// ---------------------------------------------------------------------------
// The whole unit: its context clause, then the unit.

namespace {

int currentLevel = 0;

// Holds the level of the unit being printed for the time of its text.
class LevelOfUnit {
public:
    explicit LevelOfUnit(int level) : saved(currentLevel) { currentLevel = level; }
    ~LevelOfUnit() { currentLevel = saved; }
    LevelOfUnit(const LevelOfUnit &) = delete;
    LevelOfUnit &operator=(const LevelOfUnit &) = delete;

private:
    const int saved;
};

}  // namespace

int generatedLevel() { return currentLevel; }

int Design::generate() {
    load(0);
    Basic *unit = get_top();
    if (!unit)
        return 0;
    Basic *context = unit->get_context();
    if (!context)
        return 0;
    const LevelOfUnit level(get_spec());
    _vp.enter();
    SLList<Basic *> items = sortByLine(SLList<Basic *>(), context->gen_libraries());
    items = sortByLine(items, context->gen_uses());
    items.append(unit);
    items = sortByLine(items, context->gen_comments());
    for (Basic *item : items)
        item->generate();
    _vp.put("  \n");
    _vp.exit();
    return 1;
}

// ---------------------------------------------------------------------------
// Design units.

namespace {

// A declarative part with comments by position, one level deeper, then the
// statement part ("begin" when `alwaysBegin` or when there is anything to
// print after it).
void declarationsAndStatements(Basic *region, DeclOrder order, SLList<Basic *> &comments,
                               SLList<Basic *> statements, bool alwaysBegin) {
    generateAll(withComments(region, order, comments), true);
    const SLList<Basic *> body = sortByLine(comments, statements);
    if (alwaysBegin || !body.empty())
        _vp.put("begin\n");
    generateAll(body, true);
}

// "generic(" and "port   (" clauses of an entity, a component or a block,
// one level deeper than the construct.
void interfaceClause(const char *opening, const SLList<Basic *> &list) {
    if (list.empty())
        return;
    _vp.put("%s", opening);
    zvInterfaces(list);
    _vp.put(");\n");
}

}  // namespace

void Entity::generate() {
    _vp.enter();
    SLList<Basic *> comments = gen_comments();
    _vp.put("entity %s is\n", get_name());
    ++_vp.indent;
    interfaceClause("generic(", interfaceWithComments(gen_generics(), comments));
    interfaceClause("port   (", interfaceWithComments(gen_ports(), comments));
    --_vp.indent;
    declarationsAndStatements(this, DeclOrder::entity, comments, gen_conc_stmts(), false);
    _vp.put("end %s;\n", get_name());
    _vp.exit();
}

void Arch_body::generate() {
    _vp.enter();
    SLList<Basic *> comments = gen_comments();
    _vp.put("architecture %s of %s is\n", get_name(), zvName(get_entity()));
    declarationsAndStatements(this, DeclOrder::architecture, comments, gen_conc_stmts(), true);
    _vp.put("end %s;\n", get_name());
    _vp.exit();
}

void Package::generate() {
    _vp.enter();
    _vp.put("package %s is ", get_name());
    generateAll(declarationsOf(this, DeclOrder::package), true);
    _vp.put("end %s;\n", get_name());
    _vp.exit();
}

void Pack_body::generate() {
    _vp.enter();
    _vp.put("package body %s is ", get_name());
    generateAll(declarationsOf(this, DeclOrder::packageBody), true);
    _vp.put("end %s;\n", get_name());
    _vp.exit();
}

void Configuration::generate() {
    _vp.enter();
    _vp.put("configuration %s ", get_name());
    _vp.put("of %s is ", zvName(get_entity()));
    SLList<Basic *> items;
    items = sortByLine(items, gen_uses());
    items = sortByLine(items, gen_attr_specs());
    items = sortByLine(items, gen_groups());
    items = sortByLine(items, gen_comments());
    ++_vp.indent;
    generateAll(items, false);
    if (Basic *block = get_block_conf())
        block->generate();
    --_vp.indent;
    _vp.put("end %s;\n", get_name());
    _vp.exit();
}

// ---------------------------------------------------------------------------
// Context items.

void Library::generate() {
    _vp.enter();
    _vp.put("library %s;\n", get_name());
    _vp.exit();
}

void Use::generate() {
    _vp.enter();
    _vp.put("use %s;\n", zvName(get_ext_ref()));
    _vp.exit();
}

void Context::generate() {
    _vp.enter();
    SLList<Basic *> items = sortByLine(SLList<Basic *>(), gen_libraries());
    items = sortByLine(items, gen_uses());
    items = sortByLine(items, gen_comments());
    generateAll(items, false);
    _vp.exit();
}

// ---------------------------------------------------------------------------
// Configuration items.

void Block_conf::generate() {
    _vp.enter();
    _vp.put("for %s ", zvName(get_block_spec()));
    if (Basic *index = get_index_spec())
        _vp.put("(%s)", zvExpression(index));
    SLList<Basic *> items = sortByLine(SLList<Basic *>(), gen_uses());
    items = sortByLine(items, gen_block_confs());
    items = sortByLine(items, gen_comp_confs());
    items = sortByLine(items, gen_comments());
    generateAll(items, true);
    _vp.put("end for;\n");
    _vp.exit();
}

namespace {

// A binding with neither entity aspect nor associations: what `use open`
// leaves, and what a component configuration without binding leaves too.
bool unbound(Basic *node) {
    return !node->get_entity_aspect() && node->gen_generic_maps().empty() &&
           node->gen_port_maps().empty();
}

// "for labels : component" is printed by the caller; this prints the binding
// one level deeper: entity aspect, generic map, port map and ";". An unbound
// item prints `use open`, the one binding that stores no entity aspect: a
// ";" alone is no binding indication.
void binding(Basic *node) {
    ++_vp.indent;
    if (Basic *aspect = node->get_entity_aspect())
        _vp.put("use %s", zvEntityAspect(aspect));
    else if (unbound(node))
        _vp.put("use open");
    const SLList<Basic *> generics = node->gen_generic_maps();
    if (!generics.empty())
        _vp.put(" generic map (%s)", zvAssociations(generics));
    const SLList<Basic *> ports = node->gen_port_maps();
    if (!ports.empty())
        _vp.put(" port map (%s)", zvAssociations(ports));
    _vp.put(";\n");
    --_vp.indent;
}

const char *instanceLabels(Basic *node) {
    const SLList<Basic *> instances = node->gen_instances();
    return instances.empty() ? "others" : zvNames(instances);
}

}  // namespace

// A component configuration may have no binding indication at all: the
// unbound one prints none (`use open` and an omitted binding are stored
// alike, and only the omitted form is legal wherever either is).
void Comp_conf::generate() {
    _vp.enter();
    _vp.put("for %s ", instanceLabels(this));
    _vp.put(": %s", zvName(get_component()));
    Basic *block = get_block_conf();
    if (!unbound(this))
        binding(this);
    else if (!block)
        _vp.put(" ");
    if (block) {
        ++_vp.indent;
        block->generate();
        --_vp.indent;
    }
    _vp.put("end for;\n");
    _vp.exit();
}

void Conf_spec::generate() {
    _vp.enter();
    _vp.put("for %s ", instanceLabels(this));
    _vp.put(": %s ", zvName(get_component()));
    binding(this);
    _vp.exit();
}
