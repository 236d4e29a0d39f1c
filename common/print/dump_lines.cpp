// Line forms of the dump records: labels padded to 14 characters, link and
// list lines of node ids, and symbol tables printed bucket by bucket. Lists
// wrap when a line's text after the label would pass 51 characters.
#include "print/dump_lines.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ir/strings.h"
#include "vif/records.h"

namespace dumpout {
namespace {

// Longest text after a label before a list wraps onto a new line.
constexpr std::size_t kListWidth = 51;

// Collects chunks into lines: a chunk joins the current line when the line
// is empty or the two together stay within kListWidth, else the current line
// is printed and continued after two tabs on the next one.
class Wrapper {
public:
    void add(const std::string &chunk) {
        if (!current.empty() && current.size() + chunk.size() > kListWidth) {
            breakLine();
            current = chunk;
        } else {
            current += chunk;
        }
    }
    // Prints the current line and starts the next one with `text`.
    void restart(const std::string &text) {
        breakLine();
        current = text;
    }
    void finish() {
        std::fputs(current.c_str(), stdout);
        std::fputc('\n', stdout);
        current.clear();
    }

private:
    void breakLine() {
        std::fputs(current.c_str(), stdout);
        std::fputs("\n\t\t", stdout);
    }
    std::string current;
};

std::string idChunk(const Basic *node) { return " " + std::to_string(node->get_id_number()); }

}  // namespace

void attributeHeading() { std::fputs("\t Attribute\n", stdout); }
void relationshipHeading() { std::fputs("\t Relationship\n", stdout); }

void commonLines(const Basic *node) {
    // Every node class answers its object kind, so this never reports.
    textLine("object_type", HOX_KIND_NAME(objectType, node->get_object_type()));
    std::printf("\t\t id_number     : %d\n", node->get_id_number());
    std::printf("\t\t line_number   : %d\n", node->get_line_number());
    // The flag word is an integer mark; printed whole, never cut to 32 bits.
    std::printf("\t\t flag          : %" PRIxPTR "\n", reinterpret_cast<std::uintptr_t>(node->get_flag()));
}

void textLine(const char *label, const char *text) {
    std::printf("\t\t %-14s: %s\n", label, text ? text : "");
}

const char *kindName(const char *const table[], int size, int code) {
    // Tables that end with the mark "$" count it in `size`; the mark is no name.
    const int names = (size > 0 && std::string(table[size - 1]) == "$") ? size - 1 : size;
    if (code >= 0 && code < names)
        return table[code];
    static std::string unknown;
    unknown = "<unknown code " + std::to_string(code) + ">";
    return unknown.c_str();
}

void labelLine(const char *label) { std::printf("\t\t %-14s:", label); }

void printOne(const Basic *node) {
    if (node)
        std::printf(" %d", node->get_id_number());
    std::fputc('\n', stdout);
}

void printLst(const SLList<Basic *> &list) {
    Wrapper line;
    for (const Basic *node : list)
        if (node)
            line.add(idChunk(node));
    line.finish();
}

void printChunks(const std::vector<std::string> &chunks) {
    Wrapper line;
    for (const std::string &chunk : chunks)
        line.add(chunk);
    line.finish();
}

void printSym(const SLList<Basic *> &list) {
    Wrapper line;
    int bucket = 0;
    for (Basic *node : list) {
        if (!node) {
            line.restart(" ###" + std::to_string(bucket++) + ":");
            continue;
        }
        const char *name = node->get_name();
        line.add(" (" + std::to_string(node->get_id_number()) + ", " + (name ? name : "") + ")");
    }
    line.finish();
}

void symbolsLine(Basic *node) {
    labelLine("symbols");
    printSym(node->gen_symbols());
}

void relations(Basic *node, std::initializer_list<Rel> lines) {
    for (const Rel &rel : lines) {
        labelLine(rel.label);
        if (rel.link)
            printOne((node->*rel.link)());
        else
            printLst((node->*rel.list)());
    }
}

void relations(Basic *node) {
    const vif::Record *record = vif::relationRecord(node->get_object_type(), node);
    if (!record)
        return;
    for (const vif::Field &field : *record)
        if (vif::fieldApplies(field, node))
            relations(node, {Rel{field.name, field.get, field.gen}});
}

}  // namespace dumpout
