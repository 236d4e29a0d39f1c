// Dump records of declarations, specifications, configuration items, use
// clauses, comments and the four subprogram classes: each prints the common
// lines, its own attribute lines and its links and lists in a fixed order.
#include <cstdio>
#include <string>

#include "nodes/all_nodes.h"
#include "print/dump_lines.h"

using namespace dumpout;

namespace {

// Heading and common lines, the name when asked, then the given kind lines.
void head(Basic *node, bool named) {
    attributeHeading();
    commonLines(node);
    if (named)
        textLine("name", node->get_name());
}

void modeLine(Basic *node) { textLine("mode_kind", HOX_KIND_NAME(modeKind, node->get_mode_kind())); }

// A subprogram record has no attribute heading; its kind comes before its
// name, and a function's kind reads "impure function" when its flag is set.
void subprogramHead(Basic *node, bool isFunction) {
    commonLines(node);
    std::string kind = HOX_KIND_NAME(subprogKind, node->get_subprog_kind());
    if (isFunction && node->get_flag())
        kind = "impure " + kind;
    textLine("subprog_kind", kind.c_str());
    textLine("name", node->get_name());
}

}  // namespace

void Alias::dump() {
    head(this, true);
    relationshipHeading();
    relations(this);
}

void Attribute::dump() {
    head(this, true);
    relationshipHeading();
    relations(this);
}

void Component::dump() {
    head(this, true);
    relationshipHeading();
    relations(this);
}

void Constant::dump() {
    head(this, true);
    modeLine(this);
    relationshipHeading();
    relations(this);
}

void File::dump() {
    head(this, true);
    modeLine(this);
    relationshipHeading();
    relations(this);
}

void Signal::dump() {
    head(this, true);
    modeLine(this);
    textLine("signal_kind", HOX_KIND_NAME(signalKind, get_signal_kind()));
    relationshipHeading();
    relations(this);
}

void Variable::dump() {
    head(this, true);
    modeLine(this);
    relationshipHeading();
    relations(this);
}

// The scope line stands here although the unit file stores no links of a
// group template.
void Group_templ::dump() {
    head(this, true);
    textLine("entry", get_entry());
    relationshipHeading();
    relations(this, {DUMP_LINK(scope)});
}

// The scope line comes first although the unit file stores no scope of a
// group.
void Group::dump() {
    head(this, true);
    relationshipHeading();
    relations(this, {DUMP_LINK(scope), DUMP_LINK(group_templ), DUMP_LIST(constituents)});
}

// A comment has no links: its record ends after its text (which holds its
// own newline, printed as stored).
void Comment::dump() {
    head(this, false);
    textLine("string", get_string());
}

void Use::dump() {
    head(this, false);
    relationshipHeading();
    relations(this);
}

void Attr_spec::dump() {
    head(this, false);
    relationshipHeading();
    relations(this);
}

void Conf_spec::dump() {
    head(this, false);
    relationshipHeading();
    relations(this);
}

void Disc_spec::dump() {
    head(this, false);
    relationshipHeading();
    relations(this);
}

void Block_conf::dump() {
    head(this, false);
    relationshipHeading();
    relations(this);
}

void Comp_conf::dump() {
    head(this, false);
    relationshipHeading();
    relations(this);
}

// The kind base of the subprograms is never a complete node.
void Subprogram::dump() { Basic::dump(); }

void procedure::dump() {
    subprogramHead(this, false);
    relationshipHeading();
    relations(this);
}

void function::dump() {
    subprogramHead(this, true);
    relationshipHeading();
    relations(this);
}

void proc_body::dump() {
    subprogramHead(this, false);
    symbolsLine(this);
    relationshipHeading();
    relations(this);
}

void func_body::dump() {
    subprogramHead(this, true);
    symbolsLine(this);
    relationshipHeading();
    relations(this);
}
