// Per-source driving of the scanner and parser for the developer tools.
#include "syntax_driver.h"

#include "ir/globals.h"
#include "lexVHDL.h"
#include "parse_state.h"
#include "scan_ahead.h"

void set_language_level(int level) {
    specFlag = level;
    synthesisFlag = level >= 2 ? level : 0;
}

ParseOutcome parse_stream(FILE *in, const char *label) {
    errCtl.label = label;
    errCtl.line = 1;
    errCtl.count = 0;
    yyrestart(in);
    int result;
    {
        const ScanAhead ahead(in);
        result = yyparse();
    }
    return {result, errCtl.count};
}
