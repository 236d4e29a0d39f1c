// Helpers of the library and lookup tests: temporary HOX trees and library
// directories, captured reports, and list contents as vectors.
#ifndef HOX_TEST_LIB_SUPPORT_H
#define HOX_TEST_LIB_SUPPORT_H

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ir/globals.h"
#include "ir/sllist.h"
#include "ir/wendrel.h"
#include "test_reports.h"

class Basic;

namespace libtest {

inline std::string makeTempDir() {
    char name[] = "/tmp/hox_libs_XXXXXX";
    const char *dir = mkdtemp(name);
    return dir ? dir : "";
}

inline void writeFile(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The HOX tree of this process: its configuration is read by the first gLib
// handle and defines the library BASELIB. Later libraries are added by
// reading further configuration files (defineLibrary).
inline const std::string &hoxTree() {
    static const std::string tree = [] {
        const std::string hox = makeTempDir();
        mkdir((hox + "/etc").c_str(), 0755);
        mkdir((hox + "/base").c_str(), 0755);
        writeFile(hox + "/etc/.HOXRC", "LIBRARY baselib " + hox + "/base\n");
        setenv("HOX", hox.c_str(), 1);
        gLib g;
        return hox;
    }();
    return tree;
}

// Defines (or redefines) library `name` with a new, empty directory, which it answers.
inline std::string defineLibrary(const std::string &name) {
    const std::string hox = hoxTree();
    const std::string dir = makeTempDir();
    const std::string conf = dir + ".conf";
    writeFile(conf, "LIBRARY " + name + " " + dir + "\n");
    gLib().setLib(conf.c_str());
    std::remove(conf.c_str());
    return dir;
}

// The reporter capture of every test (test_reports.h).
using ::Reports;

inline std::string errorLine(const std::string &message) { return "line(0): error: " + message + "\n"; }

inline std::vector<Basic *> items(const SLList<Basic *> &list) {
    std::vector<Basic *> out;
    for (Basic *node : list)
        out.push_back(node);
    return out;
}

}  // namespace libtest

#endif
