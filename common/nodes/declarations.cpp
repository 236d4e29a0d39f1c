// Context-item and declaration node classes: constructors (out of line for
// the reason given in ambrel.h) and the validators of the links and lists the
// classes hold themselves. Their sub operations remove every occurrence and
// never report, unregister or touch the removed node's scope.
#include "nodes/declarations.h"
#include "ir/globals.h"

Use::Use(int id, int line) : Basic(id, line) {}

// A null node, or one with neither a name nor the selected-name operator, is refused. On success
// the link is replaced and searchEpoch advanced, since what the clause makes visible has changed.
int Use::set_ext_ref(Basic *node) {
    if (!node || !(node->hasName() || node->isRight(op_selected)))
        return refuseNode("Use::set_ext_ref()", "Illegal as use clause.");
    ext_ref_link = node;
    ++searchEpoch;
    return 1;
}

Context::Context(int id, int line) : Basic(id, line) {}
Context::~Context() = default;

// Only library clauses are accepted. The item is appended even if already present, so one clause
// may appear twice; sub_libraries then removes both copies.
int Context::add_libraries(Basic *item) {
    if (!item || !item->isRight(obj_library))
        return refuseNode("Context::add_libraries()", "Illegal as design library name.");
    libraries.append(item);
    ++searchEpoch;
    // The scope is set only after the append and epoch bump succeed, so a refused item keeps its
    // old scope.
    item->set_scope(this);
    return 1;
}

// Always answers 1, and advances searchEpoch even when the item was not in the list.
int Context::sub_libraries(Basic *item) {
    libraries.remove_all(item);
    ++searchEpoch;
    return 1;
}

Alias::Alias(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Alias::~Alias() = default;

int Alias::set_aliased_object(Basic *node) {
    // The statement test comes last, so a named statement passes the name test but is still
    // refused.
    if (!node || !(node->hasName() || node->isNameOperator()) || node->isRight(obj_statement))
        return refuseNode("Alias::set_aliased_object()", "Illegal as an aliased name.");
    aliased_link = node;
    return 1;
}

Attribute::Attribute(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Attribute::~Attribute() = default;

Component::Component(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Component::~Component() = default;

// _name and _mode_kind are virtual bases, so the most derived class must initialize them itself;
// initializers in intermediate classes would be ignored.
Constant::Constant(int id, int line, const char *name, mode_kind mode)
    : Basic(id, line), _name(name), _mode_kind(mode) {}
Constant::~Constant() = default;

File::File(int id, int line, const char *name, mode_kind mode)
    : Basic(id, line), _name(name), _mode_kind(mode) {}
File::~File() = default;

int File::set_open_expr(Basic *node) {
    if (!node || !node->isExpression())
        return refuseNode("File::set_open_expr()", "Illegal as a file_open expression.");
    open_expr_link = node;
    return 1;
}

Signal::Signal(int id, int line, const char *name, mode_kind mode, signal_kind kind)
    : Basic(id, line), _name(name), _mode_kind(mode), signal_code(kind) {}
Signal::~Signal() = default;

Variable::Variable(int id, int line, const char *name, mode_kind mode)
    : Basic(id, line), _name(name), _mode_kind(mode) {}
Variable::~Variable() = default;

Group_templ::Group_templ(int id, int line, const char *name, const char *entry)
    : Basic(id, line), _name(name), entry_text(entry) {}
Group_templ::~Group_templ() = default;

Group::Group(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Group::~Group() = default;

// There is no kind check beyond null, and duplicates are kept as separate entries.
int Group::add_constituents(Basic *item) {
    if (!item)
        return refuseNode("Group::add_constituents()", "Illegal as group_constituent.");
    constituents.append(item);
    return 1;
}

int Group::sub_constituents(Basic *item) {
    constituents.remove_all(item);
    return 1;
}

// A null link is refused, so an existing template cannot be cleared through this setter.
int Group::set_group_templ(Basic *node) {
    if (!node || !node->isRight(obj_group_temp))
        return refuseNode("Group::set_group_templ()", "Illegal as group template.");
    group_templ_link = node;
    return 1;
}

Comment::Comment(int id, int line, const char *text) : Basic(id, line), comment_text(text) {}
Comment::~Comment() = default;
