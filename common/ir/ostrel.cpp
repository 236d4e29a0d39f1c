// Default answers of the node interface. An operation that a node's class does
// not support reports a relation error naming "Basic::<operation>()" and
// answers its empty value, so a pass never stops on an unexpected node.
// Node memory comes from the size-class pools (ir/pool.h); the static values
// of the nodes that have some sit in a table keyed by node.
#include "ir/ostrel.h"

#include <unordered_map>

#include "ir/globals.h"
#include "ir/pool.h"

namespace {

// Never destroyed: nodes may outlive every static object.
std::unordered_map<const Value *, SLList<double>> &valueTable() {
    static auto *table = new std::unordered_map<const Value *, SLList<double>>;
    return *table;
}

}  // namespace

Value::~Value() {
    auto &table = valueTable();
    if (!table.empty())
        table.erase(this);
}

void Value::add_values(double value) { valueTable()[this].append(value); }

SLList<double> Value::gen_values() const {
    const auto &table = valueTable();
    if (table.empty())
        return {};
    const auto found = table.find(this);
    return found == table.end() ? SLList<double>() : found->second;
}

namespace {
bool pooled(std::size_t size) { return pool::enabled && size <= pool::SizeClasses::kLargest; }
}  // namespace

void *Basic::operator new(std::size_t size) {
    return pooled(size) ? pool::SizeClasses::allocate(size) : ::operator new(size);
}

void Basic::operator delete(void *p, std::size_t size) noexcept {
    if (pooled(size))
        pool::SizeClasses::release(p, size);
    else
        ::operator delete(p);
}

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
