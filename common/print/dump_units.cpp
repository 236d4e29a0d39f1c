// Dump of a whole design unit (its header and every node in id order), of a
// design library, and the records of the five design-unit nodes and of the
// context items Library and Context.
#include <cstdio>
#include <string>

#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "nodes/all_nodes.h"
#include "print/dump_lines.h"

using namespace dumpout;

namespace {

void headerLine(const char *label, const char *text) {
    std::printf("\t %-16s: %s\n", label, text ? text : "");
}

// The head shared by the unit records: headings, common lines, name, symbols.
void unitHead(Basic *node) {
    attributeHeading();
    commonLines(node);
    textLine("name", node->get_name());
    symbolsLine(node);
    relationshipHeading();
}

}  // namespace

int Design::dump(int full) {
    std::printf("Design unit ...\n");
    headerLine("type", HOX_KIND_NAME(objectType, get_type()));
    headerLine("pname", get_pname());
    headerLine("sname", get_sname(0));
    headerLine("path", get_path());
    headerLine("spath", get_spath());
    // The count of the unit file's header: 0 for a unit never saved or loaded.
    std::printf("\t %-16s: %d\n", "count", count);
    std::printf("\t %-16s:", "top");
    printOne(get_top());
    std::printf("\n");
    if (!full)
        return 1;
    // A failed load has reported why; what the table holds is still printed.
    load(0);
    const int size = nodes.count();
    for (int i = 0; i < size; ++i) {
        std::printf("Object #%d ...\n", i);
        if (Basic *node = nodes.data(i))
            node->dump();
        else
            std::printf("\t (no node)\n");
        std::printf("\n");
    }
    return 1;
}

int Lib::dump(int full) const {
    const SLList<Design *> units = gen_designs();
    std::printf("Design library ...\n");
    headerLine("name", get_name());
    headerLine("path", get_path());
    std::printf("\t %-16s:", "designs");
    std::vector<std::string> names;
    for (const Design *unit : units)
        names.push_back(" (" + makeName(unit->get_pname(), unit->get_sname(1)) + ")");
    printChunks(names);
    if (full)
        for (Design *unit : units) {
            unit->dump(0);
            std::printf("\n");
        }
    return 1;
}

void Entity::dump() {
    unitHead(this);
    relations(this);
}

void Arch_body::dump() {
    unitHead(this);
    relations(this);
}

void Package::dump() {
    unitHead(this);
    relations(this);
}

void Pack_body::dump() {
    unitHead(this);
    relations(this);
}

// The groups come before the block configuration and the comments here; the
// unit file stores them last.
void Configuration::dump() {
    unitHead(this);
    relations(this, {DUMP_LINK(scope), DUMP_LINK(context), DUMP_LINK(entity),
                     DUMP_LIST(attr_specs), DUMP_LIST(uses), DUMP_LIST(groups),
                     DUMP_LINK(block_conf), DUMP_LIST(comments)});
}

void Library::dump() {
    attributeHeading();
    commonLines(this);
    textLine("name", get_name());
    relationshipHeading();
    relations(this);
}

void Context::dump() {
    attributeHeading();
    commonLines(this);
    relationshipHeading();
    relations(this);
}
