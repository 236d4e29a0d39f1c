// The two resolvers that answer lists: a procedure call (or component
// instance) as the procedure and one association per parameter, and an
// index-constrained subtype T(r1, ..., rn) as the type mark and one
// discrete range per index.
#include "internal.h"

#include <algorithm>
#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"

namespace {

const char *textOf(const char *text) { return text ? text : ""; }

bool isArrowNode(Basic *node) { return node && node->isRight(op_arrow); }

// A subtype or access type followed to the type it constrains; a chain
// that comes round again (possible through incomplete types) gives null.
Basic *constrainedType(Basic *mark) {
    Basic *t = mark;
    // The step counter bounds the walk: after 100000 hops t becomes null and the loop stops, so a
    // subtype chain that loops back on itself yields null instead of never ending.
    for (int steps = 0; t && (t->isRight(type_access) || t->isRight(type_subtype)); ++steps)
        t = steps < 100000 ? t->get_type() : nullptr;
    return t;
}

}  // namespace

// Narrows the symbol list to procedures only when it holds a mix. For example, {function f,
// procedure f} becomes {procedure f}. When the list has no procedures, or only procedures, it is
// left as it is.
void castNode::keep_procedures() {
    examine_simple_name(0);
    const std::vector<Basic *> &all = symbols();
    const auto procedures = std::count_if(all.begin(), all.end(),
                                          [](Basic *c) { return c && c->isProcedure(); });
    if (procedures == 0 || procedures == static_cast<long>(all.size()))
        return;
    auto kept = newCandidateList();
    for (Basic *candidate : all)
        if (candidate && candidate->isProcedure())
            kept->items.push_back(candidate);
    share_symbols(std::move(kept));
}

// The answer is the procedure followed by one arrow association per argument, then one per
// parameter that no argument reached. A name without parentheses gives just the resolved name.
SLList<Basic *> castNode::resolve_procedure_call() {
    const char *where = "castNode::resolve_procedure_call()";
    SLList<Basic *> answer;
    if (kind != nk_parenth) {
        // A statement names a procedure: an enumeration literal or function
        // of the same name is no candidate (VHDL-93 forms).
        if (specFlag && kind == nk_simple)
            keep_procedures();
        if (Basic *resolved = resolve_name(nullptr))
            answer.append(resolved);
        return answer;
    }
    // Argument 0 is the called name, and every later argument is an actual parameter.
    castNode *prefix = argument(0);
    if (!prefix)
        return answer;
    prefix->examine_prefix(0);
    std::vector<Basic *> fitting;
    for (Basic *candidate : plausibleCandidates(this, prefix))
        if (candidate && candidate->isProcedure() && matchArguments(this, candidate, 1))
            fitting.push_back(candidate);
    dropPositionallyNamed(this, fitting);
    if (fitting.empty()) {
        errCtl.error(st_syntactic, where, "Illegal as procedure-call or component-instance.");
        return answer;
    }
    if (fitting.size() > 1) {
        errCtl.error(st_syntactic, where, "Ambiguous overloading(referencing) of `%s' procedure.",
                     textOf(fitting.front()->get_name()));
        return answer;
    }
    Basic *procedure = fitting.front();
    curPrefix = procedure;
    SLList<Basic *> params = procedure->gen_parameters();
    answer.append(procedure);
    bool namedSeen = false;
    bool misplaced = false;
    bool first = true;
    for (castNode *item : arguments) {
        if (first) {
            first = false;
            continue;
        }
        // Formals are taken in order, one per argument. Once they run out, the argument is
        // resolved with no expected type and gets an arrow without a formal.
        Basic *formal = params.empty() ? nullptr : params.remove_front();
        Basic *resolved = item ? item->resolve(formal ? formal->get_type() : nullptr) : nullptr;
        // If any argument fails to resolve, the whole answer becomes empty rather than partial.
        if (!resolved)
            return {};
        if (isArrowNode(resolved)) {
            namedSeen = true;
            answer.append(resolved);
            continue;
        }
        // Records any positional argument that follows a named one. The error is raised only after
        // the list is built, and the answer is still returned.
        misplaced = misplaced || namedSeen;
        Basic *arrow = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
        if (!arrow)
            return {};
        if (formal)
            arrow->set_formal(formal);
        arrow->set_actual(resolved);
        answer.append(arrow);
    }
    // Parameters left over get an association with a formal and no actual. For example, three
    // parameters with one argument leave two such arrows.
    for (Basic *formal : params) {
        Basic *arrow = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
        if (!arrow)
            return {};
        arrow->set_formal(formal);
        answer.append(arrow);
    }
    if (misplaced)
        errCtl.error(st_syntactic, where,
                     "All posicaitonal association must occur before named association.");
    return answer;
}

// The answer is the type mark followed by one discrete range per index of the array type the mark
// constrains.
SLList<Basic *> castNode::resolve_index_constraint(Basic *) {
    SLList<Basic *> answer;
    castNode *prefix = argument(0);
    Basic *mark = prefix ? prefix->resolve_name(nullptr) : nullptr;
    if (!mark)
        return answer;
    answer.append(mark);
    Basic *array = constrainedType(mark);
    // The array type's own index list, read in place where the node lends it.
    SLList<Basic *> copied;
    const SLList<Basic *> *view = nullptr;
    if (array && array->isRight(type_array)) {
        view = array->view_indexs();
        if (!view) {
            copied = array->gen_indexs();
            view = &copied;
        }
    }
    // For a mark that is not an array, the index list is empty, so any range written fails the
    // count check.
    const SLList<Basic *> &indexes = view ? *view : copied;
    // The number of ranges must equal the number of indexes. For example, T(1 to 4, 0 to 7) has
    // three arguments, including the prefix, and needs two indexes.
    if (indexes.length() != arguments.length() - 1) {
        errCtl.error(st_syntactic, "castNode::resolve_index_constraint()",
                     "Illegal index constraint for non-array type.");
        return {};
    }
    auto index = indexes.begin();
    bool first = true;
    for (castNode *item : arguments) {
        if (first) {
            first = false;
            continue;
        }
        // Each range is resolved against the type of its own index, in order. A range that cannot
        // be built empties the whole answer.
        Basic *indexType = getExprType(*index);
        ++index;
        Basic *resolved = item ? item->resolve(indexType) : nullptr;
        Basic *range = build_index_constraint(indexType, resolved);
        if (!range)
            return {};
        answer.append(range);
    }
    return answer;
}
