// Reading a source file ahead of the parser. For a long regular file the
// scanner runs in a thread of its own and hands the parser its tokens in
// batches. What the scanner's actions do besides making tokens (counting
// lines, handing comments to the grammar, reporting and counting errors) is
// recorded in order with the tokens, and done on the parser's thread just
// before the parser gets the token that followed it: messages, line numbers
// and comments come exactly as when the parser drives the scanner itself.
#ifndef HOX_SCAN_AHEAD_H
#define HOX_SCAN_AHEAD_H

#include <cstdio>
#include <memory>

// Whether analyzeFile may read ahead; off unless a program turns it on.
// HOX_TEST_SCAN_AHEAD=1 (tests only) reads every regular file ahead, however
// short, and =0 never reads ahead.
void allowScanAhead(bool on);

// While alive, yylex takes the tokens of `input` (yyrestart done) from a
// scanner thread, when reading ahead is allowed, the input is a regular file
// long enough to gain by it and a second processor is there. Its end (the
// parse done, given up or abandoned) stops the thread and drops what the
// parser did not take; the scanner's start condition is then that after the
// last token taken, as if the scanner had stopped there.
class ScanAhead {
public:
    explicit ScanAhead(std::FILE *input);
    ~ScanAhead();
    ScanAhead(const ScanAhead &) = delete;
    ScanAhead &operator=(const ScanAhead &) = delete;

    // Whether the tokens come from a scanner thread.
    bool running() const { return reader_ != nullptr; }

    class Reader;

private:
    std::unique_ptr<Reader> reader_;
};

#endif
