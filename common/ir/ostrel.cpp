// Default answers of the node interface. An operation that a node's class does
// not support reports a relation error naming "Basic::<operation>()" and
// answers its empty value, so a pass never stops on an unexpected node.
#include "ir/ostrel.h"

#include "ir/globals.h"

#define BASIC_OP(result, name, params, qualifier)                                  \
    result Basic::name params qualifier {                                          \
        errCtl.error(st_relation, "Basic::" #name "()", "Nonexisting member function"); \
        return {};                                                                 \
    }
#define BASIC_DO(name, params)                                                     \
    void Basic::name params {                                                      \
        errCtl.error(st_relation, "Basic::" #name "()", "Nonexisting member function"); \
    }
#define BASIC_ASK(name)
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
