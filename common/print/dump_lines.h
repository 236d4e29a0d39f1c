// Line forms shared by every dump record: the headings, the four common
// attribute lines, labelled text and kind lines, link, list and symbol-table
// lines. Private to the dump modules of common/print.
#ifndef HOX_PRINT_DUMP_LINES_H
#define HOX_PRINT_DUMP_LINES_H

#include <initializer_list>
#include <string>
#include <vector>

#include "ir/ostrel.h"

namespace dumpout {

// "\t Attribute\n" and "\t Relationship\n".
void attributeHeading();
void relationshipHeading();

// object_type, id_number, line_number and flag of the node.
void commonLines(const Basic *node);

// "\t\t <label padded to 14>: <text>\n"; a null text prints as empty.
void textLine(const char *label, const char *text);

// The name of a kind code in its table, or a placeholder naming the code
// when the code lies outside the table (only a damaged unit file holds one).
// The placeholder text lives until the next call.
const char *kindName(const char *const table[], int size, int code);
#define HOX_KIND_NAME(table, code) dumpout::kindName(table, table##Size, static_cast<int>(code))

// The label line of a link, list or symbol table: "\t\t <label>:".
void labelLine(const char *label);

// The rest of a link line: " <id>" when there is a node, then "\n".
void printOne(const Basic *node);
// The rest of a list line: the ids, wrapped after 51 characters.
void printLst(const SLList<Basic *> &list);
// The rest of a line of text chunks, wrapped as a list line.
void printChunks(const std::vector<std::string> &chunks);
// The rest of a symbol-table line: one line per bucket (list of gen_symbols).
void printSym(const SLList<Basic *> &list);
// "\t\t symbols       :" and the node's symbol table.
void symbolsLine(Basic *node);

// One relationship line: a link through a getter or a list through a gen
// operation of the node interface, both called on the node being dumped.
struct Rel {
    using Link = Basic *(Basic::*)() const;
    using List = SLList<Basic *> (Basic::*)();
    const char *label;
    Link link;
    List list;
};
// Prints the lines in order.
void relations(Basic *node, std::initializer_list<Rel> lines);
// Prints the lines of the links and lists the node's unit-file record stores
// (vif/records.cpp), in the record's order: the one table of a node class's
// fields. A record's override lists the lines itself where the dump shows
// other fields or another order.
void relations(Basic *node);

}  // namespace dumpout

// Table entries: DUMP_LINK(scope) is the line of get_scope, DUMP_LIST(uses)
// the line of gen_uses.
#define DUMP_LINK(name) dumpout::Rel{#name, &Basic::get_##name, nullptr}
#define DUMP_LIST(name) dumpout::Rel{#name, nullptr, &Basic::gen_##name}

#endif
