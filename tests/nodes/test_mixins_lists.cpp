// List mix-ins: the items each list accepts, which adds register names in the
// owner's symbol table or set the item's scope, and the sub and gen semantics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/sllist_iterator.h"
#include "nodes/search.h"
#include "test_nodes_support.h"

namespace {

// Every list mix-in; _uses and _comments come with the region bases.
struct AllLists : virtual _sensitivities, virtual _parameters, virtual _parameter_maps,
                  virtual _indexs, virtual _ranges, virtual _waveforms, virtual _choices,
                  virtual _instances, virtual _generics, virtual _generic_maps, virtual _ports,
                  virtual _port_maps, virtual _subprograms, virtual _types, virtual _constants,
                  virtual _signals, virtual _variables, virtual _files, virtual _aliases,
                  virtual _components, virtual _attributes, virtual _group_templs,
                  virtual _groups, virtual _attr_specs, virtual _conf_specs,
                  virtual _disc_specs, virtual _conc_stmts, virtual _sequ_stmts {
    // In SymbolRegion and PlainRegion this Basic initializer has no effect: Basic is initialized
    // here without being a listed base, so it is a virtual base, and the most derived class
    // constructs it.
    AllLists() : Basic(-1, 0) {}
};

// A region with a symbol table, like a block statement.
struct SymbolRegion : Probe, _symbols, AllLists {
    // _name is not a listed base of SymbolRegion, so naming it here means it is a virtual base
    // reached through the other bases, built once with this name.
    explicit SymbolRegion(const char *name)
        : Basic(30, 1), _name(name), Probe(stmtNode(stmt_block)) {}
};

// A region without one, like a component declaration.
struct PlainRegion : Probe, virtual _name, virtual _uses, AllLists {
    // Has _name and _uses but no _symbols, so the tests use it to see what each list does when its
    // owner has no symbol table.
    explicit PlainRegion(const char *name) : Basic(31, 1), _name(name), Probe(obj(obj_component)) {}
};

// How a test item is built: without name or scope, with a scope only, with a
// name (and so a scope), or as a name operator.
enum Shape { plain, scoped, named, nameOp };
// One recipe for a test item: the node class to build, chosen by shape, and the codes passed to
// it.
struct Maker {
    Shape shape;
    Codes codes;
};

// Every named item gets the same name "Item", so after each row the tests can ask the owner's
// table for "ITEM" and find exactly the items that list registered.
Basic *build(Pool &p, const Maker &m) {
    switch (m.shape) {
    case plain: return p.make<PlainNode>(m.codes);
    case scoped: return p.make<ScopedNode>(m.codes);
    case named: return p.make<NamedNode>(m.codes, "Item");
    case nameOp: return p.make<NameNode>(m.codes);
    }
    // Reached only for a Shape outside the four enumerators.
    return nullptr;
}

// How a list treats names: never registers, always registers, or registers only when the owner has
// a symbol table.
enum Names { never, always, withTable };

using Add = int (Basic::*)(Basic *);
using Gen = SLList<Basic *> (Basic::*)();

// One row per list, giving its add, gen and sub members, the items it accepts, one item it
// refuses, the report that refusal makes, and the list's rules for names and scope.
struct ListRow {
    const char *list;
    Add add;
    Gen gen;
    Add sub;
    std::vector<Maker> accepted;
    Maker refused;
    // Reported once by a refused add and by a sub or add of a null item.
    const char *message;
    Names names;  // withTable: only when the owner has a symbol table
    // Whether add sets an accepted item's scope to the owner; items that have no scope are not
    // checked.
    bool scope;
};

// Fills a row's first four fields in order; LIST_OPS(ports) gives "ports", &Basic::add_ports,
// &Basic::gen_ports and &Basic::sub_ports.
#define LIST_OPS(list) #list, &Basic::add_##list, &Basic::gen_##list, &Basic::sub_##list

const std::vector<ListRow> &listRows() {
    // Built once, on the first call. A row's refused item is often one a neighbouring list accepts
    // (ports refuse the constant that generics take), so each row checks that the lists tell them
    // apart.
    static const std::vector<ListRow> rows = {
        {LIST_OPS(uses), {{plain, obj(obj_use)}}, {named, obj(obj_library)},
         "Illegal as use clause.", never, false},
        {LIST_OPS(comments), {{plain, obj(obj_comment)}}, {plain, litNode(lit_string)},
         "Illegal as VHDL comment.", never, false},
        {LIST_OPS(sensitivities), {{named, obj(obj_signal)}, {nameOp, opNode(op_indexed)}},
         {named, obj(obj_constant)}, "Static signal name required in sensitivity list.", never, false},
        {LIST_OPS(parameters),
         {{named, obj(obj_constant)}, {named, obj(obj_signal)}, {named, obj(obj_variable)},
          {named, obj(obj_file)}},
         {named, obj(obj_alias)}, "Illegal as a parameter.", withTable, true},
        {LIST_OPS(parameter_maps), {{plain, opNode(op_arrow)}}, {plain, opNode(op_choice)},
         "Parameter association is illegal.", never, false},
        {LIST_OPS(indexs), {{plain, opNode(op_range)}}, {plain, opNode(op_to)},
         "Illegal as index constraint.", never, false},
        {LIST_OPS(ranges),
         {{plain, opNode(op_to)}, {plain, opNode(op_downto)}, {plain, opNode(op_range)},
          {nameOp, attrName(attr_range)}},
         {plain, litNode(lit_integer)}, "Illegal as constraint.", never, false},
        {LIST_OPS(waveforms), {{scoped, stmtNode(stmt_waveform)}}, {named, stmtNode(stmt_sig_assign)},
         "Illegal as a waveform.", never, true},
        {LIST_OPS(choices),
         {{plain, litNode(lit_integer)}, {plain, opNode(op_range)}, {named, typeNode(type_field)}},
         {plain, opNode(op_to)}, "Illegal as a choice.", never, false},
        {LIST_OPS(instances), {{named, stmtNode(stmt_comp_inst)}}, {named, stmtNode(stmt_block)},
         "Illegal as a component instance.", never, false},
        {LIST_OPS(generics), {{named, obj(obj_constant)}}, {named, obj(obj_signal)},
         "Illegal as a generic.", withTable, true},
        {LIST_OPS(generic_maps), {{plain, opNode(op_arrow)}}, {plain, litNode(lit_integer)},
         "Illegal as generic association.", never, false},
        {LIST_OPS(ports), {{named, obj(obj_signal)}}, {named, obj(obj_constant)},
         "Illegal as a port.", withTable, true},
        {LIST_OPS(port_maps), {{plain, opNode(op_arrow)}}, {plain, litNode(lit_integer)},
         "Port association is illegal.", never, false},
        {LIST_OPS(subprograms), {{named, subNode(sub_procedure)}, {named, subNode(sub_func_body)}},
         {named, typeNode(type_integer)}, "Illegal as a subprogram.", always, true},
        {LIST_OPS(types), {{named, typeNode(type_integer)}, {named, typeNode(type_record)}},
         {named, obj(obj_signal)}, "Illegal as a type.", always, true},
        {LIST_OPS(constants), {{named, obj(obj_constant)}}, {named, obj(obj_variable)},
         "Illegal as a constant.", always, true},
        {LIST_OPS(signals), {{named, obj(obj_signal)}}, {named, obj(obj_constant)},
         "Illegal as a signal.", always, true},
        {LIST_OPS(variables), {{named, obj(obj_variable)}}, {named, obj(obj_signal)},
         "Illegal as a variable.", always, true},
        {LIST_OPS(files), {{named, obj(obj_file)}}, {named, obj(obj_variable)},
         "Illegal as a file.", always, true},
        {LIST_OPS(aliases), {{named, obj(obj_alias)}}, {named, obj(obj_constant)},
         "Illegal as an alias.", always, true},
        {LIST_OPS(components), {{named, obj(obj_component)}}, {named, obj(obj_entity)},
         "Illegal as a component.", always, true},
        {LIST_OPS(attributes), {{named, obj(obj_attribute)}}, {scoped, obj(obj_attr_spec)},
         "Illegal as an attribute.", always, true},
        {LIST_OPS(group_templs), {{named, obj(obj_group_temp)}}, {named, obj(obj_group)},
         "Illegal as group template.", always, true},
        {LIST_OPS(groups), {{named, obj(obj_group)}}, {named, obj(obj_group_temp)},
         "Illegal as group.", always, true},
        {LIST_OPS(attr_specs), {{scoped, obj(obj_attr_spec)}}, {named, obj(obj_attribute)},
         "Illegal as attribute specification.", never, true},
        {LIST_OPS(conf_specs), {{scoped, obj(obj_conf_spec)}}, {scoped, obj(obj_attr_spec)},
         "Illegal as configuration specification.", never, true},
        {LIST_OPS(disc_specs), {{scoped, obj(obj_disc_spec)}}, {scoped, obj(obj_conf_spec)},
         "Illegal as disconnection specification.", never, true},
        // A statement without a name is listed but never registered.
        {LIST_OPS(conc_stmts),
         {{named, stmtNode(stmt_process)}, {scoped, stmtNode(stmt_cond_wave)},
          {named, stmtNode(stmt_comp_inst)}},
         {named, stmtNode(stmt_wait)}, "Illegal as concurrent statement.", withTable, true},
        {LIST_OPS(sequ_stmts),
         {{named, stmtNode(stmt_wait)}, {scoped, stmtNode(stmt_if_alt)}, {named, stmtNode(stmt_null)}},
         {named, stmtNode(stmt_block)}, "Illegal as seqeutial statement.", withTable, true},
    };
    return rows;
}

// Copies the list into a vector, so EXPECT_EQ compares both order and node identity.
std::vector<Basic *> items(const SLList<Basic *> &list) { return {list.begin(), list.end()}; }

}  // namespace

TEST(ListMixins, AddRefusesWrongAndNullItemsWithTheListsMessage) {
    // All rows share one owner here; because every add is refused, nothing should build up in its
    // lists or table across rows.
    Pool p;
    SymbolRegion owner("blk");
    Reports reports;
    for (const ListRow &r : listRows()) {
        // Made from r.refused, so this is an item of the wrong kind for this list.
        Basic *wrong = build(p, r.refused);
        EXPECT_EQ((owner.*r.add)(wrong), 0) << r.list;
        // As the tests use it, take answers the reports made since the last take, so each refusal
        // must report exactly one message.
        EXPECT_EQ(reports.take(), relation(r.message)) << r.list;
        EXPECT_EQ((owner.*r.add)(nullptr), 0) << r.list;
        EXPECT_EQ(reports.take(), relation(r.message)) << r.list << "(null)";
        // Neither refusal may append anything to the list.
        EXPECT_TRUE((owner.*r.gen)().empty()) << r.list;
        // A refused item must keep a null scope; items with no scope at all are skipped.
        EXPECT_EQ(wrong->hasScope() ? wrong->get_scope() : nullptr, nullptr) << r.list;
    }
    // The table keeps the length the other tests expect before any registration, so no refused
    // item was registered.
    EXPECT_EQ(owner.gen_symbols().length(), 512);
    EXPECT_EQ(reports.take(), "");
}

// Which lists register names in a region with a symbol table, and which set
// the item's scope; sub undoes the registration and keeps the scope.
TEST(ListMixins, RegistrationAndScopeInARegionWithASymbolTable) {
    // Each row gets a fresh owner, so registrations from one row cannot show up in the next row's
    // lookup.
    Pool p;
    Reports reports;
    for (const ListRow &r : listRows()) {
        SymbolRegion owner("blk");
        std::vector<Basic *> added;
        std::vector<Basic *> registered;
        for (const Maker &m : r.accepted) {
            Basic *item = build(p, m);
            EXPECT_EQ((owner.*r.add)(item), 1) << r.list;
            added.push_back(item);
            // Only named items are expected in the table; in an owner with a symbol table,
            // withTable rows register just as always rows do.
            if (r.names != never && m.shape == named)
                registered.insert(registered.begin(), item);  // newest first
        }
        // No accepted item may be reported.
        EXPECT_EQ(reports.take(), "") << r.list;
        EXPECT_EQ(items((owner.*r.gen)()), added) << r.list;
        // The lookup matches regardless of case and lists newest first, which is why registered is
        // built by inserting at the front.
        EXPECT_EQ(items(owner.lookup("ITEM")), registered) << r.list;
        // Each registration adds exactly one entry to the table.
        EXPECT_EQ(owner.gen_symbols().length(), 512 + int(registered.size())) << r.list;
        for (Basic *item : added)
            if (item->hasScope()) {
                EXPECT_EQ(item->get_scope(), r.scope ? &owner : nullptr) << r.list;
            }

        // Sub answers 1 for each accepted item.
        for (Basic *item : added)
            EXPECT_EQ((owner.*r.sub)(item), 1) << r.list;
        EXPECT_EQ(reports.take(), "") << r.list;
        EXPECT_TRUE((owner.*r.gen)().empty()) << r.list;
        EXPECT_TRUE(owner.lookup("ITEM").empty()) << r.list;
        // Every registration is cancelled, which brings the table back to its starting length.
        EXPECT_EQ(owner.gen_symbols().length(), 512) << r.list;
        for (Basic *item : added)
            if (item->hasScope()) {
                // Sub cancels the registration but leaves the item's scope pointing at the owner.
                EXPECT_EQ(item->get_scope(), r.scope ? &owner : nullptr) << r.list << " after sub";
            }
    }
}

// Without a symbol table the interface and statement lists register nothing
// (and do not try to), but still set the scope.
TEST(ListMixins, ConditionalListsRegisterNothingWithoutASymbolTable) {
    Pool p;
    Reports reports;
    for (const ListRow &r : listRows()) {
        // Only rows with names never or withTable are checked here.
        if (r.names == always)
            continue;  // every holder of a declaration list has a symbol table
        // A fresh owner without a symbol table for each row.
        PlainRegion owner("comp");
        std::vector<Basic *> added;
        for (const Maker &m : r.accepted) {
            Basic *item = build(p, m);
            // The list still accepts the item although it has nowhere to register a name.
            EXPECT_EQ((owner.*r.add)(item), 1) << r.list;
            added.push_back(item);
        }
        // Items are listed in the order they were added.
        EXPECT_EQ(items((owner.*r.gen)()), added) << r.list;
        for (Basic *item : added)
            if (item->hasScope()) {
                // The scope is set just as in an owner with a symbol table.
                EXPECT_EQ(item->get_scope(), r.scope ? &owner : nullptr) << r.list;
            }
        for (Basic *item : added)
            EXPECT_EQ((owner.*r.sub)(item), 1) << r.list;
        EXPECT_TRUE((owner.*r.gen)().empty()) << r.list;
        // No regist or cancel reached Basic's default.
        EXPECT_EQ(reports.take(), "") << r.list;
    }
}

// An interface item added or removed changes what its name denotes inside
// the owner and the owner's profile: both keys take a new change number,
// whether the owner's table registers the item or the owner has no table.
TEST(ListMixins, InterfaceItemsChangeTheirNameAndTheirOwnersName) {
    Pool p;
    Reports reports;
    // Answers the current change number of the interned key for a name.
    const auto epochOf = [](const char *name) { return keyEpoch(internedKey(name)); };
    for (const ListRow &r : listRows()) {
        const std::string list = r.list;
        if (list != "parameters" && list != "generics" && list != "ports")
            continue;
        SymbolRegion withTable("iface_owner_t");
        PlainRegion withoutTable("iface_owner_p");
        // The same steps run for an owner with a table and an owner without one, so the change
        // numbers must move in both.
        for (Basic *owner : {static_cast<Basic *>(&withTable), static_cast<Basic *>(&withoutTable)}) {
            const std::string where = list + " of " + owner->get_name();
            // The first accepted item of each interface row is named, so it has the key "Item".
            Basic *item = build(p, r.accepted.front());
            // Both numbers are read before the add so that each step can be compared with the step
            // before it.
            const unsigned long itemBefore = epochOf("Item");
            const unsigned long ownerBefore = epochOf(owner->get_name());
            EXPECT_EQ((owner->*r.add)(item), 1) << where;
            const unsigned long itemAdded = epochOf("Item");
            const unsigned long ownerAdded = epochOf(owner->get_name());
            // Strictly greater: the add must bump both the item's key and the owner's key.
            EXPECT_GT(itemAdded, itemBefore) << where;
            EXPECT_GT(ownerAdded, ownerBefore) << where;
            EXPECT_EQ((owner->*r.sub)(item), 1) << where;
            // The sub must bump both keys again, past their values after the add.
            EXPECT_GT(epochOf("Item"), itemAdded) << where << " after sub";
            EXPECT_GT(epochOf(owner->get_name()), ownerAdded) << where << " after sub";
        }
    }
    EXPECT_EQ(reports.take(), "");
}

TEST(ListMixins, HasQuestionsOfTheListsThatHaveOne) {
    SymbolRegion owner("blk");
    using Question = int (Basic::*)() const;
    // The questions asked of the lists that have one; a SymbolRegion answers 1 to each.
    const Question questions[] = {
        &Basic::hasUses, &Basic::hasComments, &Basic::hasSubprograms, &Basic::hasTypes,
        &Basic::hasConstants, &Basic::hasSignals, &Basic::hasVariables, &Basic::hasFiles,
        &Basic::hasAliases, &Basic::hasComponents, &Basic::hasAttributes, &Basic::hasGroupTempls,
        &Basic::hasGroups, &Basic::hasAttrSpecs, &Basic::hasConfSpecs, &Basic::hasDiscSpecs,
        &Basic::hasConcStmts, &Basic::hasSequStmts,
    };
    // Fixes the array at 18 entries, so a dropped or doubled entry fails here.
    EXPECT_EQ(sizeof questions / sizeof *questions, 18u);
    for (Question q : questions)
        EXPECT_EQ((owner.*q)(), 1);
    // The expected sum of 4 is one for each of the four questions.
    EXPECT_EQ(owner.hasSymbols() + owner.isRegion() + owner.hasName() + owner.hasScope(), 4);

    PlainRegion plainOwner("comp");
    // PlainRegion has no table but still has uses and is still a region.
    EXPECT_EQ(plainOwner.hasSymbols(), 0);
    EXPECT_EQ(plainOwner.hasUses(), 1);
    EXPECT_EQ(plainOwner.isRegion(), 1);
}

TEST(ListMixins, SubRemovesEveryOccurrenceAndCancelsOneRegistration) {
    Pool p;
    Reports reports;
    SymbolRegion owner("ent");
    Basic *a = p.make<NamedNode>(obj(obj_signal), "a");
    Basic *b = p.make<NamedNode>(obj(obj_signal), "b");
    Basic *c = p.make<NamedNode>(obj(obj_signal), "c");
    // a is listed three times, between b and c, and each add registers it once more.
    for (Basic *s : {a, b, a, c, a})
        ASSERT_EQ(owner.add_signals(s), 1);
    // Three registrations of a, found by the upper-case name.
    EXPECT_EQ(owner.lookup("A").length(), 3);

    // One sub takes every occurrence of a out of the list but cancels only one registration, so
    // the lookup goes from 3 to 2.
    EXPECT_EQ(owner.sub_signals(a), 1);
    EXPECT_EQ(items(owner.gen_signals()), (std::vector<Basic *>{b, c}));
    EXPECT_EQ(owner.lookup("a").length(), 2);

    // A sub of an item no longer listed still cancels one registration.
    EXPECT_EQ(owner.sub_signals(a), 1);
    // The second sub cancels one more registration, from 2 to 1, while the list stays b, c.
    EXPECT_EQ(owner.lookup("a").length(), 1);
    EXPECT_EQ(items(owner.gen_signals()), (std::vector<Basic *>{b, c}));

    // An item never added leaves list and table as they were.
    Basic *stranger = p.make<NamedNode>(obj(obj_signal), "b");
    // stranger shares b's name but is another node: the list keeps b, c and the table keeps only b
    // under "B".
    EXPECT_EQ(owner.sub_signals(stranger), 1);
    EXPECT_EQ(items(owner.gen_signals()), (std::vector<Basic *>{b, c}));
    EXPECT_EQ(items(owner.lookup("B")), std::vector<Basic *>{b});
    EXPECT_EQ(reports.take(), "");

    // A null item was never added: it is refused rather than asked for a name.
    EXPECT_EQ(owner.sub_signals(nullptr), 0);
    EXPECT_EQ(owner.sub_ports(nullptr), 0);
    EXPECT_EQ(owner.sub_sequ_stmts(nullptr), 0);
    EXPECT_EQ(owner.sub_comments(nullptr), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as a signal.") + relation("Illegal as a port.") +
                                  relation("Illegal as seqeutial statement.") +
                                  relation("Illegal as VHDL comment."));
    EXPECT_EQ(items(owner.gen_signals()), (std::vector<Basic *>{b, c}));
}

TEST(ListMixins, GenAnswersACopyIndependentOfTheList) {
    Pool p;
    SymbolRegion owner("ent");
    Basic *x = p.make<NamedNode>(obj(obj_constant), "x");
    Basic *y = p.make<NamedNode>(obj(obj_constant), "y");
    owner.add_generics(x);
    owner.add_generics(y);

    // gen answers a separate list: the copy starts as x, y; append gives x, y, x; remove_front
    // gives y, x; prepend gives null, y, x.
    SLList<Basic *> copy = owner.gen_generics();
    copy.append(x);
    copy.remove_front();
    copy.prepend(nullptr);
    // None of the changes to the copy reach the owner's list.
    EXPECT_EQ(items(owner.gen_generics()), (std::vector<Basic *>{x, y}));

    owner.sub_generics(x);
    // Changing the owner's list leaves the copy at its three entries.
    EXPECT_EQ(copy.length(), 3);
}

TEST(ListMixins, StatementsWithAnEmptyNameAreListedButNotRegistered) {
    Pool p;
    Reports reports;
    SymbolRegion arch("rtl");
    // A null name and an empty name are both tried, so neither kind may be registered.
    Basic *anonymous = p.make<NamedNode>(stmtNode(stmt_process), nullptr);
    Basic *emptyName = p.make<NamedNode>(stmtNode(stmt_process), "");
    Basic *labelled = p.make<NamedNode>(stmtNode(stmt_process), "clocked");
    for (Basic *s : {anonymous, emptyName, labelled})
        EXPECT_EQ(arch.add_conc_stmts(s), 1);
    EXPECT_EQ(arch.gen_conc_stmts().length(), 3);
    // Items without a name still get the owner as their scope.
    EXPECT_EQ(anonymous->get_scope(), &arch);
    EXPECT_EQ(emptyName->get_scope(), &arch);
    // Only "clocked" is registered, so the table grows by exactly one.
    EXPECT_EQ(arch.gen_symbols().length(), 513);
    EXPECT_EQ(items(arch.lookup("CLOCKED")), std::vector<Basic *>{labelled});
    EXPECT_EQ(arch.sub_conc_stmts(anonymous), 1);
    // Sub of an unregistered statement has no registration to cancel, so the length stays the
    // same.
    EXPECT_EQ(arch.gen_symbols().length(), 513);
    EXPECT_EQ(reports.take(), "");
}
