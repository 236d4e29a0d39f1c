// Support of the printer tests: captures, golden files, the sample units,
// names of the standard types and the GHDL runner.
#include "print_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/print/generate.h"
#include "ir/strings.h"
#include "vif_units.h"

// The temporary file from std::tmpfile() is opened for both writing and reading, so the printer
// can write into it and take() can read the text back through the same FILE handle; the
// destructor's fclose is what disposes of it.
CapturedFile::CapturedFile() : file_(std::tmpfile()) {}
CapturedFile::~CapturedFile() { std::fclose(file_); }

// Flushing first makes buffered printer output visible to the reads that follow. Reading starts at
// offset_ and the end position becomes the new offset_, so each call answers only what is new:
// after "ab" is written, take() gives "ab" and offset_ becomes 2; if "c" is written next, the
// following take() gives "c".
std::string CapturedFile::take() {
    std::fflush(file_);
    std::fseek(file_, offset_, SEEK_SET);
    std::string text;
    for (int c; (c = std::fgetc(file_)) != EOF;)
        text.push_back(static_cast<char>(c));
    offset_ = std::ftell(file_);
    return text;
}

namespace printtest {

// The printer is pointed back at stdout before the file is read. That holds even when generate()
// fails, so later tests that print without a capture still reach stdout.
std::string generated(Design *unit, int *answer) {
    CapturedFile file;
    _vp.retarget(file.stream());
    const int result = unit->generate();
    _vp.retarget(stdout);
    if (answer)
        *answer = result;
    return file.take();
}

// Whatever the node leaves pending is flushed into the file before exit() and the switch back to
// stdout.
std::string generatedNode(Basic *node) {
    CapturedFile file;
    _vp.retarget(file.stream());
    _vp.enter();
    node->generate();
    // A construct that ends with a level change leaves a line of indentation
    // pending; an empty text at level 0 drops it, as the next item would.
    _vp.put("%s", "");
    _vp.exit();
    _vp.retarget(stdout);
    return file.take();
}

// Both files are opened in binary mode, so the comparison is byte for byte, line endings included.
// In update mode the text is written and nothing is compared. A missing golden file stops this
// function at ASSERT_TRUE.
void expectGolden(const std::string &name, const std::string &text) {
    const std::string path = std::string(HOX_PRINT_DATA) + "/" + name;
    if (std::getenv("HOX_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "missing golden file " << path;
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << "golden file " << path;
}

const SampleUnits &sampleUnits() {
    // The lambda runs once per process. Every later call returns the same units.
    static const SampleUnits made = [] {
        // The sample's libraries, and WORK for hand-built units.
        char work[] = "/tmp/hox_print_work_XXXXXX";
        // mkdtemp fills in the XXXXXX part of the name. workDir is static so that the capture-less
        // atexit lambda can name it.
        static const std::string workDir = mkdtemp(work);
        std::atexit([] {
            // An error_code overload is used so that a failed removal at exit throws nothing.
            std::error_code ignored;
            std::filesystem::remove_all(workDir, ignored);
        });
        // The tree gets one extra configuration line that maps the library WORK to the new
        // directory.
        vifsample::makeHoxTree(nullptr, {"LIBRARY work " + workDir});
        const vifsample::Sample s = vifsample::buildSample();
        SampleUnits u;
        // The units are listed in the same order as the sample, each paired with its golden file
        // name.
        u.units = {{"types_package.vhd", s.types},   {"types_body.vhd", s.typesBody},
                   {"counter_entity.vhd", s.counter}, {"rtl_architecture.vhd", s.rtl},
                   {"cfg_configuration.vhd", s.cfg},  {"ping_package.vhd", s.ping},
                   {"pong_package.vhd", s.pong}};
        return u;
    }();
    return made;
}

Design &scratch() {
    // Called first so that the HOX tree and its libraries exist before the scratch unit is made.
    sampleUnits();  // the HOX tree with the libraries LIBA and LIBB
    // The unit is made once and never freed. All nodes built by the tests collect in it.
    static Design *unit = new Design;
    return *unit;
}

const Std &stdNames() {
    static const Std names = [] {
        Design &d = scratch();
        Std s{};
        s.bit = d.create_type(1, type_enum, intern("BIT"));
        s.boolean = d.create_type(1, type_enum, intern("BOOLEAN"));
        s.integer = d.create_type(1, type_integer, intern("INTEGER"));
        s.natural = d.create_type(1, type_subtype, intern("NATURAL"));
        // NATURAL is a subtype whose base type is INTEGER.
        s.natural->set_type(s.integer);
        s.time = d.create_type(1, type_physical, intern("TIME"));
        s.ns = d.create_type(1, type_unit, intern("ns"));
        s.string = d.create_type(1, type_array, intern("STRING"));
        s.bit_vector = d.create_type(1, type_array, intern("BIT_VECTOR"));
        // BIT_VECTOR's element type is BIT.
        s.bit_vector->set_type(s.bit);
        s.severity = d.create_type(1, type_enum, intern("SEVERITY_LEVEL"));
        s.bit0 = d.create_type(1, type_element, intern("'0'"));
        s.bit1 = d.create_type(1, type_element, intern("'1'"));
        s.true_ = d.create_type(1, type_element, intern("TRUE"));
        s.error = d.create_type(1, type_element, intern("ERROR"));
        s.read_mode = d.create_type(1, type_element, intern("READ_MODE"));
        return s;
    }();
    return names;
}

int ghdlAnalyse(const std::vector<std::string> &texts, std::string *messages) {
    // The shell reports whether ghdl is on PATH; if it is not, the answer is -1 and nothing is
    // written.
    if (std::system("command -v ghdl >/dev/null 2>&1") != 0)
        return -1;
    char pattern[] = "/tmp/hox_ghdl_XXXXXX";
    const std::string dir = mkdtemp(pattern);
    int status = 0;
    // The loop stops after the first file with a nonzero status. All files go into one directory,
    // so each later file sees the units analysed before it.
    for (std::size_t i = 0; i < texts.size() && status == 0; ++i) {
        const std::string file = dir + "/unit" + std::to_string(i) + ".vhd";
        std::ofstream(file) << texts[i];
        const std::string command = "cd " + dir + " && ghdl -a --std=93 " + file + " > " + dir +
                                    "/out.txt 2>&1";
        const int raw = std::system(command.c_str());
        // A process ended by a signal counts as status 1.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 1;
        std::ifstream out(dir + "/out.txt");
        std::ostringstream text;
        text << out.rdbuf();
        // out.txt is overwritten for each file, so messages collects the output file by file.
        if (messages)
            *messages += text.str();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return status;
}

}  // namespace printtest
