// Record tables: for every record kind (each object kind, and each operator,
// statement, subprogram, type and literal kind) a node with every field of
// its record filled is written, read back and written again; the two files
// must be the same bytes, and the node read back must answer every operation
// of the node interface as the node written did.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/sllist_iterator.h"
#include "ir/wendrel.h"
#include "test_nodes_support.h"
#include "vif/records.h"
#include "vif_units.h"

namespace {

using vifsample::readFile;

// A package of `unit` in library LIBA: the library clause node first, then
// the package, scoped by it.
Basic *packageInLiba(Design &unit, const char *name) {
    Basic *lib = unit.create_library(1, "liba");
    Basic *pk = unit.create_package(1, name);
    EXPECT_EQ(pk->set_scope(lib), 1) << name;
    return pk;
}

struct Kind {
    object_type type;
    int kind;  // operator, statement, subprogram, type or literal kind; else 0
};

std::string nameOf(const Kind &k) {
    const char *kindName = k.type == obj_operator    ? operatorKind[k.kind]
                           : k.type == obj_statement  ? stmtKind[k.kind]
                           : k.type == obj_subprogram ? subprogKind[k.kind]
                           : k.type == obj_type       ? typeKind[k.kind]
                           : k.type == obj_literal    ? literalKind[k.kind]
                                                      : nullptr;
    std::string name = objectType[k.type];
    if (kindName) {
        name += "_" + std::to_string(k.kind) + "_";
        for (const char *c = kindName; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : 'x';
    }
    return name;
}

void PrintTo(const Kind &k, std::ostream *os) { *os << nameOf(k); }

std::vector<Kind> everyRecordKind() {
    std::vector<Kind> kinds;
    for (int t = obj_alias; t <= obj_group; ++t) {
        const int last = t == obj_operator ? op_attribute : t == obj_statement ? stmt_waveform
                         : t == obj_subprogram ? sub_func_body : t == obj_type ? type_file
                         : t == obj_literal ? lit_null : 0;
        if (!last)
            kinds.push_back({object_type(t), 0});
        for (int k = 1; k <= last; ++k)
            kinds.push_back({object_type(t), k});
    }
    return kinds;
}

bool isUnitKind(object_type t) {
    return t == obj_entity || t == obj_arch_body || t == obj_package || t == obj_pack_body ||
           t == obj_configuration;
}

Basic *make(Design &d, Kind k, const char *name) {
    switch (k.type) {
    case obj_alias: return d.create_alias(2, name);
    case obj_arch_body: return d.create_arch_body(2, name);
    case obj_attribute: return d.create_attribute(2, name);
    case obj_attr_spec: return d.create_attr_spec(2);
    case obj_block_conf: return d.create_block_conf(2);
    case obj_comment: return d.create_comment(2, "--HOX text");
    case obj_component: return d.create_component(2, name);
    case obj_comp_conf: return d.create_comp_conf(2);
    case obj_configuration: return d.create_configuration(2, name);
    case obj_conf_spec: return d.create_conf_spec(2);
    case obj_constant: return d.create_constant(2, name, mode_in);
    case obj_context: return d.create_context(2);
    case obj_disc_spec: return d.create_disc_spec(2);
    case obj_entity: return d.create_entity(2, name);
    case obj_file: return d.create_file(2, name, mode_out);
    case obj_library: return d.create_library(2, "liba");
    case obj_literal: {
        static const char *const texts[] = {"", "12", "1.5E-3", "\"str\"", "O\"17\"", nullptr};
        return d.create_literal(-2, texts[k.kind]);
    }
    case obj_operator:
        return d.create_operator(2, operator_kind(k.kind),
                                 k.kind == op_attribute ? attr_high : attr_invalid);
    case obj_package: return d.create_package(2, name);
    case obj_pack_body: return d.create_pack_body(2, name);
    case obj_signal: return d.create_signal(2, name, mode_buffer, sig_register);
    case obj_statement:
        return d.create_statement(2, stmt_kind(k.kind), name, opt_guarded_transport);
    case obj_subprogram: return d.create_subprogram(2, subprog_kind(k.kind), name);
    case obj_type: return d.create_type(2, type_kind(k.kind), name);
    case obj_use: return d.create_use(2);
    case obj_variable: return d.create_variable(2, name, mode_inout);
    case obj_group_temp: return d.create_group_templ(2, name, "signal <>");
    case obj_group: return d.create_group(2, name);
    default: return nullptr;
    }
}

// The offset of the save time in a unit file's header.
std::size_t stampOffset(const std::string &bytes) {
    std::size_t at = 72;
    for (int s = 0; s < 4; ++s)
        at = bytes[at] == '"' ? bytes.find('\0', at) + 1 : at + 1;
    return at + 4;
}

std::string withoutStamp(std::string bytes) {
    const std::size_t at = stampOffset(bytes);
    if (at + 4 <= bytes.size())
        bytes.replace(at, 4, 4, '\0');
    return bytes;
}

class RecordKind : public ::testing::TestWithParam<Kind> {
protected:
    static void SetUpTestSuite() { hox_ = vifsample::makeHoxTree(); }
    static std::string hox_;
};
std::string RecordKind::hox_;

}  // namespace

// The node under test gets every field of its record filled from a pool of
// nodes of every kind (and, for the links that must lead into other units,
// an entity and a package of library LIBA); a field no node of the pool fits
// would show that the record names an operation its class does not have.
TEST_P(RecordKind, WriteReadWriteGivesTheSameBytesAndTheSameNode) {
    const Kind k = GetParam();
    Reports reports;
    gLib libraries;
    Lib *liba = libraries.open("liba");

    // Other units: an entity and a package in LIBA, in memory.
    Design *ent = new Design;
    Basic *entLib = ent->create_library(1, "liba");
    Basic *entity = ent->create_entity(1, "ent");
    ASSERT_EQ(entity->set_scope(entLib), 1);
    liba->add_designs(ent);
    Design *other = new Design;
    Basic *package = packageInLiba(*other, "pk");
    liba->add_designs(other);

    // The unit: its top node (the node under test when that is a unit kind),
    // the node under test, and the pool.
    Design *unit = new Design;
    Basic *library = unit->create_library(1, "liba");
    Basic *node = nullptr;
    Basic *top = nullptr;
    if (isUnitKind(k.type)) {
        node = top = make(*unit, k, "u");
        if (k.type == obj_arch_body)
            unit->set_pname("ent");
    } else {
        top = unit->create_package(1, "host");
        node = make(*unit, k, "n");
    }
    ASSERT_NE(node, nullptr) << reports.take();
    node->set_flag(reinterpret_cast<void *>(std::intptr_t(-77)));
    std::vector<Basic *> pool = {top, library};
    for (const Kind &p : everyRecordKind())
        if (!isUnitKind(p.type))
            pool.push_back(make(*unit, p, "p"));
    pool.push_back(entity);
    pool.push_back(package);

    const vif::Record *record = vif::relationRecord(object_type(node->get_object_type()), node);
    ASSERT_NE(record, nullptr);
    for (const vif::Field &field : *record) {
        if (!vif::fieldApplies(field, node))
            continue;
        int filled = 0;
        for (Basic *candidate : pool) {
            if (candidate == node || !candidate)
                continue;
            if ((node->*field.put)(candidate))
                ++filled;
            errCtl.count = 0;  // refusals are expected here; stay below the error limit
            if (filled == (field.shape == vif::Field::list ? 2 : 1))
                break;
        }
        EXPECT_GT(filled, 0) << "no node fits the field " << field.name;
        // The writer walks a list in place: the node must show the very list
        // its gen_ operation copies.
        if (field.shape == vif::Field::list) {
            const SLList<Basic *> *view = (node->*field.view)();
            ASSERT_NE(view, nullptr) << "no view of the list " << field.name;
            const SLList<Basic *> copy = (node->*field.gen)();
            EXPECT_EQ(std::vector<Basic *>(view->begin(), view->end()),
                      std::vector<Basic *>(copy.begin(), copy.end()))
                << field.name;
            EXPECT_EQ(view->length(), filled) << field.name;
            // The writer's plain view function shows that same list.
            EXPECT_EQ(field.readView(node), view) << field.name;
        } else {
            // The writer's plain read function answers the field's getter.
            EXPECT_EQ(field.read(node), (node->*field.get)()) << field.name;
        }
    }
    reports.take();  // the refusals of the pool walk

    unit->set_path(intern(hox_ + "/liba/" + nameOf(k) + ".if"));
    ASSERT_NE(unit->save(0), nullptr) << reports.take();
    const std::string first = readFile(unit->get_path());

    Design *again = new Design;
    again->set_path(unit->get_path());
    ASSERT_EQ(again->load(0), again) << reports.take();
    EXPECT_EQ(reports.take(), "");
    ASSERT_NE(again->save(0), nullptr) << reports.take();
    EXPECT_EQ(withoutStamp(readFile(unit->get_path())), withoutStamp(first));

    vifsample::Dumper written, read;
    written.addUnit("unit", unit);
    read.addUnit("unit", again);
    for (vifsample::Dumper *d : {&written, &read}) {
        d->addUnit("ent", ent);
        d->addUnit("pk", other);
    }
    EXPECT_EQ(read.dump(), written.dump());
    EXPECT_EQ(reports.take(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, RecordKind, ::testing::ValuesIn(everyRecordKind()),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             return nameOf(info.param);
                         });

namespace {

// The bytes of a link record's four names, as a unit file holds them.
std::string linkNames(const char *library, const char *primary, const char *secondary,
                      const char *name) {
    std::string bytes;
    for (const char *s : {library, primary, secondary, name}) {
        bytes += '"';
        bytes += s;
        bytes += '\0';
    }
    return bytes;
}

}  // namespace

// Link records into several units in one save name each node's own unit,
// and a later save names a unit as it is then: here an architecture whose
// entity changed between the two saves.
TEST(LinkRecords, NameEachUnitAsItIsAtTheSave) {
    Reports reports;
    const std::string hox = vifsample::makeHoxTree();
    gLib libraries;
    Lib *liba = libraries.open("liba");
    ASSERT_NE(liba, nullptr);

    auto entityUnit = [&](const char *name) {
        Design *d = new Design;
        Basic *lib = d->create_library(1, "liba");
        Basic *entity = d->create_entity(1, name);
        entity->set_scope(lib);
        liba->add_designs(d);
        return entity;
    };
    Basic *ent1 = entityUnit("ent1");
    Basic *ent2 = entityUnit("ent2");

    Design *archUnit = new Design;
    Basic *archLib = archUnit->create_library(1, "liba");
    Basic *arch = archUnit->create_arch_body(1, "rtl");
    archUnit->set_pname("ent1");
    ASSERT_EQ(arch->set_scope(archLib), 1);
    ASSERT_EQ(arch->set_entity(ent1), 1);
    Basic *s1 = archUnit->create_signal(2, "s1", mode_in, sig_null);
    Basic *s2 = archUnit->create_signal(3, "s2", mode_in, sig_null);
    ASSERT_EQ(arch->add_signals(s1), 1);
    ASSERT_EQ(arch->add_signals(s2), 1);
    liba->add_designs(archUnit);

    Design *pkUnit = new Design;
    Basic *pk = packageInLiba(*pkUnit, "pk");
    Basic *c = pkUnit->create_constant(2, "c", mode_in);
    ASSERT_EQ(pk->add_constants(c), 1);
    liba->add_designs(pkUnit);

    // Aliases of s1, c, s2 in turn: the unit linked into changes twice.
    Design *host = new Design;
    Basic *hostPk = packageInLiba(*host, "host");
    for (Basic *target : {s1, c, s2}) {
        Basic *alias = host->create_alias(2, "al");
        ASSERT_EQ(alias->set_aliased_object(target), 1);
        ASSERT_EQ(hostPk->add_aliases(alias), 1);
    }
    host->set_path(intern(hox + "/liba/host.if"));
    ASSERT_NE(host->save(0), nullptr) << reports.take();
    std::string bytes = readFile(host->get_path());
    EXPECT_NE(bytes.find(linkNames("liba", "ent1", "rtl", "s1")), std::string::npos);
    EXPECT_NE(bytes.find(linkNames("liba", "pk", "", "c")), std::string::npos);
    EXPECT_NE(bytes.find(linkNames("liba", "ent1", "rtl", "s2")), std::string::npos);

    ASSERT_EQ(arch->set_entity(ent2), 1);
    ASSERT_NE(host->save(0), nullptr) << reports.take();
    bytes = readFile(host->get_path());
    EXPECT_NE(bytes.find(linkNames("liba", "ent2", "rtl", "s1")), std::string::npos);
    EXPECT_NE(bytes.find(linkNames("liba", "ent2", "rtl", "s2")), std::string::npos);
    EXPECT_EQ(bytes.find("ent1"), std::string::npos);
    EXPECT_EQ(reports.take(), "");
}

// New links into more units than a save keeps the names of at once, first
// to one node of each unit and then to another in the same order: every
// link record names its own node's unit, also a unit whose names had to
// make room for others and are found again.
TEST(LinkRecords, NameTheirUnitAmongManyUnits) {
    Reports reports;
    const std::string hox = vifsample::makeHoxTree();
    gLib libraries;
    Lib *liba = libraries.open("liba");
    ASSERT_NE(liba, nullptr);

    constexpr int kUnits = 20;
    std::vector<std::pair<Basic *, Basic *>> constants;  // a and b of each package
    for (int i = 0; i < kUnits; ++i) {
        Design *d = new Design;
        Basic *pk = packageInLiba(*d, intern("pk" + std::to_string(i)));
        Basic *a = d->create_constant(2, "a", mode_in);
        Basic *b = d->create_constant(3, "b", mode_in);
        ASSERT_EQ(pk->add_constants(a), 1);
        ASSERT_EQ(pk->add_constants(b), 1);
        liba->add_designs(d);
        constants.emplace_back(a, b);
    }

    Design *host = new Design;
    Basic *hostPk = packageInLiba(*host, "host");
    auto aliasOf = [&](Basic *target) {
        Basic *alias = host->create_alias(2, "al");
        ASSERT_EQ(alias->set_aliased_object(target), 1);
        ASSERT_EQ(hostPk->add_aliases(alias), 1);
    };
    for (const auto &ab : constants)
        aliasOf(ab.first);
    for (const auto &ab : constants)
        aliasOf(ab.second);
    host->set_path(intern(hox + "/liba/host.if"));
    ASSERT_NE(host->save(0), nullptr) << reports.take();
    const std::string bytes = readFile(host->get_path());
    for (int i = 0; i < kUnits; ++i) {
        const std::string pk = "pk" + std::to_string(i);
        for (const char *constant : {"a", "b"})
            EXPECT_NE(bytes.find(linkNames("liba", pk.c_str(), "", constant)), std::string::npos)
                << pk << "." << constant;
    }
    EXPECT_EQ(reports.take(), "");
}
