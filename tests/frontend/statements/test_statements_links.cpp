// Links the statement actions make beyond what the printed text shows: the
// implicit GUARD signal, the parameter constants of for-schemes and their
// scopes, the scope of a constant named by an if- or while-scheme, sequential
// procedure calls, and the instantiation forms of entities and configurations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/sllist_iterator.h"
#include "statements_support.h"
#include "units_support.h"

namespace {

Basic *statementNamed(Basic *region, const char *label) {
    for (Basic *statement : region->gen_conc_stmts())
        if (statement->get_name() && std::string(statement->get_name()) == label)
            return statement;
    return nullptr;
}

}  // namespace

TEST(StatementLinks, GuardSchemesAndCalls) {
    const units::Analysis a = units::analyze("links.vhd",
                                             "entity LK is\n"
                                             "  generic (USE_X : BOOLEAN := TRUE);\n"
                                             "  port (A : in BIT; C : in BOOLEAN);\n"
                                             "end LK;\n"
                                             "architecture RTL of LK is\n"
                                             "  constant DONE : BOOLEAN := FALSE;\n"
                                             "  signal S : BIT;\n"
                                             "  procedure P is\n"
                                             "  begin\n"
                                             "  end P;\n"
                                             "begin\n"
                                             "  BG : block (C)\n"
                                             "  begin\n"
                                             "  end block;\n"
                                             "  BU : block\n"
                                             "  begin\n"
                                             "  end block;\n"
                                             "  BX : block (UNDECLARED)\n"
                                             "  begin\n"
                                             "  end block;\n"
                                             "  GF : for I in 0 to 3 generate\n"
                                             "  end generate;\n"
                                             "  GI : if USE_X generate\n"
                                             "  end generate;\n"
                                             "  PR : process\n"
                                             "  begin\n"
                                             "    for K in 1 to 8 loop\n"
                                             "    end loop;\n"
                                             "    while DONE loop\n"
                                             "    end loop;\n"
                                             "    P;\n"
                                             "    wait;\n"
                                             "  end process;\n"
                                             "  U1 : entity WORK.LK;\n"
                                             "  U2 : configuration WORK.LK;\n"
                                             "end RTL;\n",
                                             1);
    // Only the undeclared guard and the configuration form that names an
    // entity are reported.
    EXPECT_EQ(a.errors, 2) << a.reports;
    ASSERT_EQ(a.units.size(), 2u) << a.reports;
    Basic *arch = a.units[1]->get_top();

    // A guarded block has GUARD of type BOOLEAN at its negated line, also when
    // the guard fails to resolve; an unguarded block has none.
    for (const char *label : {"BG", "BX"}) {
        Basic *block = statementNamed(arch, label);
        ASSERT_NE(block, nullptr) << label;
        const SLList<Basic *> signals = block->gen_signals();
        ASSERT_EQ(signals.length(), 1) << label;
        EXPECT_STREQ(signals.front()->get_name(), "GUARD");
        EXPECT_EQ(signals.front()->get_line_number(), -block->get_line_number());
        EXPECT_STREQ(signals.front()->get_type()->get_name(), "BOOLEAN");
    }
    EXPECT_NE(statementNamed(arch, "BG")->get_condition(), nullptr);
    EXPECT_TRUE(statementNamed(arch, "BU")->gen_signals().empty());

    // For-schemes: the constant belongs to its statement and holds the range.
    Basic *gf = statementNamed(arch, "GF");
    ASSERT_NE(gf, nullptr);
    Basic *i = gf->get_scheme();
    ASSERT_NE(i, nullptr);
    EXPECT_STREQ(i->get_name(), "I");
    EXPECT_EQ(i->get_scope(), gf);
    EXPECT_EQ(i->gen_ranges().length(), 1);
    EXPECT_STREQ(i->get_type()->get_name(), "INTEGER");
    // An if-scheme naming the generic leaves the generic where it was.
    Basic *gi = statementNamed(arch, "GI");
    ASSERT_NE(gi, nullptr);
    ASSERT_NE(gi->get_scheme(), nullptr);
    EXPECT_EQ(gi->get_scheme()->get_scope(), a.units[0]->get_top());

    Basic *process = statementNamed(arch, "PR");
    ASSERT_NE(process, nullptr);
    const SLList<Basic *> body = process->gen_sequ_stmts();
    ASSERT_EQ(body.length(), 4);
    std::vector<Basic *> items(body.begin(), body.end());
    Basic *forLoop = items[0];
    Basic *whileLoop = items[1];
    Basic *call = items[2];
    EXPECT_EQ(forLoop->get_scheme()->get_scope(), forLoop);
    EXPECT_EQ(whileLoop->get_scheme()->get_scope(), arch);
    EXPECT_EQ(call->get_stmt_kind(), stmt_proc_call);
    EXPECT_STREQ(call->get_procedure()->get_name(), "P");

    // The entity form instantiates the entity; the configuration form that
    // names an entity builds nothing.
    Basic *u1 = statementNamed(arch, "U1");
    ASSERT_NE(u1, nullptr);
    EXPECT_EQ(u1->get_component(), a.units[0]->get_top());
    EXPECT_EQ(statementNamed(arch, "U2"), nullptr);
    EXPECT_NE(a.reports.find("Name must be an entity of specified class."), std::string::npos);
}
