// Design-unit node classes. Their behaviour comes from the mix-ins; the
// constructors and destructors are out of line for the reason given in
// ambrel.h, and a package body validates its package link.
#include "nodes/units.h"
#include "ir/globals.h"

Entity::Entity(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Entity::~Entity() = default;

Arch_body::Arch_body(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Arch_body::~Arch_body() = default;

Package::Package(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Package::~Package() = default;

Pack_body::Pack_body(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Pack_body::~Pack_body() = default;

int Pack_body::set_package(Basic *node) {
    if (!node || !node->isRight(obj_package))
        return refuseNode("Pack_body::set_package()", "Illegal as package name.");
    package_link = node;
    ++searchEpoch;
    return 1;
}

Configuration::Configuration(int id, int line, const char *name) : Basic(id, line), _name(name) {}
Configuration::~Configuration() = default;
