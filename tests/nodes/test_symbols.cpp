// Symbol tables of declarative regions and the design-unit mix-in: keys that
// ignore letter case except in character literals, homographs newest first,
// cancellation of one entry, and the bucket dump of gen_symbols.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ir/maps.h"
#include "ir/sllist_iterator.h"
#include "nodes/search.h"
#include "test_nodes_support.h"

namespace {

struct Region : Probe, _symbols, _constants {
    explicit Region(const char *name) : Basic(40, 1), _name(name), Probe(stmtNode(stmt_process)) {}
};

struct Unit : Probe, _context {
    Unit(object_type t, const char *name) : Basic(41, 1), _name(name), Probe(obj(t)) {}
};

std::vector<Basic *> itemsOf(const SLList<Basic *> &list) { return {list.begin(), list.end()}; }

// A subprogram declared implicitly: its line is negative.
struct ImplicitNode : Probe, _name {
    explicit ImplicitNode(const char *name)
        : Basic(7, -1), Probe(subNode(sub_function)), _name(name) {}
};

// The implicit subprograms among what a shallow search of the region finds.
std::vector<Basic *> implicitFound(Basic *region, const char *name) {
    std::vector<Basic *> found;
    for (Basic *node : region->search(name, 0))
        if (node->get_line_number() < 0 && node->isRight(obj_subprogram))
            found.push_back(node);
    return found;
}

}  // namespace

TEST(Symbols, KeysAreUpperCasedExceptCharacterLiterals) {
    struct Row {
        const char *name;
        const char *key;
    };
    const Row rows[] = {
        {"count", "COUNT"},
        {"Std_Logic_1164", "STD_LOGIC_1164"},
        {"COUNT", "COUNT"},
        {"'a'", "'a'"},
        {"'A'", "'A'"},
        {"a'b", "A'B"},
        {"\xe9t\xe9", "\xe9T\xe9"},  // Latin-1 letters keep their case
        {"", ""},
        {nullptr, ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(symbolKey(r.name), r.key) << (r.name ? r.name : "(null)");
}

TEST(Symbols, NamesAreFoundInAnyLetterCase) {
    Pool p;
    Region region("p");
    Basic *n = p.make<NamedNode>(obj(obj_signal), "count");
    region.regist("count", n);
    for (const char *spelling : {"count", "COUNT", "Count", "cOuNt"})
        EXPECT_EQ(itemsOf(region.lookup(spelling)), std::vector<Basic *>{n}) << spelling;
    EXPECT_TRUE(region.lookup("counts").empty());
}

namespace {

// A region holding the signals alpha and beta.
struct AlphaBeta {
    Pool p;
    Region region{"p"};
    Basic *a = p.make<NamedNode>(obj(obj_signal), "alpha");
    Basic *b = p.make<NamedNode>(obj(obj_signal), "beta");
    AlphaBeta() {
        region.regist("alpha", a);
        region.regist("beta", b);
    }
};

}  // namespace

// A name handed over in a buffer the caller then rewrites must be looked up
// by what the buffer holds now, not by where it is.
TEST(Symbols, ALookupFollowsTheTextOfAReusedBuffer) {
    AlphaBeta names;
    Region &region = names.region;
    Basic *a = names.a, *b = names.b;
    char buffer[16];
    const struct {
        const char *text;
        std::vector<Basic *> found;
    } rows[] = {
        {"Alpha", {a}}, {"BETA", {b}}, {"alpha", {a}}, {"alphA", {a}}, {"alph", {}}, {"beta", {b}}, {"betas", {}},
    };
    for (const auto &r : rows) {
        std::snprintf(buffer, sizeof buffer, "%s", r.text);
        EXPECT_EQ(itemsOf(region.lookup(buffer)), r.found) << r.text;
        EXPECT_EQ(itemsOf(region.search(buffer, 0)), r.found) << r.text;
    }
}

// A key told to the searches (KnownSearchKey) holds for them while it lives,
// and no longer: once it is gone, a buffer that now holds another text is
// searched by that text.
TEST(Symbols, AKnownKeyHoldsOnlyWhileItLives) {
    AlphaBeta names;
    Region &region = names.region;
    Basic *a = names.a, *b = names.b;
    char buffer[16];
    const struct {
        const char *text;
        std::vector<Basic *> found;
    } rows[] = {{"Alpha", {a}}, {"Beta", {b}}, {"gamma", {}}, {"ALPHA", {a}}};
    for (const auto &r : rows) {
        std::snprintf(buffer, sizeof buffer, "%s", r.text);
        EXPECT_EQ(itemsOf(region.search(buffer, 0)), r.found) << r.text;
        const KnownSearchKey known(buffer, internedKey(buffer));
        EXPECT_EQ(itemsOf(region.search(buffer, 0)), r.found) << r.text << " with its key told";
    }
}

// A table answers its implicit subprograms of a name as its shallow search
// lists them, newest first, through registrations and cancellations made
// before it is first asked and after.
TEST(Symbols, ImplicitSubprogramsFollowTheTable) {
    Pool p;
    Region region("p");
    std::vector<Basic *> equal, less;
    for (int i = 0; i < 4; ++i) {
        equal.push_back(p.make<ImplicitNode>("\"=\""));
        less.push_back(p.make<ImplicitNode>("\"<\""));
    }
    Basic *explicitEqual = p.make<NamedNode>(subNode(sub_function), "\"=\"");
    enum Op { add, remove, ask };
    const struct {
        Op op;
        Basic *node;
        const char *name;
    } steps[] = {
        {add, equal[0], "\"=\""},  {add, less[0], "\"<\""},     {add, explicitEqual, "\"=\""},
        {add, equal[1], "\"=\""},  {remove, equal[0], "\"=\""}, {add, less[1], "\"<\""},
        {ask, nullptr, "\"=\""},   {ask, nullptr, "\"<\""},     {add, equal[2], "\"=\""},
        {add, equal[0], "\"=\""},  {remove, less[0], "\"<\""},  {remove, less[1], "\"<\""},
        {ask, nullptr, "\"=\""},   {ask, nullptr, "\"<\""},     {add, less[2], "\"<\""},
        {add, equal[3], "\"=\""},  {add, equal[2], "\"=\""},    {remove, equal[2], "\"=\""},
        {ask, nullptr, "\"=\""},   {ask, nullptr, "\"<\""},     {remove, explicitEqual, "\"=\""},
        {ask, nullptr, "\"=\""},
    };
    int at = 0;
    for (const auto &step : steps) {
        ++at;
        switch (step.op) {
        case add: region.regist(step.name, step.node); break;
        case remove: region.cancel(step.name, step.node); break;
        case ask:
            EXPECT_EQ(region.implicitSubprograms(step.name), implicitFound(&region, step.name))
                << "step " << at << " " << step.name;
            break;
        }
    }
    EXPECT_EQ(region.implicitSubprograms("\"=\"").size(), 4u);
}

// More names than any small table of recent keys holds, each asked for by
// its interned text, by an interned text in another case and by a copy, in
// turn and again: each finds its own declaration and its own key.
TEST(Symbols, ManyNamesAskedInTurnKeepTheirOwnKeys) {
    Pool p;
    Region region("p");
    struct Name {
        std::string text;
        Basic *node;
    };
    std::vector<Name> names;
    for (int i = 0; i < 1500; ++i) {
        std::string text = "net_" + std::to_string(i);
        names.push_back({text, p.make<NamedNode>(obj(obj_signal), intern(text))});
        region.regist(intern(text), names.back().node);
    }
    for (int round = 0; round < 2; ++round)
        for (const Name &n : names) {
            const std::string other = upcase(n.text);
            const std::string copy = n.text;
            for (const char *asked : {intern(n.text), intern(other), copy.c_str()}) {
                ASSERT_EQ(internedKey(asked), intern(other)) << asked;
                ASSERT_EQ(itemsOf(region.lookup(asked)), std::vector<Basic *>{n.node}) << asked;
            }
        }
}

TEST(Symbols, CharacterLiteralsKeepTheirCase) {
    Pool p;
    Region region("p");
    Basic *n = p.make<NamedNode>(typeNode(type_element), "'a'");
    Basic *m = p.make<NamedNode>(typeNode(type_element), "'A'");
    region.regist("'a'", n);
    region.regist("'A'", m);
    EXPECT_EQ(itemsOf(region.lookup("'a'")), std::vector<Basic *>{n});
    EXPECT_EQ(itemsOf(region.lookup("'A'")), std::vector<Basic *>{m});

    // The same holds for literals registered by a declaration list.
    Region owner("q");
    Basic *lower = p.make<NamedNode>(obj(obj_constant), "'x'");
    owner.add_constants(lower);
    EXPECT_EQ(itemsOf(owner.lookup("'x'")), std::vector<Basic *>{lower});
    EXPECT_TRUE(owner.lookup("'X'").empty());
}

TEST(Symbols, EmptyNamesAreNeverRegisteredOrCancelled) {
    Pool p;
    Reports reports;
    Region region("p");
    Basic *n = p.make<NamedNode>(obj(obj_signal), "");
    region.regist("", n);
    region.regist(nullptr, n);
    EXPECT_EQ(region.gen_symbols().length(), 512);
    EXPECT_TRUE(region.lookup("").empty());
    EXPECT_TRUE(region.lookup(nullptr).empty());

    region.regist("x", n);
    region.cancel("", n);
    region.cancel(nullptr, n);
    EXPECT_EQ(region.gen_symbols().length(), 513);
    EXPECT_EQ(reports.take(), "");
}

TEST(Symbols, HomographsNewestFirstAndCancelRemovesOneMatchingEntry) {
    Pool p;
    Region region("p");
    Basic *x = p.make<NamedNode>(subNode(sub_function), "f");
    Basic *y = p.make<NamedNode>(subNode(sub_function), "f");
    Basic *z = p.make<NamedNode>(subNode(sub_function), "f");
    region.regist("f", x);
    region.regist("F", y);
    EXPECT_EQ(itemsOf(region.lookup("F")), (std::vector<Basic *>{y, x}));

    // Never registered: nothing changes.
    region.cancel("f", z);
    EXPECT_EQ(itemsOf(region.lookup("F")), (std::vector<Basic *>{y, x}));
    // Registered under another name: nothing changes either.
    region.cancel("g", x);
    EXPECT_EQ(itemsOf(region.lookup("F")), (std::vector<Basic *>{y, x}));

    region.cancel("F", x);
    EXPECT_EQ(itemsOf(region.lookup("f")), std::vector<Basic *>{y});

    // The same pair twice gives two entries; one cancel takes one.
    region.regist("f", y);
    EXPECT_EQ(itemsOf(region.lookup("f")), (std::vector<Basic *>{y, y}));
    region.cancel("f", y);
    EXPECT_EQ(itemsOf(region.lookup("f")), std::vector<Basic *>{y});
}

// gen_symbols: for each bucket in order one null, then that bucket's nodes.
TEST(Symbols, GenSymbolsListsEveryBucketBehindANull) {
    Pool p;
    Region region("p");
    SLList<Basic *> empty = region.gen_symbols();
    EXPECT_EQ(empty.length(), 512);
    for (Basic *b : empty)
        EXPECT_EQ(b, nullptr);

    const char *names[] = {"a", "B", "clk", "reset", "'0'", "data_bus", "q"};
    std::vector<std::pair<Basic *, int>> expected;  // node and its bucket
    for (const char *name : names) {
        Basic *n = p.make<NamedNode>(obj(obj_signal), name);
        region.regist(name, n);
        expected.push_back({n, stringHash(symbolKey(name))});
    }
    // Two entries in one bucket keep the table's order: newest first.
    Basic *again = p.make<NamedNode>(obj(obj_signal), "clk");
    region.regist("CLK", again);
    expected.push_back({again, stringHash("CLK")});

    SLList<Basic *> all = region.gen_symbols();
    EXPECT_EQ(all.length(), 512 + int(expected.size()));
    int bucket = -1;
    std::vector<Basic *> clkOrder;
    for (Basic *b : all) {
        if (!b) {
            ++bucket;
            continue;
        }
        bool found = false;
        for (const auto &e : expected)
            found = found || (e.first == b && e.second == bucket);
        EXPECT_TRUE(found) << "node in bucket " << bucket;
        if (b == again || b == expected[2].first)
            clkOrder.push_back(b);
    }
    EXPECT_EQ(bucket, 511);
    EXPECT_EQ(clkOrder, (std::vector<Basic *>{again, expected[2].first}));

    // The answer is a copy.
    all.clear();
    EXPECT_EQ(region.gen_symbols().length(), 512 + int(expected.size()));
}

TEST(Symbols, RegionWithATableIsANamedRegionWithUsesAndComments) {
    Reports reports;
    _symbols alone;
    EXPECT_EQ(alone.hasSymbols(), 1);
    EXPECT_EQ(alone.isRegion(), 1);
    EXPECT_EQ(alone.hasName() + alone.hasScope() + alone.hasUses() + alone.hasComments(), 4);
    EXPECT_STREQ(alone.get_name(), "");
    EXPECT_EQ(alone.hasContext(), 0);
    EXPECT_EQ(alone.get_id_number(), -1);
    EXPECT_EQ(reports.take(), "");
}

TEST(Symbols, DesignUnitAcceptsOnlyAContextClause) {
    Pool p;
    Reports reports;
    Unit entity(obj_entity, "counter");
    EXPECT_EQ(entity.hasContext(), 1);
    EXPECT_EQ(entity.hasSymbols(), 1);
    EXPECT_EQ(entity.get_context(), nullptr);
    EXPECT_STREQ(entity.get_name(), "counter");

    Basic *context = p.make<PlainNode>(obj(obj_context));
    Basic *other = p.make<PlainNode>(obj(obj_context));
    Basic *use = p.make<PlainNode>(obj(obj_use));
    EXPECT_EQ(entity.set_context(use), 0);
    EXPECT_EQ(entity.set_context(nullptr), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as context clause.") +
                                  relation("Illegal as context clause."));
    EXPECT_EQ(entity.get_context(), nullptr);

    EXPECT_EQ(entity.set_context(context), 1);
    EXPECT_EQ(entity.get_context(), context);
    EXPECT_EQ(entity.set_context(use), 0);
    EXPECT_EQ(entity.get_context(), context);
    EXPECT_EQ(entity.set_context(other), 1);
    EXPECT_EQ(entity.get_context(), other);
    EXPECT_EQ(reports.take(), relation("Illegal as context clause."));

    // A design unit is also a scope for the items of its lists.
    Region inner("p");
    EXPECT_EQ(inner.set_scope(&entity), 1);
    EXPECT_EQ(reports.take(), "");
}

// A table's bucket is the suite's string hash of the key, also for keys with
// Latin-1 bytes (negative as signed bytes) and keys long enough to wrap the
// 32-bit hash.
TEST(Symbols, BucketsFollowTheStringHashOfTheKey) {
    Pool p;
    Region region("p");
    const char *names[] = {
        "\xe9t\xe9",
        "\xff\xfe_x",
        "a_signal_name_long_enough_to_wrap_the_hash_0123456789_abcdefghijklmnop",
        "\xc0\xc1\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf\xd0\xd1\xd2\xd3_long",
        "q",
    };
    for (const char *name : names) {
        Basic *n = p.make<NamedNode>(obj(obj_signal), name);
        region.regist(name, n);
        int bucket = -1;
        int found = -2;
        for (Basic *b : region.gen_symbols()) {
            if (!b)
                ++bucket;
            else if (b == n)
                found = bucket;
        }
        EXPECT_EQ(found, stringHash(symbolKey(name))) << name;
    }
}

// Every registration and cancellation under a key gives the key a new change
// number, kept apart from the numbers of other keys however many keys there
// are; a key never changed answers 0.
TEST(Symbols, EveryKeyKeepsItsLastChange) {
    Pool p;
    Region region("p");
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i)
        names.push_back("epoch_name_" + std::to_string(i));
    std::vector<unsigned long> changes;
    std::vector<Basic *> nodes;
    for (const std::string &name : names) {
        Basic *n = p.make<NamedNode>(obj(obj_signal), name.c_str());
        nodes.push_back(n);
        region.regist(name.c_str(), n);
        changes.push_back(keyEpoch(internedKey(name.c_str())));
        ASSERT_NE(changes.back(), 0u) << name;
        if (changes.size() > 1) {
            ASSERT_GT(changes.back(), changes[changes.size() - 2]) << name;
        }
    }
    // After the table has grown, each key still answers its own number.
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(keyEpoch(internedKey(names[i].c_str())), changes[i]) << names[i];
    // Upper case names the same key; a cancellation moves that key only.
    region.cancel("EPOCH_NAME_7", nodes[7]);
    EXPECT_GT(keyEpoch(internedKey(names[7].c_str())), changes.back());
    EXPECT_EQ(keyEpoch(internedKey(names[8].c_str())), changes[8]);
    EXPECT_EQ(keyEpoch(internedKey("epoch_name_never_registered")), 0u);
    EXPECT_EQ(keyEpoch(nullptr), 0u);
}
