// Text that depends on the language of the unit printed (the level its unit
// file records) and on the library that holds an instantiated unit: file
// declarations in the VHDL-87 or VHDL-93 form, instances of design entities
// named through their library.
#include <gtest/gtest.h>

#include <string>

#include "ir/strings.h"
#include "print_support.h"
#include "test_reports.h"

namespace {

using namespace printtest;

const char *T(const char *text) { return intern(text); }

// A file declaration as the front end stores it: the mode of "is [mode]
// name" (mode_invalid for the other forms), the open kind and the name.
struct FileForm {
    const char *what;
    mode_kind mode;
    bool openKind;
    const char *name;    // null: declared without a file name
    const char *as87;    // the declaration in a VHDL-87 unit (level 0)
    const char *as93;    // in a unit of levels 1 to 4
};

const FileForm kFileForms[] = {
    {"a file name alone, stored as mode in", mode_in, false, "\"a.txt\"",
     "file F : STRING is in \"a.txt\";", "file F : STRING is \"a.txt\";"},
    {"mode out", mode_out, false, "\"b.txt\"", "file F : STRING is out \"b.txt\";",
     "file F : STRING open WRITE_MODE is \"b.txt\";"},
    {"a mode neither language opens a file with keeps its words", mode_inout, false,
     "\"c.txt\"", "file F : STRING is inout \"c.txt\";", "file F : STRING is inout \"c.txt\";"},
    {"an open kind and a file name", mode_invalid, true, "\"d.txt\"",
     "file F : STRING open READ_MODE is \"d.txt\";",
     "file F : STRING open READ_MODE is \"d.txt\";"},
    {"no open information", mode_invalid, false, nullptr, "file F : STRING;",
     "file F : STRING;"},
};

// A package P of its own holding one file declaration.
struct FileUnit {
    Design *d = new Design;
    Basic *file;
    FileUnit(const FileForm &form, int level) {
        d->set_spec(level);
        Basic *package = d->create_package(2, T("P"));
        package->set_context(d->create_context(1));
        file = d->create_file(3, T("F"), form.mode);
        file->set_type(stdNames().string);
        if (form.openKind)
            file->set_open_expr(stdNames().read_mode);
        if (form.name)
            file->set_expression(d->create_literal(3, T(form.name)));
        package->add_files(file);
    }
};

std::string inPackage(const char *declaration) {
    return std::string("package P is \n        ") + declaration + "\nend P;\n  \n";
}

class GenerateLevelsTest : public ::testing::Test {
protected:
    void SetUp() override { stdNames(); }
    void TearDown() override { EXPECT_EQ(reports.take(), ""); }
    Reports reports;
};

TEST_F(GenerateLevelsTest, FileDeclarationsTakeTheFormOfTheUnitsLanguage) {
    for (const FileForm &form : kFileForms)
        for (int level = 0; level <= 4; ++level) {
            FileUnit unit(form, level);
            EXPECT_EQ(generated(unit.d), inPackage(level == 0 ? form.as87 : form.as93))
                << form.what << ", level " << level;
        }
}

TEST_F(GenerateLevelsTest, TheLevelHoldsOnlyWhileItsUnitIsPrinted) {
    FileUnit unit(kFileForms[0], 1);
    EXPECT_EQ(generated(unit.d), inPackage(kFileForms[0].as93));
    // A node printed on its own afterwards is in no unit: the VHDL-87 form.
    EXPECT_EQ(generatedNode(unit.file), std::string(kFileForms[0].as87) + "\n");
    FileUnit older(kFileForms[0], 0);
    EXPECT_EQ(generated(older.d), inPackage(kFileForms[0].as87));
}

// The units an instance can name, each the top of a unit of its own filed in
// library LIBA (the library clause is its scope), and an entity that no
// library holds.
struct Instantiated {
    Basic *entity, *architecture, *configuration, *loose;
    Instantiated() {
        entity = top(new Design, [](Design *d) { return d->create_entity(1, T("E")); });
        architecture = top(new Design, [](Design *d) { return d->create_arch_body(1, T("A")); });
        architecture->set_entity(entity);
        configuration =
            top(new Design, [](Design *d) { return d->create_configuration(1, T("C")); });
        configuration->set_entity(entity);
        loose = (new Design)->create_entity(1, T("LOOSE"));
    }
    template <typename Make>
    static Basic *top(Design *d, Make make) {
        Basic *unit = make(d);
        unit->set_scope(d->create_library(-1, T("LIBA")));
        return unit;
    }
};

TEST_F(GenerateLevelsTest, InstancesNameTheirUnitThroughItsLibrary) {
    const Instantiated units;
    Basic *component = scratch().create_component(5, T("COMP"));
    const struct {
        const char *what;
        Basic *unit;
        const char *text;
    } cases[] = {
        {"an entity", units.entity, "U : entity LIBA.E\n         port map (X);\n"},
        {"an entity and its architecture", units.architecture,
         "U : entity LIBA.E (A)\n         port map (X);\n"},
        {"a configuration", units.configuration,
         "U : configuration LIBA.C\n         port map (X);\n"},
        {"an entity of no library keeps its simple name", units.loose,
         "U : entity LOOSE\n         port map (X);\n"},
        {"a component is no design unit", component, "U : COMP\n         port map (X);\n"},
    };
    for (const auto &c : cases) {
        Design &d = scratch();
        Basic *instance = d.create_statement(5, stmt_comp_inst, T("U"), opt_invalid);
        ASSERT_EQ(instance->set_component(c.unit), 1) << c.what;
        Basic *actual = d.create_signal(5, T("X"), mode_null, sig_null);
        actual->set_type(stdNames().bit);
        Basic *association = d.create_operator(5, op_arrow, attr_invalid);
        association->set_actual(actual);
        instance->add_port_maps(association);
        EXPECT_EQ(generatedNode(instance), c.text) << c.what;
    }
}

}  // namespace
