// Prints the kind and value that the literal conversion gives each argument,
// one line per argument: "<kind> <value>", or "error" after the report.
#include <cstdio>

#include "ir/literal.h"

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        LiteralValue v;
        if (!convertLiteral(argv[i], v))
            std::printf("error\n");
        else if (v.kind == lit_integer || v.kind == lit_float)
            std::printf("%s %.17g\n", literalKind[v.kind], v.number);
        else
            std::printf("%s \"%s\"\n", literalKind[v.kind], v.text.c_str());
    }
    return 0;
}
