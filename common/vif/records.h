// The records of a unit file, described once as tables that both the writer
// (save.cpp) and the reader (load.cpp) walk, so the two directions cannot
// drift apart. An attribute record is the object kind, the line and a list of
// items; a relation record is the flag word and a list of link and list fields.
#ifndef HOX_VIF_RECORDS_H
#define HOX_VIF_RECORDS_H

#include <cstdio>

#include "ir/filectl.h"
#include "ir/ostrel.h"

class Design;

namespace vif {

// Fixed parts of every unit file.
constexpr int kMagic = 0x01030507;
constexpr const char *kVersion = "2.8";
constexpr long kHeaderSize = 512;
constexpr int kEnd = -1;      // separator, null reference and end of a list
constexpr int kNewLink = -2;  // an external link record follows
constexpr int kFirstLinkCode = -3;

// The two-line notice of every header, 60 characters with its newlines.
extern const char *const kNotice;

// ---------------------------------------------------------------------------
// Attribute records: what the create operation of the node needs.

enum class Item : unsigned char {
    name,          // string: get_name
    text,          // string: get_string (a comment's or a literal's text)
    entry,         // string: get_entry of a group template
    mode,          // byte: get_mode_kind
    signalKind,    // byte: get_signal_kind
    stmtKind,      // byte: get_stmt_kind
    label,         // string: the statement's name; empty for kinds 21-25
    option,        // byte: get_assign_option for kinds 5, 6, 11; else 0
    subprogKind,   // byte: get_subprog_kind
    typeKind,      // byte: get_type_kind
    operatorKind,  // byte: get_operator_kind
    attrKind,      // byte: get_attr_kind for an attribute name (45); else 0
    literalKind,   // byte: get_literal_kind
    literalValue,  // by literal kind: a double (1, 2), a string (3, 4), nothing (5)
};

// Everything one attribute record carries, as read back.
struct AttrValues {
    int line = 0;
    const char *name = nullptr;
    const char *text = nullptr;
    const char *entry = nullptr;
    const char *label = nullptr;
    const char *stringValue = nullptr;
    double number = 0.0;
    int mode = 0;
    int signal = 0;
    int kind = 0;    // the statement, subprogram, type, operator or literal kind
    int option = 0;
    int attr = 0;
};

struct AttrRecord {
    object_type type;
    const Item *items;
    int size;
    // Re-creates the node through the unit's factories; null when refused.
    Basic *(*make)(Design &unit, const AttrValues &values);
};

// The record of an object kind, or null outside 1 to 28.
const AttrRecord *attrRecord(int type);

// Writes one item of the node. Reads one item into `values`; answers false
// when a kind code lies outside its enumeration (a read past the end of the
// file throws UnitReadAbandoned instead).
void writeItem(FileCtl<FILE *> &file, Item item, Basic *node);
bool readItem(FileCtl<FILE *> &file, Item item, AttrValues &values);

// ---------------------------------------------------------------------------
// Relation records: the links and lists of a node after its flag word.

struct Field {
    enum Shape : unsigned char {
        link,        // one reference: get_<name> / set_<name>
        list,        // references ended by -1: gen_<name> / add_<name>
        binaryLink,  // a link present only for a two-operand operator
    };
    Shape shape;
    const char *name;
    Basic *(Basic::*get)() const;
    SLList<Basic *> (Basic::*gen)();
    int (Basic::*put)(Basic *);
};

struct Record {
    const Field *fields;
    int size;
    const Field *begin() const { return fields; }
    const Field *end() const { return fields + size; }
};

// The fields of a node entered under `type`, chosen for operators, statements,
// subprograms and types by the node's own kind (a kind without a record has
// no fields). Null for an object kind outside 1 to 28.
const Record *relationRecord(object_type type, const Basic *node);

// Whether a field applies to this node (binaryLink only for two operands).
inline bool fieldApplies(const Field &field, const Basic *node) {
    return field.shape != Field::binaryLink || node->isBinaryOperator();
}

}  // namespace vif

#endif
