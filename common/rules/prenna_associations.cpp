// The actual-designator rule of module prenna: an actual part whose
// designator is a globally static name. Reports no misuse.
#include "eval/glossary.h"
#include "rules/prenna.h"

int isActualDesignator(Basic *actual) {
    Basic *designator = getActualDesignator(actual);
    return designator && isStaticName(designator, 1) ? 1 : 0;
}
