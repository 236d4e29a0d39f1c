// The form rules of array aggregates: positional, named and others
// associations, the single-element rule and the association count, on
// aggregates built by hand. None of them reports anything.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "eval_standard.h"
#include "ir/globals.h"
#include "rules/dorvik.h"
#include "rules/quenby.h"

using namespace evaltest;

namespace {

// Every question of these tests stays silent.
class AggregateForms : public SilentTest {
protected:
    // Each helper reads from the fixture: `chr` returns the STANDARD character literal, `at`
    // builds a named association with one integer choice, and `others` builds an association with
    // no choices at all, which `isOthersChoice` answers 1 for.
    Basic *chr(char c) { return s.chr(c); }
    Basic *at(long long index, char c) { return b.choice({b.intLit(index)}, chr(c)); }
    Basic *others(char c) { return b.choice({}, chr(c)); }
    // Every aggregate here is typed STRING, so the rows differ only in the shape of their
    // associations.
    Basic *aggregate(std::initializer_list<Basic *> elements) { return b.aggregate(s.string, elements); }

    Builder b;
    const Standard &s = standard();
};

}  // namespace

// Each row's label spells its aggregate in source form. `correctOthers` is 0 when others is not
// last or appears twice, and `singleElement` is 0 only for the lone positional ('a'). The size
// counts positional elements and named choices but not others: (1 | 2 | 3 => 'a', 4 to 5 => 'b')
// gives 3 + 1 = 4, and (1 => 'a', others => 'b') gives 1.
TEST_F(AggregateForms, FormTable) {
    struct Row {
        const char *what;
        Basic *aggregate;
        int correctOthers, singleElement, named, positional, namedPositional, size;
    } const rows[] = {
        {"(others => '0')", aggregate({others('0')}), 1, 1, 1, 1, 1, 0},
        {"(1 => 'a', others => 'b')", aggregate({at(1, 'a'), others('b')}), 1, 1, 1, 0, 1, 1},
        {"(others => 'b', 1 => 'a')", aggregate({others('b'), at(1, 'a')}), 0, 1, 0, 0, 0, 1},
        {"('a', 'b', 3 => 'c')", aggregate({chr('a'), chr('b'), at(3, 'c')}), 1, 1, 0, 0, 1, 3},
        {"('a', 'b', others => 'c')", aggregate({chr('a'), chr('b'), others('c')}), 1, 1, 0, 1, 1, 2},
        {"('a', others => 'c', 'd')", aggregate({chr('a'), others('c'), chr('d')}), 0, 1, 0, 0, 0, 2},
        {"('a', 2 => 'b', 'c')", aggregate({chr('a'), at(2, 'b'), chr('c')}), 1, 1, 0, 0, 0, 3},
        {"('a', 'b')", aggregate({chr('a'), chr('b')}), 1, 1, 0, 1, 1, 2},
        {"('a'), single positional", aggregate({chr('a')}), 1, 0, 0, 1, 1, 1},
        {"(1 => 'a')", aggregate({at(1, 'a')}), 1, 1, 1, 0, 1, 1},
        {"(1 | 2 | 3 => 'a', 4 to 5 => 'b')",
         aggregate({b.choice({b.intLit(1), b.intLit(2), b.intLit(3)}, chr('a')),
                    b.choice({b.rangeNode(nullptr, b.to(4, 5))}, chr('b'))}),
         1, 1, 1, 0, 1, 4},
        {"(others => 'a', others => 'b')", aggregate({others('a'), others('b')}), 0, 1, 0, 0, 0, 0},
        {"(1 => 'a', others => 'b', others => 'c')", aggregate({at(1, 'a'), others('b'), others('c')}),
         0, 1, 0, 0, 0, 1},
        {"empty aggregate", aggregate({}), 1, 1, 1, 1, 1, 0},
    };
    // All six rules are asked of every row, so a row fixes the whole form profile of one
    // aggregate.
    for (const Row &r : rows) {
        EXPECT_EQ(isCorrectOthers(r.aggregate), r.correctOthers) << r.what;
        EXPECT_EQ(isCorrectNamedSingleElement(r.aggregate), r.singleElement) << r.what;
        EXPECT_EQ(isNamedAssociation(r.aggregate), r.named) << r.what;
        EXPECT_EQ(isPositionalAssociation(r.aggregate), r.positional) << r.what;
        EXPECT_EQ(isNamedPositionalAssociation(r.aggregate), r.namedPositional) << r.what;
        EXPECT_EQ(aggregatesize(r.aggregate), r.size) << r.what;
    }
}

// The same others node twice is two others associations, the first not last.
TEST_F(AggregateForms, RepeatedOthersNodeCountsTwice) {
    // Reusing one node checks that the rules count association entries, not distinct nodes.
    Basic *o = others('x');
    Basic *twice = aggregate({o, o});
    EXPECT_EQ(isCorrectOthers(twice), 0);
    EXPECT_EQ(isNamedAssociation(twice), 0);
    EXPECT_EQ(isPositionalAssociation(twice), 0);
}

// Only a bare association without choices is an others choice; an aggregate holding one, a range
// node without constraint, a type and null all answer 0.
TEST_F(AggregateForms, OthersChoice) {
    EXPECT_EQ(isOthersChoice(others('0')), 1);
    EXPECT_EQ(isOthersChoice(at(1, 'a')), 0);
    EXPECT_EQ(isOthersChoice(chr('a')), 0);
    EXPECT_EQ(isOthersChoice(aggregate({others('0')})), 0);
    EXPECT_EQ(isOthersChoice(b.rangeNode(s.natural, nullptr)), 0);
    EXPECT_EQ(isOthersChoice(s.string), 0);
    EXPECT_EQ(isOthersChoice(nullptr), 0);
}

// Every caller passes an aggregate; anything else answers that the rule
// holds, and a size of 0.
TEST_F(AggregateForms, NonAggregatesAnswerNeutrally) {
    // Null, a literal, a lone others association and a type each answer 1 for every rule and 0 for
    // the size.
    for (Basic *node : {static_cast<Basic *>(nullptr), chr('a'), others('0'), s.character}) {
        EXPECT_EQ(isCorrectOthers(node), 1);
        EXPECT_EQ(isCorrectNamedSingleElement(node), 1);
        EXPECT_EQ(isNamedAssociation(node), 1);
        EXPECT_EQ(isPositionalAssociation(node), 1);
        EXPECT_EQ(isNamedPositionalAssociation(node), 1);
        EXPECT_EQ(aggregatesize(node), 0);
    }
}
