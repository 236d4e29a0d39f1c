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

// Object kinds 0 to 28.
constexpr int kObjectKinds = 29;

// The records by object kind (0, invalid, has none).
extern const AttrRecord kAttrRecords[kObjectKinds];

// The record of an object kind, or null outside 1 to 28; inline, as the
// writer asks for it at every node.
inline const AttrRecord *attrRecord(int type) {
    return type > obj_invalid && type < kObjectKinds ? &kAttrRecords[type] : nullptr;
}

// The statement kinds without a name, written with the empty label.
constexpr bool unnamedStatement(int kind) { return kind >= stmt_cond_wave && kind <= stmt_waveform; }
// The statement kinds that keep an assignment option.
constexpr bool assigningStatement(int kind) {
    return kind == stmt_cond_sig_assign || kind == stmt_sel_sig_assign || kind == stmt_sig_assign;
}

// Writes one item of the node to `file`, a stream or a FileCursor; inline,
// as the writer of a unit file asks for one to three items of every node.
template <class Out>
inline void writeItem(Out &file, Item item, Basic *node) {
    switch (item) {
    case Item::name: file.writeString(node->get_name()); break;
    case Item::text: file.writeString(node->get_string()); break;
    case Item::entry: file.writeString(node->get_entry()); break;
    case Item::mode: file.writeByte(node->get_mode_kind()); break;
    case Item::signalKind: file.writeByte(node->get_signal_kind()); break;
    case Item::stmtKind: file.writeByte(node->get_stmt_kind()); break;
    case Item::label:
        file.writeString(unnamedStatement(node->get_stmt_kind()) ? "" : node->get_name());
        break;
    case Item::option:
        file.writeByte(assigningStatement(node->get_stmt_kind()) ? node->get_assign_option() : 0);
        break;
    case Item::subprogKind: file.writeByte(node->get_subprog_kind()); break;
    case Item::typeKind: file.writeByte(node->get_type_kind()); break;
    case Item::operatorKind: file.writeByte(node->get_operator_kind()); break;
    case Item::attrKind:
        file.writeByte(node->get_operator_kind() == op_attribute ? node->get_attr_kind() : 0);
        break;
    case Item::literalKind: file.writeByte(node->get_literal_kind()); break;
    case Item::literalValue:
        switch (node->get_literal_kind()) {
        case lit_integer:
        case lit_float: file.writeDouble(node->get_abstract_value()); break;
        case lit_string:
        case lit_bit_string: file.writeString(node->get_string_value()); break;
        default: break;
        }
        break;
    }
}

// Reads one item into `values`; answers false when a kind code lies outside
// its enumeration (a read past the end of the file throws UnitReadAbandoned
// instead).
bool readItem(FileCtl<FILE *> &file, Item item, AttrValues &values);

// ---------------------------------------------------------------------------
// Relation records: the links and lists of a node after its flag word.

struct Field {
    enum Shape : unsigned char {
        link,        // one reference: get_<name> / set_<name>
        list,        // references ended by -1: view_<name> (else gen_<name>) / add_<name>
        binaryLink,  // a link present only for a two-operand operator
    };
    Shape shape;
    const char *name;
    Basic *(Basic::*get)() const;
    SLList<Basic *> (Basic::*gen)();
    const SLList<Basic *> *(Basic::*view)() const;
    int (Basic::*put)(Basic *);
    // get_<name>, or view_<name> of a list, as plain functions for the
    // writer: a call through one costs less than through a member pointer.
    Basic *(*read)(const Basic *);
    const SLList<Basic *> *(*readView)(const Basic *);
};

struct Record {
    const Field *fields;
    int size;
    const Field *begin() const { return fields; }
    const Field *end() const { return fields + size; }
};

// The relation records of the object kinds that have one whatever the node,
// by object kind; null for the others.
extern const Record *const kFixedRecords[kObjectKinds];
// The record of an operator, statement, subprogram or type, by the node's
// own kind (a kind without a record has no fields); null for another type.
const Record *recordOfKind(object_type type, const Basic *node);

// The fields of a node entered under `type`, chosen for operators, statements,
// subprograms and types by the node's own kind (a kind without a record has
// no fields). Null for an object kind outside 1 to 28. Inline, as the writer
// and the reader ask for it at every node.
inline const Record *relationRecord(object_type type, const Basic *node) {
    if (type <= obj_invalid || type >= kObjectKinds)
        return nullptr;
    const Record *fixed = kFixedRecords[type];
    return fixed ? fixed : recordOfKind(type, node);
}

// Whether a field applies to this node (binaryLink only for two operands).
inline bool fieldApplies(const Field &field, const Basic *node) {
    return field.shape != Field::binaryLink || node->isBinaryOperator();
}

}  // namespace vif

#endif
