// Coverage of resolved composite signals: a process that drives a part of a
// resolved array signal must drive every index of each of its dimensions.
// The assignments of the process are grouped by signal in one pass, and each
// signal's intervals are swept once per dimension for gaps.
#include "check/marisco.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "ir/sllist_iterator.h"

void priority_queue_double_list::push(const double_list &interval) {
    heap.push(Entry{interval.front(), pushed++, interval});
}

namespace {

bool isAssignment(Basic *stmt) {
    return stmt->isRight(stmt_cond_sig_assign) || stmt->isRight(stmt_sel_sig_assign) ||
           stmt->isRight(stmt_sig_assign) || stmt->isRight(stmt_var_assign);
}

bool isPartName(Basic *node) { return node->isRight(op_indexed) || node->isRight(op_slice); }

// A target unwrapped to the object it drives: the prefix of an index or
// slice name, then through aliases (and the index or slice names they name).
Basic *drivenObject(Basic *target) {
    if (target && isPartName(target))
        target = target->get_prefix();
    while (target && target->isRight(obj_alias)) {
        target = get_first_non_alias_object(target);
        if (target && isPartName(target))
            target = target->get_prefix();
    }
    return target;
}

// The identity isSameObject compares: the design unit and the id number, or
// the node itself when its unit cannot be found.
using ObjectKey = std::pair<const Basic *, int>;
struct KeyHash {
    size_t operator()(const ObjectKey &key) const {
        return std::hash<const Basic *>()(key.first) * 31u + static_cast<size_t>(key.second);
    }
};
ObjectKey keyOf(Basic *object) {
    Basic *unit = getDesignUnit(object);
    return unit ? ObjectKey(unit, object->get_id_number()) : ObjectKey(object, -1);
}

// A value the sweep can rely on: a locally static expression. An index or
// bound that depends on a generic or a variable cannot be known here.
bool known(Basic *expr) { return expr && isStaticExpr(expr, 0); }

// The interval [low, high] of a range entry, or false when a bound is not
// statically known.
bool rangeInterval(Basic *entry, double_list &interval) {
    Basic *low = getBound(entry, bound_low);
    Basic *high = getBound(entry, bound_high);
    if (!known(low) || !known(high))
        return false;
    interval.append(getLiteralValue(low));
    interval.append(getLiteralValue(high));
    return true;
}

// The index entries an assignment's target covers, one per dimension. An
// indexed name whose elements are arrays covers its index values (not the
// ranges of its element).
SLList<Basic *> coveredEntries(Basic *target) {
    if (target->isRight(op_indexed)) {
        Basic *base = getBaseType(getExprType(target));
        if (base && base->isRight(type_array))
            return target->gen_indexs();
    }
    return genExprLengths(target);
}

// Examines one signal against all its assignments: 1 when every dimension is
// covered. Any index or bound that is not statically known makes the driver
// one of the whole signal, as the language takes it, so the signal counts as
// covered.
int examineSignal(Basic *signal, const std::vector<Basic *> &assignments) {
    SLList<Basic *> dims = genExprLengths(signal);
    std::vector<Basic *> signalRanges(dims.begin(), dims.end());
    const size_t n = signalRanges.size();
    std::vector<double_list> full(n);
    for (size_t d = 0; d < n; ++d)
        if (!rangeInterval(signalRanges[d], full[d]))
            return 1;
    std::vector<priority_queue_double_list> queues(n);
    for (Basic *assignment : assignments) {
        Basic *target = assignment->get_target();
        if (!target)
            return 1;
        if (!isPartName(target) && !target->isRight(obj_alias))
            return 1;  // drives the whole signal
        SLList<Basic *> entries = coveredEntries(target);
        const bool indexed = target->isRight(op_indexed);
        size_t d = 0;
        for (Basic *entry : entries) {
            if (d >= n)
                break;  // no queue beyond the signal's dimensions
            double_list interval;
            if (indexed) {
                if (!known(entry))
                    return 1;
                const double v = getLiteralValue(entry);
                interval.append(v);
                interval.append(v);
            } else if (!rangeInterval(entry, interval)) {
                return 1;
            }
            queues[d++].push(interval);
        }
        for (; d < n; ++d)
            queues[d].push(full[d]);
    }
    for (size_t d = 0; d < n; ++d) {
        double_list bounds = full[d];
        const double low = bounds.remove_front();
        const double high = bounds.remove_front();
        priority_queue_double_list &queue = queues[d];
        if (queue.empty())
            continue;
        double_list first = queue.top();
        queue.pop();
        const double begin = first.remove_front();
        double reach = first.remove_front();
        while (!queue.empty()) {
            double_list next = queue.top();
            queue.pop();
            const double lo = next.remove_front();
            const double hi = next.remove_front();
            if (lo > reach + 1.0)
                return 0;
            if (hi > reach)
                reach = hi;
        }
        if (low < begin || high > reach)
            return 0;
    }
    return 1;
}

}  // namespace

SLList<Basic *> findAssignStmts(Basic *object, const SLList<Basic *> &stmts) {
    SLList<Basic *> found;
    if (!object)
        return found;
    for (Basic *stmt : stmts) {
        if (!stmt || !stmt->isRight(obj_statement)) {
            errCtl.error(st_silent, "findAssignStmts()", "illegal appearnce.");
            continue;
        }
        if (isAssignment(stmt) && isSameObject(drivenObject(stmt->get_target()), object))
            found.append(stmt);
    }
    return found;
}

int checkSignalAssign(const SLList<Basic *> &stmts) {
    // The assignments of the list grouped by the object they drive, in order:
    // the same lists findAssignStmts answers, built once for all signals.
    std::unordered_map<ObjectKey, std::vector<Basic *>, KeyHash> byObject;
    for (Basic *stmt : stmts) {
        if (!stmt || !stmt->isRight(obj_statement) || !isAssignment(stmt))
            continue;
        if (Basic *object = drivenObject(stmt->get_target()))
            byObject[keyOf(object)].push_back(stmt);
    }
    // Every partial assignment of one signal gives the same answer: each
    // signal is examined once.
    std::unordered_set<ObjectKey, KeyHash> examined;
    for (Basic *stmt : stmts) {
        if (!stmt || !stmt->isRight(obj_statement) || !isAssignment(stmt))
            continue;
        Basic *target = stmt->get_target();
        if (!target)
            return 1;
        if (!isPartName(target) && !target->isRight(obj_alias))
            continue;
        Basic *signal = drivenObject(target);
        if (!signal)
            return 1;
        if (!signal->isRight(obj_signal) || !isResolvedSignal(signal))
            continue;
        const ObjectKey key = keyOf(signal);
        if (!examined.insert(key).second)
            continue;
        if (!examineSignal(signal, byObject[key]))
            return 0;
    }
    return 1;
}
