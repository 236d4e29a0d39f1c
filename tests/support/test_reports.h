// Capture of the reporter's output in tests.
#ifndef HOX_TEST_REPORTS_H
#define HOX_TEST_REPORTS_H

#include <cstdio>
#include <string>

#include "ir/globals.h"

// Sends the reporter's output to a temporary file for the life of the object,
// with the start label "line" and line 0. take() answers what was printed
// since the last take and resets the error count, so a test can make any
// number of reports without reaching the limit.
class Reports {
public:
    Reports()
        : file(std::tmpfile()), savedStream(errCtl.stream), savedLabel(errCtl.label),
          savedLine(errCtl.line) {
        errCtl.stream = file;
        errCtl.label = "line";
        errCtl.line = 0;
        errCtl.count = 0;
    }
    ~Reports() {
        errCtl.stream = savedStream;
        errCtl.label = savedLabel;
        errCtl.line = savedLine;
        errCtl.count = 0;
        std::fclose(file);
    }
    Reports(const Reports &) = delete;
    Reports &operator=(const Reports &) = delete;

    std::string take() {
        std::fflush(file);
        std::fseek(file, offset, SEEK_SET);
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;)
            text.push_back(static_cast<char>(c));
        offset = std::ftell(file);
        std::fseek(file, 0, SEEK_END);
        errCtl.count = 0;
        return text;
    }

private:
    FILE *file;
    long offset = 0;
    FILE *savedStream;
    const char *savedLabel;
    int savedLine;
};

#endif
