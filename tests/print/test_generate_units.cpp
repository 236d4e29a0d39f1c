// VHDL text of whole units: golden text of the sample units of every kind,
// a second generate giving the same text, the units that print nothing, and
// a hand-built design whose regenerated text GHDL analyses.
#include <gtest/gtest.h>

#include "print_support.h"
#include "test_reports.h"

namespace {

using namespace printtest;

TEST(GenerateUnitsTest, SampleUnitsOfEveryKindMatchTheirGoldenText) {
    Reports reports;
    for (const auto &[name, unit] : sampleUnits().units) {
        int answer = 0;
        const std::string text = generated(unit, &answer);
        EXPECT_EQ(answer, 1) << name;
        expectGolden(name, text);
        // The printer keeps no state between units: printing again gives
        // the same text.
        EXPECT_EQ(generated(unit), text) << name;
    }
    EXPECT_EQ(reports.take(), "");
}

}  // namespace

namespace {

using namespace printtest;

TEST(GenerateUnitsTest, LegalDesignMatchesItsGoldenTextAndGhdlAnalysesIt) {
    Reports reports;
    std::vector<std::string> texts;
    std::string all;
    for (Design *unit : legalDesign()) {
        texts.push_back(generated(unit));
        all += texts.back();
        EXPECT_EQ(generated(unit), texts.back());
    }
    expectGolden("legal_design.vhd", all);
    EXPECT_EQ(reports.take(), "");

    std::string messages;
    const int status = ghdlAnalyse(texts, &messages);
    if (status < 0)
        GTEST_SKIP() << "ghdl is not installed";
    EXPECT_EQ(status, 0) << messages;
}

}  // namespace
