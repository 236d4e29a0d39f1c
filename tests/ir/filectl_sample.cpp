// Writes a small sample through the unit-file stream so that an independent
// decoder can check its bytes.
#include <cstdio>

#include "ir/filectl.h"

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    FileCtl<FILE *> f;
    if (!f.wopen(argv[1]))
        return 1;
    f.writeWord(0x01030507);
    f.writeWord(-123456);
    f.writeByte(-56);
    f.writeDouble(248.0);
    f.writeDouble(-0.1);
    f.writeString("2.8");
    f.writeString("");
    f.writeString(nullptr);
    return f.close() ? 0 : 1;
}
