// The field tables of the unit-file records. Each object kind (and, for
// operators, statements, subprograms and types, each kind code) has one list
// of attribute items and one list of relation fields; the writer and the
// reader both walk these lists, so a record is defined in exactly one place.
#include "vif/records.h"

#include "ir/fennick.h"

namespace vif {

// The notice is two string literals that the compiler joins into one, and each of its two lines
// ends with a newline.
const char *const kNotice =
    "HOX suite: VHDL design unit in intermediate\n"
    "form (VIF 2.8).\n";

// ---------------------------------------------------------------------------
// Attribute records.

namespace {

// A kind code read back must name a member of its enumeration: a stray code
// would otherwise index past the name tables of the printers.
bool inTable(int code, int tableSize) { return code >= 0 && code < tableSize; }


using I = Item;
// Each list sets which items a record carries and in what order. writeItem and readItem walk the
// same list, so changing an entry changes the file layout in both directions at once. The line is
// not among the items: v.line reaches the factories from outside these lists.
constexpr Item kName[] = {I::name};
constexpr Item kText[] = {I::text};
// Constants, files and variables share this list, because their factories all take a name and a
// mode.
constexpr Item kNameMode[] = {I::name, I::mode};
// literalKind must come before literalValue. readItem decides whether the value is a double, a
// string or nothing from the kind it has already stored in v.kind.
constexpr Item kLiteral[] = {I::literalKind, I::text, I::literalValue};
// attrKind follows operatorKind. The writer puts 0 here unless the operator is an attribute name,
// and readItem checks the byte against the attribute kinds either way.
constexpr Item kOperator[] = {I::operatorKind, I::attrKind};
constexpr Item kSignal[] = {I::name, I::mode, I::signalKind};
// The writer always emits the label and the option, even for statements without them. It writes an
// empty label for the unnamed statement kinds and 0 for statements that keep no assignment option.
constexpr Item kStatement[] = {I::stmtKind, I::label, I::option};
constexpr Item kSubprogram[] = {I::subprogKind, I::name};
constexpr Item kType[] = {I::typeKind, I::name};
// entry is read as a string into v.entry and passed to create_group_templ after the name.
constexpr Item kGroupTempl[] = {I::name, I::entry};

// Expands to the two AttrRecord members items and size. For example, ITEMS(kSignal) gives kSignal,
// 3.
#define ITEMS(list) list, int(sizeof(list) / sizeof(list[0]))
// Fills the same two members for a record with no items, a null list and a count of 0, so the item
// loop runs no times.
#define NO_ITEMS nullptr, 0

using V = const AttrValues &;
// The reader's call of the factory, with the values of the record.
#define MAKE(call) [](Design &d, V v) -> Basic * { return d.call; }

}  // namespace

// The entries follow object_type order, because attrRecord indexes this array by the type number,
// and the type member repeats that index. Each MAKE is a captureless lambda, so it converts to the
// plain make pointer. The invalid entry has no factory.
const AttrRecord kAttrRecords[kObjectKinds] = {
    {obj_invalid, NO_ITEMS, nullptr},
    {obj_alias, ITEMS(kName), MAKE(create_alias(v.line, v.name))},
    {obj_arch_body, ITEMS(kName), MAKE(create_arch_body(v.line, v.name))},
    {obj_attribute, ITEMS(kName), MAKE(create_attribute(v.line, v.name))},
    {obj_attr_spec, NO_ITEMS, MAKE(create_attr_spec(v.line))},
    {obj_block_conf, NO_ITEMS, MAKE(create_block_conf(v.line))},
    {obj_comment, ITEMS(kText), MAKE(create_comment(v.line, v.text))},
    {obj_component, ITEMS(kName), MAKE(create_component(v.line, v.name))},
    {obj_comp_conf, NO_ITEMS, MAKE(create_comp_conf(v.line))},
    {obj_configuration, ITEMS(kName), MAKE(create_configuration(v.line, v.name))},
    {obj_conf_spec, NO_ITEMS, MAKE(create_conf_spec(v.line))},
    {obj_constant, ITEMS(kNameMode), MAKE(create_constant(v.line, v.name, mode_kind(v.mode)))},
    {obj_context, NO_ITEMS, MAKE(create_context(v.line))},
    {obj_disc_spec, NO_ITEMS, MAKE(create_disc_spec(v.line))},
    {obj_entity, ITEMS(kName), MAKE(create_entity(v.line, v.name))},
    {obj_file, ITEMS(kNameMode), MAKE(create_file(v.line, v.name, mode_kind(v.mode)))},
    {obj_library, ITEMS(kName), MAKE(create_library(v.line, v.name))},
    {obj_literal, ITEMS(kLiteral),
     MAKE(create_stored_literal(v.line, literal_kind(v.kind), v.text, v.number, v.stringValue))},
    {obj_operator, ITEMS(kOperator),
     MAKE(create_operator(v.line, operator_kind(v.kind), attr_kind(v.attr)))},
    {obj_package, ITEMS(kName), MAKE(create_package(v.line, v.name))},
    {obj_pack_body, ITEMS(kName), MAKE(create_pack_body(v.line, v.name))},
    {obj_signal, ITEMS(kSignal),
     MAKE(create_signal(v.line, v.name, mode_kind(v.mode), signal_kind(v.signal)))},
    {obj_statement, ITEMS(kStatement),
     MAKE(create_statement(v.line, stmt_kind(v.kind), v.label, assign_option(v.option)))},
    {obj_subprogram, ITEMS(kSubprogram),
     MAKE(create_subprogram(v.line, subprog_kind(v.kind), v.name))},
    {obj_type, ITEMS(kType), MAKE(create_type(v.line, type_kind(v.kind), v.name))},
    {obj_use, NO_ITEMS, MAKE(create_use(v.line))},
    {obj_variable, ITEMS(kNameMode), MAKE(create_variable(v.line, v.name, mode_kind(v.mode)))},
    {obj_group_temp, ITEMS(kGroupTempl), MAKE(create_group_templ(v.line, v.name, v.entry))},
    {obj_group, ITEMS(kName), MAKE(create_group(v.line, v.name))},
};

#undef ITEMS
#undef NO_ITEMS
#undef MAKE

// Each Item has one case, which reads the encoding writeItem wrote for it: a string, a byte or,
// for numeric literals, a double. String items always succeed. Byte items of a fixed enumeration
// are range-checked, and the byte is stored in v even when the check fails.
bool readItem(FileCtl<FILE *> &file, Item item, AttrValues &v) {
    switch (item) {
    case Item::name: v.name = file.readString(); return true;
    case Item::text: v.text = file.readString(); return true;
    case Item::entry: v.entry = file.readString(); return true;
    case Item::label: v.label = file.readString(); return true;
    // inTable accepts 0 up to one below the size, so a mode equal to modeKindSize is already
    // refused.
    case Item::mode: v.mode = file.readByte(); return inTable(v.mode, modeKindSize);
    case Item::signalKind: v.signal = file.readByte(); return inTable(v.signal, signalKindSize);
    case Item::option: v.option = file.readByte(); return inTable(v.option, assignOptionSize);
    // The factories refuse statement, subprogram, type and operator kinds of
    // their own accord.
    case Item::stmtKind:
    case Item::subprogKind:
    case Item::typeKind:
    // All four kinds land in v.kind; each record's item list holds only one of them.
    case Item::operatorKind: v.kind = file.readByte(); return true;
    // The attribute kinds end with the "$" mark, which is no kind.
    case Item::attrKind: v.attr = file.readByte(); return inTable(v.attr, attrKindSize - 1);
    // Unlike inTable, this accepts only lit_integer through lit_null, so a code below lit_integer
    // is refused as well.
    case Item::literalKind:
        v.kind = file.readByte();
        return v.kind >= lit_integer && v.kind <= lit_null;
    case Item::literalValue:
        switch (v.kind) {
        case lit_integer:
        // Integer and float literals share the double encoding; only v.kind tells them apart
        // afterwards.
        case lit_float: v.number = file.readDouble(); break;
        case lit_string:
        case lit_bit_string: v.stringValue = file.readString(); break;
        // Other literal kinds, lit_null among them, carry no value, just as the writer writes
        // nothing for them.
        default: break;
        }
        // Always true, because the kind that chose the encoding was already checked by the
        // literalKind item.
        return true;
    }
    // Reached only for an Item value that names no enumerator, since every named case returns
    // above.
    return false;
}

// ---------------------------------------------------------------------------
// Relation records.

namespace {

// A link's getter and a list's view as plain functions, for the writer.
#define READ(n) [](const Basic *node) { return node->get_##n(); }
// Like READ but for a list: it yields the list's view pointer, which is stored in Field::readView.
#define READ_VIEW(n) [](const Basic *node) { return node->view_##n(); }
// A single-reference field: getter and setter as member pointers plus the plain read function,
// with gen, view and readView left null. #n turns the name into the field's string, so LINK(scope)
// names it "scope".
#define LINK(n) \
    Field{Field::link, #n, &Basic::get_##n, nullptr, nullptr, &Basic::set_##n, READ(n), nullptr}
// A list field records both gen_ and view_, uses add_ as put, and sets only readView among the
// plain functions.
#define LIST(n)                                                                        \
    Field{Field::list, #n, nullptr, &Basic::gen_##n, &Basic::view_##n, &Basic::add_##n, \
          nullptr, READ_VIEW(n)}
// Built like LINK but with the binaryLink shape, so fieldApplies skips the field unless the node
// is a two-operand operator.
#define BINARY_LINK(n)                                                                      \
    Field{Field::binaryLink, #n, &Basic::get_##n, nullptr, nullptr, &Basic::set_##n, READ(n), \
          nullptr}
// Defines an array <name>Fields of the given fields and a Record over it with their count.
// RECORD(kUse, LINK(ext_ref)) yields kUseFields with one field and kUse = {kUseFields, 1}. The
// argument order is the order in which the links and lists are written and read.
#define RECORD(name, ...)                                  \
    const Field name##Fields[] = {__VA_ARGS__};            \
    const Record name = {name##Fields, int(sizeof(name##Fields) / sizeof(Field))};

// A record without fields: begin() and end() are both null, so loops over it do nothing. It serves
// kind 0, out-of-range kinds, comments and group templates.
const Record kEmpty = {nullptr, 0};

// Object kinds.
RECORD(kAlias, LINK(scope), LINK(type), LIST(ranges), LINK(aliased_object))
RECORD(kArchBody, LINK(scope), LINK(context), LINK(entity), LIST(subprograms), LIST(types),
       LIST(constants), LIST(signals), LIST(files), LIST(aliases), LIST(attributes),
       LIST(attr_specs), LIST(components), LIST(conf_specs), LIST(disc_specs), LIST(uses),
       LIST(conc_stmts), LIST(comments), LIST(variables), LIST(group_templs), LIST(groups))
RECORD(kAttribute, LINK(scope), LINK(type))
RECORD(kAttrSpec, LINK(scope), LINK(attribute), LINK(expression), LIST(attr_objects))
RECORD(kBlockConf, LINK(scope), LIST(uses), LINK(block_spec), LINK(index_spec), LIST(block_confs),
       LIST(comp_confs), LIST(comments))
RECORD(kComponent, LINK(scope), LIST(generics), LIST(ports))
RECORD(kCompConf, LINK(scope), LIST(instances), LINK(component), LINK(entity_aspect),
       LIST(generic_maps), LIST(port_maps), LINK(block_conf))
RECORD(kConfiguration, LINK(scope), LINK(context), LINK(entity), LIST(attr_specs), LIST(uses),
       LINK(block_conf), LIST(comments), LIST(groups))
RECORD(kConfSpec, LINK(scope), LIST(instances), LINK(component), LINK(entity_aspect),
       LIST(generic_maps), LIST(port_maps))
RECORD(kObject, LINK(scope), LINK(type), LIST(ranges), LINK(expression))  // constant, variable
RECORD(kContext, LIST(libraries), LIST(uses), LIST(comments))
RECORD(kDiscSpec, LINK(scope), LINK(type), LINK(time_expr), LIST(guarded_signals))
RECORD(kEntity, LINK(scope), LINK(context), LIST(generics), LIST(ports), LIST(subprograms),
       LIST(types), LIST(constants), LIST(signals), LIST(files), LIST(aliases), LIST(attributes),
       LIST(attr_specs), LIST(disc_specs), LIST(uses), LIST(conc_stmts), LIST(comments),
       LIST(variables), LIST(group_templs), LIST(groups))
RECORD(kFile, LINK(scope), LINK(type), LINK(open_expr), LINK(expression))
RECORD(kScopeOnly, LINK(scope))  // library; element and incomplete types; null statement
RECORD(kLiteralRec, LINK(type))
RECORD(kPackage, LINK(scope), LINK(context), LIST(subprograms), LIST(types), LIST(constants),
       LIST(signals), LIST(files), LIST(aliases), LIST(components), LIST(attributes),
       LIST(attr_specs), LIST(disc_specs), LIST(uses), LIST(comments), LIST(variables),
       LIST(group_templs), LIST(groups))
RECORD(kPackBody, LINK(scope), LINK(context), LINK(package), LIST(subprograms), LIST(types),
       LIST(constants), LIST(files), LIST(aliases), LIST(uses), LIST(comments), LIST(variables),
       LIST(group_templs), LIST(groups))
RECORD(kSignalRec, LINK(scope), LINK(res_func), LINK(type), LIST(ranges), LINK(expression))
RECORD(kUse, LINK(ext_ref))
RECORD(kGroup, LINK(group_templ), LIST(constituents))

// Subprogram kinds 1 to 4.
RECORD(kProcedure, LINK(scope), LIST(parameters), LIST(comments))
RECORD(kProcBody, LINK(scope), LIST(parameters), LIST(subprograms), LIST(types), LIST(constants),
       LIST(variables), LIST(files), LIST(aliases), LIST(attributes), LIST(attr_specs), LIST(uses),
       LIST(sequ_stmts), LIST(comments), LIST(group_templs), LIST(groups))
RECORD(kFunction, LINK(scope), LINK(type), LIST(parameters), LIST(comments))
RECORD(kFuncBody, LINK(scope), LINK(type), LIST(parameters), LIST(subprograms), LIST(types),
       LIST(constants), LIST(variables), LIST(files), LIST(aliases), LIST(attributes),
       LIST(attr_specs), LIST(uses), LIST(sequ_stmts), LIST(comments), LIST(group_templs),
       LIST(groups))
const Record *const kSubprograms[] = {&kEmpty, &kProcedure, &kProcBody, &kFunction, &kFuncBody};

// Type kinds 1 to 13.
RECORD(kSubtype, LINK(scope), LINK(res_func), LINK(type), LIST(ranges))  // also record fields
RECORD(kEnumType, LINK(scope), LIST(elements))
RECORD(kScalarType, LINK(scope), LINK(range))  // integer and float
RECORD(kPhysicalType, LINK(scope), LINK(range), LIST(units))
RECORD(kUnitType, LINK(scope), LINK(literal), LINK(base_unit))
RECORD(kArrayType, LINK(scope), LIST(indexs), LINK(res_func), LINK(type), LIST(ranges))
RECORD(kRecordType, LINK(scope), LIST(fields))
RECORD(kAccessType, LINK(scope), LINK(type), LIST(ranges))
RECORD(kFileType, LINK(scope), LINK(type))
const Record *const kTypes[] = {&kEmpty,      &kSubtype,     &kEnumType,      &kScopeOnly,
                                &kScalarType, &kScalarType,  &kPhysicalType,  &kUnitType,
                                &kScopeOnly,  &kArrayType,   &kRecordType,    &kSubtype,
                                &kAccessType, &kFileType};

// Statement kinds 1 to 25.
RECORD(kBlock, LINK(scope), LINK(condition), LIST(generics), LIST(generic_maps), LIST(ports),
       LIST(port_maps), LIST(subprograms), LIST(types), LIST(constants), LIST(signals),
       LIST(files), LIST(aliases), LIST(attributes), LIST(attr_specs), LIST(components),
       LIST(conf_specs), LIST(disc_specs), LIST(uses), LIST(conc_stmts), LIST(comments),
       LIST(variables), LIST(group_templs), LIST(groups))
RECORD(kProcess, LINK(scope), LIST(sensitivities), LIST(subprograms), LIST(types), LIST(constants),
       LIST(variables), LIST(files), LIST(aliases), LIST(attributes), LIST(attr_specs),
       LIST(uses), LIST(sequ_stmts), LIST(comments), LIST(group_templs), LIST(groups))
RECORD(kProcCall, LINK(scope), LINK(procedure), LIST(parameter_maps))
RECORD(kAssert, LINK(scope), LINK(condition), LINK(report), LINK(severity))
RECORD(kCondSigAssign, LINK(scope), LINK(target), LINK(time_expr), LIST(cond_waves))
RECORD(kSelSigAssign, LINK(scope), LINK(expression), LINK(target), LINK(time_expr),
       LIST(sel_waves))
RECORD(kCompInst, LINK(scope), LINK(component), LIST(generic_maps), LIST(port_maps))
RECORD(kGenerate, LINK(scope), LINK(scheme), LIST(subprograms), LIST(types), LIST(constants),
       LIST(signals), LIST(files), LIST(aliases), LIST(attributes), LIST(attr_specs),
       LIST(components), LIST(conf_specs), LIST(disc_specs), LIST(uses), LIST(conc_stmts),
       LIST(comments), LIST(variables), LIST(group_templs), LIST(groups))
RECORD(kWait, LINK(scope), LIST(sensitivities), LINK(condition), LINK(time_expr))
RECORD(kSigAssign, LINK(scope), LINK(target), LINK(time_expr), LIST(waveforms))
RECORD(kVarAssign, LINK(scope), LINK(target), LINK(value_expr))
RECORD(kIf, LINK(scope), LIST(if_alts), LIST(comments))
RECORD(kCase, LINK(scope), LINK(expression), LIST(case_alts), LIST(comments))
RECORD(kLoop, LINK(scope), LINK(scheme), LIST(sequ_stmts), LIST(comments))
RECORD(kNextExit, LINK(scope), LINK(loop), LINK(condition))
RECORD(kReturn, LINK(scope), LINK(expression))
RECORD(kCondWave, LINK(scope), LIST(waveforms), LINK(condition))
RECORD(kSelWave, LINK(scope), LIST(waveforms), LIST(choices))
RECORD(kIfAlt, LINK(scope), LINK(condition), LIST(sequ_stmts), LIST(comments))
RECORD(kCaseAlt, LINK(scope), LIST(choices), LIST(sequ_stmts), LIST(comments))
RECORD(kWaveform, LINK(scope), LINK(value_expr), LINK(time_expr))
const Record *const kStatements[] = {
    &kEmpty,      &kBlock,    &kProcess,   &kProcCall,  &kAssert,  &kCondSigAssign, &kSelSigAssign,
    &kCompInst,   &kGenerate, &kWait,      &kAssert,    &kSigAssign, &kVarAssign,   &kProcCall,
    &kIf,         &kCase,     &kLoop,      &kNextExit,  &kNextExit, &kReturn,       &kScopeOnly,
    &kCondWave,   &kSelWave,  &kIfAlt,     &kCaseAlt,   &kWaveform};

// Operator kinds 31 to 45; the predefined operators 1 to 30 share one record.
RECORD(kPredefined, LINK(function), BINARY_LINK(left), LINK(right))
RECORD(kAggregate, LINK(type), LIST(elements))
RECORD(kFuncCall, LINK(function), LIST(parameter_maps))
RECORD(kTypeAndExpr, LINK(type), LINK(expression))  // qualified, type_conv
RECORD(kAllocator, LINK(type), LINK(expression), LIST(indexs))
RECORD(kPhysical, LINK(literal), LINK(base_unit))
RECORD(kArrow, LINK(formal), LINK(actual))
RECORD(kChoice, LIST(choices), LINK(expression))
RECORD(kRange, LINK(type), LINK(range))
RECORD(kBounds, LINK(left), LINK(right))  // to, downto
RECORD(kSelected, LINK(prefix), LINK(suffix))
RECORD(kIndexed, LINK(prefix), LIST(indexs))
RECORD(kSlice, LINK(prefix), LINK(range))
RECORD(kAttributeName, LINK(prefix), LINK(attribute), LINK(expression))
const Record *const kOperators[] = {
    &kAggregate, &kFuncCall, &kTypeAndExpr, &kTypeAndExpr, &kAllocator, &kPhysical, &kArrow,
    &kChoice,    &kRange,    &kBounds,      &kBounds,      &kSelected,  &kIndexed,  &kSlice,
    &kAttributeName};

#undef READ
#undef READ_VIEW
#undef LINK
#undef LIST
#undef BINARY_LINK
#undef RECORD

// N is deduced from the array, so each table is bounds-checked against its own length. Kind 0, any
// negative kind and any kind of at least N give kEmpty. For kTypes, with 14 entries, kind 13 gives
// kFileType and kind 14 gives kEmpty.
template <std::size_t N>
const Record *byKind(const Record *const (&table)[N], int kind) {
    return (kind > 0 && kind < int(N)) ? table[kind] : &kEmpty;
}

}  // namespace

// By object kind; null where the node's own kind chooses (recordOfKind).
const Record *const kFixedRecords[kObjectKinds] = {
    nullptr,          // invalid
    &kAlias,          // alias
    &kArchBody,       // arch_body
    &kAttribute,      // attribute
    &kAttrSpec,       // attr_spec
    &kBlockConf,      // block_conf
    &kEmpty,          // comment
    &kComponent,      // component
    &kCompConf,       // comp_conf
    &kConfiguration,  // configuration
    &kConfSpec,       // conf_spec
    &kObject,         // constant
    &kContext,        // context
    &kDiscSpec,       // disc_spec
    &kEntity,         // entity
    &kFile,           // file
    &kScopeOnly,      // library
    &kLiteralRec,     // literal
    nullptr,          // operator
    &kPackage,        // package
    &kPackBody,       // pack_body
    &kSignalRec,      // signal
    nullptr,          // statement
    nullptr,          // subprogram
    nullptr,          // type
    &kUse,            // use
    &kObject,         // variable
    &kEmpty,          // group_temp
    &kGroup,          // group
};

// node must be non-null for the four kinds that look at it; other types return null without
// touching it.
const Record *recordOfKind(object_type type, const Basic *node) {
    switch (type) {
    case obj_operator: {
        const int kind = node->get_operator_kind();
        // Kinds op_aggregate through op_attribute index kOperators from 0, so op_aggregate gives
        // kAggregate and op_attribute the last entry, kAttributeName. This depends on those kinds
        // being consecutive and in table order.
        if (kind >= op_aggregate && kind <= op_attribute)
            return kOperators[kind - op_aggregate];
        // Every other operator kind, the predefined ones included, uses kPredefined, whose left
        // link applies only to two-operand operators.
        return &kPredefined;
    }
    // A statement kind outside 1 to 25 yields kEmpty here rather than null, so such a node has no
    // relation fields.
    case obj_statement: return byKind(kStatements, node->get_stmt_kind());
    case obj_subprogram: return byKind(kSubprograms, node->get_subprog_kind());
    case obj_type: return byKind(kTypes, node->get_type_kind());
    // Null for the types whose record comes from kFixedRecords; relationRecord calls here only
    // when that table holds null.
    default: return nullptr;
    }
}

}  // namespace vif
