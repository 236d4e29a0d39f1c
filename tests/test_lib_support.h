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

// Reports of errCtl go to a temporary file while an object lives; take()
// answers what was printed since the last take and resets the error count,
// so that a long test never reaches the reporter's limit.
class Reports {
public:
    Reports() : file_(std::tmpfile()), saved_(errCtl.stream), label_(errCtl.label), line_(errCtl.line) {
        errCtl.stream = file_;
        errCtl.label = "line";
        errCtl.line = 0;
        errCtl.count = 0;
    }
    ~Reports() {
        errCtl.stream = saved_;
        errCtl.label = label_;
        errCtl.line = line_;
        errCtl.count = 0;
        std::fclose(file_);
    }
    Reports(const Reports &) = delete;
    Reports &operator=(const Reports &) = delete;

    std::string take() {
        std::fflush(file_);
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text.push_back(static_cast<char>(c));
        std::rewind(file_);
        if (ftruncate(fileno(file_), 0) != 0)
            ADD_FAILURE() << "cannot empty the report file";
        errCtl.count = 0;
        return text;
    }

private:
    FILE *file_;
    FILE *saved_;
    const char *label_;
    int line_;
};

inline std::string errorLine(const std::string &message) { return "line(0): error: " + message + "\n"; }

inline std::vector<Basic *> items(const SLList<Basic *> &list) {
    std::vector<Basic *> out;
    for (Basic *node : list)
        out.push_back(node);
    return out;
}

}  // namespace libtest

#endif
