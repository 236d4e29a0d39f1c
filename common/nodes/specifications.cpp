// Specification and configuration node classes: constructors (out of line for
// the reason given in ambrel.h) and the validators of their own links and
// lists. Sub operations remove every occurrence, always answer 1 and never
// report or touch the removed node's scope.
#include "nodes/specifications.h"
#include "ir/globals.h"

Attr_spec::Attr_spec(int id, int line) : Basic(id, line) {}
Attr_spec::~Attr_spec() = default;

// The same item may be appended more than once; each append adds another entry, and the refusal
// path returns refuseNode's answer without touching the list.
int Attr_spec::add_attr_objects(Basic *item) {
    if (!item || !item->hasName())
        return refuseNode("Attr_spec::add_attr_objects()", "Illegal as an attributed name.");
    attr_objects.append(item);
    return 1;
}

int Attr_spec::sub_attr_objects(Basic *item) {
    attr_objects.remove_all(item);
    return 1;
}

Conf_spec::Conf_spec(int id, int line) : Basic(id, line) {}
Conf_spec::~Conf_spec() = default;

Disc_spec::Disc_spec(int id, int line) : Basic(id, line) {}
Disc_spec::~Disc_spec() = default;

// Anything that is neither a signal nor a name operator is refused here, before the list is
// changed.
int Disc_spec::add_guarded_signals(Basic *item) {
    if (!item || !(item->isRight(obj_signal) || item->isNameOperator()))
        return refuseNode("Disc_spec::add_guarded_signals()", "Illegal as a guarded signal.");
    guarded_signals.append(item);
    return 1;
}

int Disc_spec::sub_guarded_signals(Basic *item) {
    guarded_signals.remove_all(item);
    return 1;
}

Block_conf::Block_conf(int id, int line) : Basic(id, line) {}
Block_conf::~Block_conf() = default;

// Setting the item's scope to this block configuration is what lets a nested block configuration
// reach this one as its enclosing scope.
int Block_conf::add_block_confs(Basic *item) {
    if (!item || !item->isRight(obj_block_conf))
        return refuseNode("Block_conf::add_block_confs()", "Illegal as block configuration.");
    block_confs.append(item);
    item->set_scope(this);
    return 1;
}

int Block_conf::add_comp_confs(Basic *item) {
    if (!item || !item->isRight(obj_comp_conf))
        return refuseNode("Block_conf::add_comp_confs()", "Illegal as component configuration.");
    comp_confs.append(item);
    item->set_scope(this);
    return 1;
}

// An item removed here keeps this node as its scope, so a caller that moves it elsewhere must set
// its scope again.
int Block_conf::sub_block_confs(Basic *item) {
    block_confs.remove_all(item);
    return 1;
}

int Block_conf::sub_comp_confs(Basic *item) {
    comp_confs.remove_all(item);
    return 1;
}

// Only this setter advances searchEpoch, so anything that reads that counter can tell the
// configured block changed; a new index specification leaves it unchanged.
int Block_conf::set_block_spec(Basic *node) {
    if (!node || !node->hasName())
        return refuseNode("Block_conf::set_block_spec()", "Illegal as block specification.");
    block_spec_link = node;
    ++searchEpoch;
    return 1;
}

int Block_conf::set_index_spec(Basic *node) {
    if (!node || !node->isChoice())
        return refuseNode("Block_conf::set_index_spec()", "Illegal as index specification.");
    index_spec_link = node;
    return 1;
}

Comp_conf::Comp_conf(int id, int line) : Basic(id, line) {}
Comp_conf::~Comp_conf() = default;
