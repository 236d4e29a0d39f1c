// Stand-in for the end-of-run step until the comparison of re-analysed units
// is built: the run's units are merged into the work library's
// "analyzed.file"; nothing is compared or re-analysed.
#include "smart.h"
#include "tessaly.h"

void analyze_dep_files() {
    if (!workLibPath.empty())
        update_analyzedDU_file();
}
