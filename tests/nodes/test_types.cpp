// Type node classes made by Design::create_type: the class and operations of
// every type kind, the refused kinds, and the own lists of enumeration,
// physical and record types with their registrations and the record search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/fennick.h"
#include "nodes/types.h"
#include "nodes/units.h"
#include "test_exprs_support.h"

namespace {

struct TypeRow {
    type_kind kind;
    ClassTest is;
    const char *cls;
    Ops ops;
};

const std::vector<TypeRow> &typeRows() {
    static const std::vector<TypeRow> rows = {
        {type_subtype, isA<subtype>, "subtype", opsOf({"Type", "_res_func", "_type", "_ranges"})},
        {type_enum, isA<enum_type>, "enum_type", opsOf({"Type", "+elements"})},
        {type_element, isA<element_type>, "element_type", opsOf({"Type"})},
        {type_integer, isA<integer_type>, "integer_type", opsOf({"Type", "_range"})},
        {type_float, isA<float_type>, "float_type", opsOf({"Type", "_range"})},
        {type_physical, isA<physical_type>, "physical_type", opsOf({"Type", "_range", "+units"})},
        {type_unit, isA<unit_type>, "unit_type", opsOf({"Type", "_literal", "_base_unit"})},
        {type_incomplete, isA<incomplete_type>, "incomplete_type", opsOf({"Type"})},
        {type_array, isA<array_type>, "array_type",
         opsOf({"Type", "_indexs", "_res_func", "_type", "_ranges"})},
        {type_record, isA<record_type>, "record_type",
         opsOf({"Type", "region", "+fields", "@search"})},
        {type_field, isA<field_type>, "field_type", opsOf({"Type", "_res_func", "_type", "_ranges"})},
        {type_access, isA<access_type>, "access_type", opsOf({"Type", "_type", "_ranges"})},
        {type_file, isA<file_type>, "file_type", opsOf({"Type", "_type"})},
    };
    return rows;
}

}  // namespace

// Each kind makes its own class, numbered by its position in the node table,
// holding exactly the links and lists of its composition.
TEST(TypeFactory, EveryKindMakesItsClass) {
    Reports reports;
    Design unit;
    int id = 0;
    for (const TypeRow &row : typeRows()) {
        Basic *node = unit.create_type(100 + row.kind, row.kind, row.cls);
        ASSERT_NE(node, nullptr) << row.cls;
        for (const TypeRow &other : typeRows())
            EXPECT_EQ(other.is(node), other.kind == row.kind) << row.cls << " is not " << other.cls;
        EXPECT_EQ(node->get_id_number(), id) << row.cls;
        EXPECT_EQ(unit.data(id), node) << row.cls;
        EXPECT_EQ(node->get_line_number(), 100 + row.kind) << row.cls;
        EXPECT_EQ(node->get_object_type(), obj_type) << row.cls;
        EXPECT_EQ(node->get_type_kind(), row.kind) << row.cls;
        EXPECT_EQ(node->get_name(), row.cls) << row.cls << " keeps the very name text";
        EXPECT_EQ(node->isRight(row.kind), 1) << row.cls;
        expectFresh(*node, row.ops, reports, row.cls);
        expectComposition(*node, row.ops, kPendingPasses, reports, row.cls);
        ++id;
    }
    EXPECT_EQ(unit.get_count(), 13);
}

// A kind outside 1 to 13 is refused as an error, and no id is used up.
TEST(TypeFactory, UnknownKindIsRefused) {
    Reports reports;
    Design unit;
    unit.create_type(1, type_integer, "int");
    for (int kind : {0, 14, -1, 255}) {
        EXPECT_EQ(unit.create_type(2, type_kind(kind), "t"), nullptr) << kind;
        EXPECT_EQ(reports.take(), errorLine("Unknown type kind.")) << kind;
        EXPECT_EQ(unit.get_count(), 1) << kind;
    }
    Basic *next = unit.create_type(3, type_file, "f");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->get_id_number(), 1);
}

// A null name reaches the node as the empty name.
TEST(TypeFactory, NullNameIsTheEmptyName) {
    Reports reports;
    Design unit;
    Basic *node = unit.create_type(1, type_subtype, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(node->get_name(), "");
    EXPECT_EQ(reports.take(), "");
}

namespace {

using Add = int (Basic::*)(Basic *);
using Gen = SLList<Basic *> (Basic::*)();

struct OwnListRow {
    const char *list;
    type_kind owner;
    Add add;
    Gen gen;
    Add sub;
    type_kind item;
    std::vector<type_kind> refused;
    const char *message;
    bool registers;  // in the symbol table of the type's scope
};

const std::vector<OwnListRow> &ownListRows() {
    static const std::vector<OwnListRow> rows = {
        {"elements", type_enum, &Basic::add_elements, &Basic::gen_elements, &Basic::sub_elements,
         type_element, {type_integer, type_unit, type_enum}, "Illegal as element.", true},
        {"units", type_physical, &Basic::add_units, &Basic::gen_units, &Basic::sub_units,
         type_unit, {type_element, type_physical}, "Illegal as element of physical type.", true},
        {"fields", type_record, &Basic::add_fields, &Basic::gen_fields, &Basic::sub_fields,
         type_field, {type_subtype, type_record}, "Illegal as element of record type.", false},
    };
    return rows;
}

}  // namespace

// The three own lists take only their item kind, make the type the item's
// scope, and (elements and units) register the item in the package that
// declares the type: a character literal under its text as written, an
// identifier upper-cased.
TEST(TypeOwnLists, AddRegistersInTheDeclaringRegion) {
    for (const OwnListRow &row : ownListRows()) {
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Basic *pkg = unit.create_package(1, "pkg");
        Basic *type = unit.create_type(2, row.owner, "T");
        ASSERT_EQ(pkg->add_types(type), 1);
        Basic *quoted = unit.create_type(3, row.item, "'a'");
        Basic *ident = unit.create_type(4, row.item, "Red");

        EXPECT_EQ((type->*row.add)(quoted), 1);
        EXPECT_EQ((type->*row.add)(ident), 1);
        EXPECT_EQ(reports.take(), "");
        EXPECT_EQ(items((type->*row.gen)()), (std::vector<Basic *>{quoted, ident}));
        EXPECT_EQ(quoted->get_scope(), type);
        EXPECT_EQ(ident->get_scope(), type);

        const int expected = row.registers ? 1 : 0;
        EXPECT_EQ(lookupIn(pkg, "'a'").length(), expected);
        EXPECT_EQ(lookupIn(pkg, "'A'").length(), 0);
        EXPECT_EQ(lookupIn(pkg, "red").length(), expected);
        EXPECT_EQ(lookupIn(pkg, "RED").length(), expected);
        if (row.registers) {
            EXPECT_EQ(lookupIn(pkg, "Red").front(), ident);
        }
        EXPECT_EQ(lookupIn(pkg, "T").front(), type);
    }
}

TEST(TypeOwnLists, WrongKindsAndNullAreRefused) {
    for (const OwnListRow &row : ownListRows()) {
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Basic *pkg = unit.create_package(1, "pkg");
        Basic *type = unit.create_type(2, row.owner, "T");
        pkg->add_types(type);
        Basic *good = unit.create_type(3, row.item, "good");
        ASSERT_EQ((type->*row.add)(good), 1);

        std::vector<Basic *> refused = {nullptr};
        for (type_kind k : row.refused)
            refused.push_back(unit.create_type(5, k, "bad"));
        refused.push_back(unit.create_constant(6, "bad", mode_null));
        for (Basic *node : refused) {
            EXPECT_EQ((type->*row.add)(node), 0);
            EXPECT_EQ(reports.take(), relation(row.message));
            if (node && node->hasScope()) {
                EXPECT_EQ(node->get_scope(), nullptr);
            }
        }
        EXPECT_EQ(items((type->*row.gen)()), (std::vector<Basic *>{good}));
        EXPECT_EQ(lookupIn(pkg, "bad").length(), 0);
    }
}

// An item added twice is listed and registered twice; one sub takes every
// occurrence off the list but only one registration out of the table.
TEST(TypeOwnLists, SubRemovesEveryOccurrenceAndOneRegistration) {
    for (const OwnListRow &row : ownListRows()) {
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Basic *pkg = unit.create_package(1, "pkg");
        Basic *type = unit.create_type(2, row.owner, "T");
        pkg->add_types(type);
        Basic *a = unit.create_type(3, row.item, "A");
        Basic *b = unit.create_type(4, row.item, "B");
        Basic *stranger = unit.create_type(5, row.item, "C");
        (type->*row.add)(a);
        (type->*row.add)(b);
        (type->*row.add)(a);
        EXPECT_EQ(items((type->*row.gen)()), (std::vector<Basic *>{a, b, a}));
        EXPECT_EQ(lookupIn(pkg, "a").length(), row.registers ? 2 : 0);

        EXPECT_EQ((type->*row.sub)(a), 1);
        EXPECT_EQ(items((type->*row.gen)()), (std::vector<Basic *>{b}));
        EXPECT_EQ(lookupIn(pkg, "a").length(), row.registers ? 1 : 0);
        EXPECT_EQ(a->get_scope(), type) << "a removed item keeps its scope";

        EXPECT_EQ((type->*row.sub)(stranger), 1);
        EXPECT_EQ((type->*row.sub)(nullptr), 1);
        EXPECT_EQ(items((type->*row.gen)()), (std::vector<Basic *>{b}));

        SLList<Basic *> copy = (type->*row.gen)();
        copy.append(a);
        copy.remove_front();
        EXPECT_EQ(items((type->*row.gen)()), (std::vector<Basic *>{b}));
        EXPECT_EQ(reports.take(), "");
    }
}

// A type without a scope yet has no region to register in: its items are
// still listed and scoped.
TEST(TypeOwnLists, TypeWithoutScopeListsWithoutRegistering) {
    Reports reports;
    Design unit;
    Basic *type = unit.create_type(1, type_enum, "T");
    Basic *lit = unit.create_type(2, type_element, "X");
    EXPECT_EQ(type->add_elements(lit), 1);
    EXPECT_EQ(lit->get_scope(), type);
    EXPECT_EQ(type->sub_elements(lit), 1);
    EXPECT_TRUE(type->gen_elements().empty());
    EXPECT_EQ(reports.take(), "");
}

// The record's own search finds its fields by name in any letter case (a
// character literal only as written upper-case), in list order, and a deep
// search goes on in the scope.
TEST(RecordSearch, FindsFieldsThenAsksTheScopeWhenDeep) {
    Reports reports;
    Design unit;
    Basic *marker = unit.create_type(1, type_incomplete, "outer");
    SearchingRegion scope(marker);
    Basic *rec = unit.create_type(2, type_record, "R");
    ASSERT_EQ(rec->set_scope(&scope), 1);
    Basic *first = unit.create_type(3, type_field, "Count");
    Basic *other = unit.create_type(4, type_field, "width");
    Basic *second = unit.create_type(5, type_field, "COUNT");
    Basic *quoted = unit.create_type(6, type_field, "'X'");
    for (Basic *f : {first, other, second, quoted})
        ASSERT_EQ(rec->add_fields(f), 1);

    EXPECT_EQ(items(rec->search("count", 0)), (std::vector<Basic *>{first, second}));
    EXPECT_EQ(scope.asked, -1) << "a shallow search stays in the record";
    EXPECT_EQ(items(rec->search("'X'", 0)), (std::vector<Basic *>{quoted}));
    EXPECT_TRUE(rec->search("'x'", 0).empty());
    EXPECT_TRUE(rec->search("missing", 0).empty());

    EXPECT_EQ(items(rec->search("Width", 2)), (std::vector<Basic *>{other, marker}));
    EXPECT_EQ(scope.asked, 2) << "deep is passed on unchanged";

    scope.asked = -1;
    EXPECT_TRUE(rec->search("", 1).empty());
    EXPECT_TRUE(rec->search(nullptr, 1).empty());
    EXPECT_EQ(scope.asked, -1);

    Basic *alone = unit.create_type(7, type_record, "Alone");
    alone->add_fields(unit.create_type(8, type_field, "f"));
    EXPECT_EQ(alone->search("F", 1).length(), 1);
    EXPECT_EQ(reports.take(), "");
}

// Any type but a record has no search of its own.
TEST(RecordSearch, OtherTypesKeepTheDefault) {
    Reports reports;
    Design unit;
    Basic *node = unit.create_type(1, type_enum, "E");
    EXPECT_TRUE(node->search("E", 1).empty());
    EXPECT_EQ(reports.take(), kNonexisting);
}

// Records whose scopes form a cycle answer each field once and end.
TEST(RecordSearch, ScopeCycleEnds) {
    Reports reports;
    Design unit;
    Basic *a = unit.create_type(1, type_record, "A");
    Basic *b = unit.create_type(2, type_record, "B");
    Basic *fa = unit.create_type(3, type_field, "x");
    Basic *fb = unit.create_type(4, type_field, "X");
    a->add_fields(fa);
    b->add_fields(fb);
    ASSERT_EQ(a->set_scope(b), 1);
    ASSERT_EQ(b->set_scope(a), 1);
    EXPECT_EQ(items(a->search("x", 1)), (std::vector<Basic *>{fa, fb}));
    EXPECT_EQ(items(b->search("x", 1)), (std::vector<Basic *>{fb, fa}));
    EXPECT_EQ(reports.take(), "");
}
