// Builds the design libraries the translator reads, in a new HOX tree: STD
// with package STANDARD (type BIT), IEEE with package std_logic_1164 (type
// std_logic), WORK with package COMPONENTS and, per cell, an entity and its
// configuration CFG_<cell>, and BARE, a work library without COMPONENTS.
// Usage: ravelix_libs ROOT CELL...   (the cells go into WORK)
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>

#include "ir/fennick.h"
#include "ir/strings.h"
#include "ir/wendrel.h"

namespace {

[[noreturn]] void fail(const std::string &what) {
    std::fprintf(stderr, "ravelix_libs: %s failed\n", what.c_str());
    std::exit(2);
}

Basic *need(Basic *node, const std::string &what) {
    if (!node)
        fail(what);
    return node;
}

void need(int ok, const std::string &what) {
    if (!ok)
        fail(what);
}

const char *T(const std::string &text) { return intern(text); }

// A new unit whose context holds the clause of its own library, which is
// also the scope of its design-unit node (as the analyzer stores units).
struct Unit {
    Design *d = new Design;
    Basic *context = nullptr, *library = nullptr;
    explicit Unit(const char *libraryName) {
        context = need(d->create_context(1), "context");
        library = need(d->create_library(1, T(libraryName)), "library clause");
        need(context->add_libraries(library), "add_libraries");
    }
    void top(Basic *node) {
        need(node->set_context(context), "set_context");
        need(node->set_scope(library), "set_scope");
    }
    void save(const char *libraryName) {
        Lib *lib = gLib().open(libraryName);
        need(lib != nullptr, std::string("library ") + libraryName);
        need(lib->add_designs(d), "add_designs");
        need(d->save(0) != nullptr, std::string("save in ") + libraryName);
    }
};

void enumPackage(const char *libraryName, const char *package, const char *type,
                 std::initializer_list<const char *> literals) {
    Unit u(libraryName);
    Basic *pkg = need(u.d->create_package(2, T(package)), "package");
    u.top(pkg);
    Basic *t = need(u.d->create_type(3, type_enum, T(type)), "type");
    for (const char *literal : literals)
        need(t->add_elements(need(u.d->create_type(3, type_element, T(literal)), "literal")),
             "add_elements");
    need(pkg->add_types(t), "add_types");
    u.save(libraryName);
}

void cell(const char *name) {
    Unit e("WORK");
    Basic *entity = need(e.d->create_entity(2, T(name)), "entity");
    e.top(entity);
    e.save("WORK");

    Unit c("WORK");
    Basic *conf = need(c.d->create_configuration(2, T(std::string("CFG_") + name)), "configuration");
    c.top(conf);
    c.d->set_sname(e.d->get_pname());
    need(conf->set_entity(entity), "set_entity");
    c.save("WORK");
}

void components(int count, char **cells) {
    Unit u("WORK");
    Basic *pkg = need(u.d->create_package(2, T("components")), "package");
    u.top(pkg);
    for (int i = 0; i < count; ++i)
        need(pkg->add_components(need(u.d->create_component(3 + i, T(cells[i])), "component")),
             "add_components");
    u.save("WORK");
}

void writeConfiguration(const std::string &root) {
    for (const char *dir : {"etc", "std", "ieee", "work", "bare"})
        mkdir((root + "/" + dir).c_str(), 0755);
    std::ofstream(root + "/etc/.HOXRC") << "LIBRARY STD " << root << "/std\n"
                                        << "LIBRARY IEEE " << root << "/ieee\n"
                                        << "LIBRARY WORK " << root << "/work\n"
                                        << "LIBRARY BARE " << root << "/bare\n";
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ravelix_libs ROOT CELL...\n");
        return 2;
    }
    const std::string root = argv[1];
    mkdir(root.c_str(), 0755);
    writeConfiguration(root);
    setenv("HOX", root.c_str(), 1);
    enumPackage("STD", "standard", "bit", {"'0'", "'1'"});
    enumPackage("IEEE", "std_logic_1164", "std_logic",
                {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"});
    for (int i = 2; i < argc; ++i)
        cell(argv[i]);
    components(argc - 2, argv + 2);
    return 0;
}
