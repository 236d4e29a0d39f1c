// Makes a HOX tree for the dump and unit-tool tests: "dump_fixture DIR"
// saves the hand-built sample design into the libraries LIBA and LIBB of
// DIR, and fills the library WORK with a copy of the entity COUNTER and with
// PONG cut short after its header, so that it is listed but cannot be read.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "ir/fennick.h"
#include "vif_units.h"

using namespace vifsample;

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dump_fixture DIR\n");
        return 2;
    }
    const std::string root = argv[1];
    makeHoxTree(root.c_str(), {"LIBRARY work " + root + "/work"});
    mkdir((root + "/work").c_str(), 0755);
    const Sample sample = buildSample();
    for (Design *unit : sample.all())
        if (!unit->save(0))
            return 1;
    writeFile(root + "/work/counter.if", readFile(root + "/liba/counter.if"));
    // The 512-byte header and a few bytes of the first record.
    writeFile(root + "/work/pong.if", readFile(root + "/liba/pong.if").substr(0, 520));
    return 0;
}
