// Candidate collection: the declarations a name may denote (for attribute
// and parenthesized names, the types its value may have), kept in the parse
// node as a cache. The answer for a simple name is also kept per region and
// name until a change to a unit link (searchEpoch) or to the declarations of
// that name (keyEpoch), so a name with thousands of homographs is filtered
// once, not once per use, however many other names are declared meanwhile.
// The operators a region sees only through its unit's context clause are
// kept across units, for each sequence of packages such clauses name.
#include "internal.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "nodes/search.h"
#include "nodes/statements.h"
#include "rules/rules_shared.h"
#include "scratch.h"

namespace {

bool isOverloadable(Basic *node) {
    return node->isRight(obj_subprogram) || (node->isRight(obj_type) && node->isRight(type_element));
}

Basic *typeOf(Basic *node) { return node && node->hasType() ? node->get_type() : nullptr; }

Basic *behindDummy(Basic *type) {
    const char *name = type && type->hasName() ? type->get_name() : nullptr;
    if (!name || std::string(name).compare(0, 9, "DummyType") != 0)
        return type;
    return type->hasType() ? type->get_type() : type;
}

// What two subprograms must share to be homographs: their kind, result
// type and parameter types. Declarations with different profiles are never
// compared for hiding.
std::vector<const void *> profileKey(Basic *node) {
    std::vector<const void *> key;
    if (!node->isRight(obj_subprogram))
        return key;
    key.push_back(reinterpret_cast<const void *>(node->isFunction() ? 1 : 2));
    key.push_back(node->isFunction() ? node->get_type() : nullptr);
    for (Basic *parameter : node->gen_parameters())
        key.push_back(behindDummy(typeOf(parameter)));
    return key;
}

bool isEnumerationLiteral(Basic *node) {
    return node->isRight(obj_type) && node->isRight(type_element);
}

// Both enumeration literals, or both subprograms: never one of each.
bool sameOverloadKind(Basic *a, Basic *b) {
    return (isEnumerationLiteral(a) && isEnumerationLiteral(b)) ||
           (a->isRight(obj_subprogram) && b->isRight(obj_subprogram));
}

// The merge when enumeration literals and subprograms stay apart: after the
// first candidate only those of its overload kind; with nothing directly
// visible, every use-visible declaration of the first one's object kind.
void separateKinds(const std::vector<Basic *> &direct, const std::vector<Basic *> &indirect,
                   std::vector<Basic *> &items) {
    for (Basic *declaration : direct)
        if (items.empty() || sameOverloadKind(declaration, items.front()))
            items.push_back(declaration);
    for (Basic *declaration : indirect) {
        if (!direct.empty()) {
            if (sameOverloadKind(declaration, direct.front()))
                items.push_back(declaration);
        } else if (items.empty() ||
                   declaration->get_object_type() == items.front()->get_object_type()) {
            items.push_back(declaration);
        }
    }
}

// Whether `nearer`, found before its homograph `outer` by a search, hides
// it: a directly visible declaration hides a homograph of an enclosing
// region and one made visible only by a use clause; two use-visible ones
// hide nothing.
bool hidesOuterHomograph(Basic *nearer, Basic *outer) {
    return nearer != outer && isDirectlyVisible(nearer);
}

// Drops from `same` and `kept` the homographs that only a use clause makes
// visible: a directly visible one found after them hides them (a use clause
// of an inner region is searched before the declarations of outer ones).
void dropUseVisible(std::vector<Basic *> &same, std::vector<Basic *> &kept) {
    for (auto at = same.begin(); at != same.end();) {
        if (isDirectlyVisible(*at)) {
            ++at;
            continue;
        }
        kept.erase(std::remove(kept.begin(), kept.end(), *at), kept.end());
        at = same.erase(at);
    }
}

// The declarations of a search that no earlier one hides: only a subprogram
// hides, and only one of its own profile. Appended to `kept`.
void unhidden(const SLList<Basic *> &found, std::vector<Basic *> &kept) {
    int subprograms = 0;
    for (Basic *declaration : found)
        if (declaration && declaration->isRight(obj_subprogram))
            ++subprograms;
    if (subprograms < 2) {
        for (Basic *declaration : found)
            if (declaration)
                kept.push_back(declaration);
        return;
    }
    std::map<std::vector<const void *>, std::vector<Basic *>> keptByProfile;
    for (Basic *declaration : found) {
        if (!declaration)
            continue;
        bool hidden = false;
        std::vector<const void *> key = profileKey(declaration);
        if (!key.empty()) {
            std::vector<Basic *> &same = keptByProfile[key];
            for (Basic *earlier : same)
                if (isHiddenSubprogram(declaration, earlier) ||
                    (specFlag && hidesOuterHomograph(earlier, declaration))) {
                    hidden = true;
                    break;
                }
            if (!hidden && specFlag && !same.empty() && isDirectlyVisible(declaration))
                dropUseVisible(same, kept);
            if (!hidden)
                same.push_back(declaration);
        }
        if (!hidden)
            kept.push_back(declaration);
    }
}

// What a declaration found by a name stands for: at the VHDL-93 levels an
// alias of a named entity that is no object (a type, a subprogram, an
// enumeration literal ...) stands for that entity, so that the name resolves
// as the entity's own would; any other declaration for itself.
Basic *standsFor(Basic *declaration) {
    if (!specFlag || !declaration || !declaration->isRight(obj_alias))
        return declaration;
    Basic *target = throughAliases(declaration);
    if (!target || target->isObject() || target->isNameOperator())
        return declaration;
    return target;
}

// A search's answer with every alias of a non-object replaced by its entity.
SLList<Basic *> entitiesOf(SLList<Basic *> found) {
    if (!specFlag)
        return found;
    for (Basic *&declaration : found)
        declaration = standsFor(declaration);
    return found;
}

// Hiding, direct before indirect, and the overloadable merge of one search.
std::shared_ptr<CandidateList> filterFound(const SLList<Basic *> &found) {
    // A single declaration (the common case) hides nothing and is kept
    // whether it is directly visible or not.
    if (found.length() <= 1) {
        auto list = newCandidateList();
        for (Basic *declaration : found)
            if (declaration)
                list->items.push_back(declaration);
        return list;
    }
    ScratchList<Basic *> keptList, directList, indirectList;
    std::vector<Basic *> &kept = *keptList, &direct = *directList, &indirect = *indirectList;
    unhidden(found, kept);
    // A declaration reached through several use clauses counts once; short
    // lists are searched, long ones indexed.
    constexpr size_t kShort = 32;
    std::unordered_set<Basic *> inIndirect;
    for (Basic *declaration : kept) {
        if (isDirectlyVisible(declaration)) {
            direct.push_back(declaration);
            continue;
        }
        bool seen;
        if (kept.size() <= kShort)
            seen = std::find(indirect.begin(), indirect.end(), declaration) != indirect.end();
        else
            seen = !inIndirect.insert(declaration).second;
        if (!seen)
            indirect.push_back(declaration);
    }
    auto list = newCandidateList();
    list->items.reserve(direct.size() + indirect.size());
    if (resolverVariant.separateOverloadKinds) {
        separateKinds(direct, indirect, list->items);
        return list;
    }
    auto merge = [&list](Basic *declaration) {
        if (list->items.empty() ||
            (isOverloadable(declaration) && isOverloadable(list->items.front())))
            list->items.push_back(declaration);
    };
    for (Basic *declaration : direct)
        merge(declaration);
    for (Basic *declaration : indirect)
        merge(declaration);
    return list;
}

struct SearchKey {
    Basic *region;
    int deep;
    const char *name;  // internedKey of the name: one pointer per key
    bool operator==(const SearchKey &o) const {
        return region == o.region && deep == o.deep && name == o.name;
    }
};
struct SearchKeyHash {
    size_t operator()(const SearchKey &k) const {
        return std::hash<const void *>()(k.region) ^ (std::hash<const void *>()(k.name) << 1) ^
               static_cast<size_t>(k.deep);
    }
};
struct SearchAnswer {
    unsigned long epoch;
    unsigned long nameEpoch;
    const Design *design;
    Basic *top;
    const char *library;
    std::shared_ptr<const CandidateList> list;
};
// Entries come and go by the thousand (all at once when unit links change).
using SearchAnswers = std::unordered_map<SearchKey, SearchAnswer, SearchKeyHash,
                                         std::equal_to<SearchKey>,
                                         Recycling<std::pair<const SearchKey, SearchAnswer>>>;
SearchAnswers searchAnswers;
// The same for character literals, whose answers are taken unfiltered.
SearchAnswers literalAnswers;

// The subprograms of one operator symbol and number of parameters visible
// from a region, in search order, kept like the answers above.
struct OperatorKey {
    Basic *region;
    const char *designator;  // interned: one pointer per text
    int parameters;
    bool operator==(const OperatorKey &o) const {
        return region == o.region && designator == o.designator && parameters == o.parameters;
    }
};
struct OperatorKeyHash {
    size_t operator()(const OperatorKey &k) const {
        return std::hash<const void *>()(k.region) ^ (std::hash<const void *>()(k.designator) << 1) ^
               static_cast<size_t>(k.parameters);
    }
};
struct OperatorAnswer {
    unsigned long nameEpoch;
    const Design *design;
    Basic *top;
    const char *library;
    std::shared_ptr<const OperatorCandidates> candidates;
};
std::unordered_map<OperatorKey, OperatorAnswer, OperatorKeyHash, std::equal_to<OperatorKey>,
                   Recycling<std::pair<const OperatorKey, OperatorAnswer>>>
    operatorAnswers;

// The operators that a region sees only through its unit's context clause,
// when that clause names packages with .all: the same for every unit whose
// clause names the same packages (sharedContextShape), so kept across units
// while the designator's key and the packages' tables are unchanged
// (keyEpoch, sharedTablesGeneration).
struct SharedOperatorKey {
    long shape;
    const char *key;  // internedKey of the designator
    int parameters;
    bool operator<(const SharedOperatorKey &o) const {
        if (shape != o.shape)
            return shape < o.shape;
        if (key != o.key)
            return std::less<const char *>()(key, o.key);
        return parameters < o.parameters;
    }
};
struct SharedOperatorAnswer {
    unsigned long nameEpoch;
    unsigned long tables;
    std::shared_ptr<const OperatorCandidates> candidates;
};
std::map<SharedOperatorKey, SharedOperatorAnswer> sharedOperatorAnswers;

// An answer from before the last change to unit links can never be used
// again: all are dropped at once instead of kept for the run.
void dropAnswersOfOlderLinks() {
    static unsigned long cachedEpoch = 0;
    if (cachedEpoch != searchEpoch) {
        searchAnswers.clear();
        literalAnswers.clear();
        operatorAnswers.clear();
        cachedEpoch = searchEpoch;
    }
}

// Whether a deep search from the region answers exactly what the same search
// from its enclosing scope answers: a process declaring nothing of that name
// (its shallow search reads its own table under `key`, the internedKey of
// the name) and holding no use clause adds nothing of its own before climbing.
bool searchesAsItsScope(Basic *region, const char *key) {
    // Should the one class have two type_info objects, a process is merely
    // searched itself, which answers the same.
    const auto *process = asExactly<process_stmt>(region);
    if (!process)
        return false;
    const SLList<Basic *> *uses = region->view_uses();
    if (uses && !uses->empty())
        return false;
    return process->lookupKey(key).empty();
}

// The innermost design unit around a node (itself included).
Basic *designUnitOf(Basic *node) {
    for (int steps = 0; node && steps < 100000; ++steps) {
        if (node->hasContext())
            return node;
        node = node->hasScope() ? node->get_scope() : nullptr;
    }
    return nullptr;
}

Basic *designatedType(Basic *access) {
    Basic *type = access->get_type();
    if (type && type->isRight(obj_type) && type->isRight(type_incomplete) && type->hasScope() &&
        type->get_scope() && type->get_name())
        for (Basic *found : type->get_scope()->search(type->get_name(), 0))
            if (found && found->isRight(obj_type) && !found->isRight(type_incomplete))
                return found;
    return type;
}

bool isAccessType(Basic *t) { return t && t->isRight(obj_type) && t->isRight(type_access); }
bool isArrayType(Basic *t) { return t && t->isRight(obj_type) && t->isRight(type_array); }
bool isRecordType(Basic *t) { return t && t->isRight(obj_type) && t->isRight(type_record); }

Basic *throughAccess(Basic *t) {
    for (int steps = 0; isAccessType(t) && steps < 1000; ++steps)
        t = getBaseType(designatedType(t));
    return isAccessType(t) ? nullptr : t;
}

// The subprograms among the declarations found that take `parameters`
// parameters, in their order, with the type of each one's first formal.
std::shared_ptr<const OperatorCandidates> operatorsAmong(const SLList<Basic *> &visible,
                                                         int parameters) {
    auto answer = std::allocate_shared<OperatorCandidates>(Recycling<OperatorCandidates>());
    answer->subprograms.reserve(static_cast<size_t>(visible.length()));
    answer->firstFormals.reserve(static_cast<size_t>(visible.length()));
    for (Basic *found : visible) {
        if (!found || !found->isRight(obj_subprogram))
            continue;
        const SLList<Basic *> &formals = parameterList(found);
        if (formals.length() != parameters)
            continue;
        answer->subprograms.push_back(found);
        // A subprogram's profile changes only with the epoch of its name.
        answer->firstFormals.push_back(firstFormalType(formals));
    }
    return answer;
}

// The operators a context clause of the given shape makes visible, kept
// across units.
std::shared_ptr<const OperatorCandidates> sharedOperators(long shape, Basic *context,
                                                          const char *designator,
                                                          int parameters) {
    const char *name = internedKey(designator);
    SharedOperatorAnswer &kept = sharedOperatorAnswers[SharedOperatorKey{shape, name, parameters}];
    if (kept.candidates && kept.nameEpoch == keyEpoch(name) &&
        kept.tables == sharedTablesGeneration())
        return kept.candidates;
    std::shared_ptr<const OperatorCandidates> answer =
        operatorsAmong(context->search(designator, 1), parameters);
    kept = SharedOperatorAnswer{keyEpoch(name), sharedTablesGeneration(), answer};
    return answer;
}

}  // namespace

void forgetSearchCache() {
    searchAnswers.clear();
    literalAnswers.clear();
    operatorAnswers.clear();
    sharedOperatorAnswers.clear();
}

std::shared_ptr<const OperatorCandidates> operatorCandidates(Basic *region, const char *designator,
                                                             int parameters) {
    if (!region || !designator)
        return std::make_shared<OperatorCandidates>();
    dropAnswersOfOlderLinks();
    const OperatorKey key{region, designator, parameters};
    const char *designatorKey = internedKey(designator);
    const unsigned long epoch = keyEpoch(designatorKey);
    const unsigned long linksBefore = searchEpoch;
    Basic *top = curDesign ? curDesign->get_top() : nullptr;
    auto cached = operatorAnswers.find(key);
    if (cached != operatorAnswers.end() && cached->second.nameEpoch == epoch &&
        cached->second.design == curDesign && cached->second.top == top &&
        cached->second.library == workLibName)
        return cached->second.candidates;
    const KnownSearchKey known(designator, designatorKey);
    Basic *scope = region->hasScope() ? region->get_scope() : nullptr;
    if (scope && searchesAsItsScope(region, designatorKey)) {
        std::shared_ptr<const OperatorCandidates> shared =
            operatorCandidates(scope, designator, parameters);
        if (searchEpoch == linksBefore)
            operatorAnswers[key] = OperatorAnswer{epoch, curDesign, top, workLibName, shared};
        return shared;
    }
    SLList<Basic *> visible;
    Basic *context = nullptr;
    {
        const DeferredContext deferred(designator);
        visible = region->search(designator, 1);
        context = deferred.context();
    }
    std::shared_ptr<const OperatorCandidates> answer;
    if (context) {
        const long shape = visible.empty() ? sharedContextShape(context, designator) : -1;
        if (shape >= 0) {
            answer = sharedOperators(shape, context, designator, parameters);
        } else {
            const SLList<Basic *> more = context->search(designator, 1);
            for (Basic *found : more)
                visible.append(found);
        }
    }
    if (!answer)
        answer = operatorsAmong(visible, parameters);
    // A search that changed unit links (a library named in a use clause is
    // read on first use) gives an answer that is not kept.
    if (searchEpoch == linksBefore)
        operatorAnswers[key] = OperatorAnswer{epoch, curDesign, top, workLibName, answer};
    return answer;
}

std::shared_ptr<const std::vector<Basic *>> operatorSubprograms(Basic *region,
                                                                const char *designator,
                                                                int parameters) {
    std::shared_ptr<const OperatorCandidates> candidates =
        operatorCandidates(region, designator, parameters);
    return std::shared_ptr<const std::vector<Basic *>>(candidates, &candidates->subprograms);
}

castNode *castNode::examine_prefix(int) {
    ResolveDepth guard;
    if (!guard)
        return this;
    switch (kind) {
    case nk_simple: return examine_simple_name(0);
    case nk_selected: return examine_selected_name(0);
    case nk_attribute: return examine_attribute_name(0);
    case nk_parenth: return examine_parenth_name(0);
    default:
        errCtl.error(st_syntactic, "castNode::examine_prefix()", "Illegal as a prefix.");
        return this;
    }
}

namespace {

// The answer of a search from a region, kept per region and name, filtered
// for a simple name and as found for a character literal; a region that adds
// nothing to its scope's answer shares it.
std::shared_ptr<const CandidateList> searchAnswer(Basic *region, int deep, const char *name,
                                                  bool filtered) {
    const SearchKey key{region, deep, internedKey(name)};
    Basic *top = curDesign ? curDesign->get_top() : nullptr;
    dropAnswersOfOlderLinks();
    SearchAnswers &answers = filtered ? searchAnswers : literalAnswers;
    auto cached = answers.find(key);
    if (cached != answers.end() && cached->second.epoch == searchEpoch &&
        cached->second.nameEpoch == keyEpoch(key.name) && cached->second.design == curDesign &&
        cached->second.top == top && cached->second.library == workLibName)
        return cached->second.list;
    std::shared_ptr<const CandidateList> list;
    const KnownSearchKey known(name, key.name);
    Basic *scope = deep && region->hasScope() ? region->get_scope() : nullptr;
    if (scope && searchesAsItsScope(region, key.name)) {
        list = searchAnswer(scope, deep, name, filtered);
    } else {
        SLList<Basic *> found = region->search(name, deep);
        hideFileOperations93(found);
        if (filtered) {
            list = filterFound(entitiesOf(found));
        } else {
            auto all = newCandidateList();
            all->items.reserve(static_cast<size_t>(found.length()));
            for (Basic *declaration : found)
                all->items.push_back(declaration);
            list = std::move(all);
        }
    }
    // Kept with the epochs after the search, which may have read units.
    const unsigned long epoch = keyEpoch(key.name);
    (filtered ? searchAnswers : literalAnswers)[key] =
        SearchAnswer{searchEpoch, epoch, curDesign, top, workLibName, list};
    return list;
}

}  // namespace

std::shared_ptr<const CandidateList> characterLiteralCandidates(Basic *region,
                                                                const char *literal) {
    if (!region || !literal)
        return nullptr;
    return searchAnswer(region, 1, literal, false);
}

castNode *castNode::examine_simple_name(int clear) {
    if (clear)
        clear_symbols();
    if (has_symbols())
        return this;
    Basic *region = scopeFlag ? curPrefix : curScope;
    const int deep = scopeFlag ? 0 : 1;
    if (!region || !name)
        return this;
    share_symbols(searchAnswer(region, deep, name, true));
    return this;
}

castNode *castNode::examine_expanded_name(int clear) {
    if (clear)
        clear_symbols();
    if (has_symbols())
        return this;
    castNode *prefix = argument(0);
    if (prefix)
        prefix->examine_prefix(0);
    if (!prefix || !prefix->has_symbols()) {
        errCtl.error(st_syntactic, "castNode::examine_expanded_name()",
                     "Illegal name as prefix of expanded name.");
        return this;
    }
    Basic *p = prefix->symbols().front();
    SLList<Basic *> inner;
    if (p->isRight(obj_library)) {
        gLib libraries;
        Lib *library = p->get_name() ? libraries.open(p->get_name()) : nullptr;
        Design *unit = library && name ? library->search(name, "") : nullptr;
        if (unit && unit->load(0) && unit->get_top())
            inner.append(unit->get_top());
    } else if (p->isRegion() && name) {
        inner = p->search(name, 0);
    }
    hideFileOperations93(inner);
    SLList<Basic *> outer;
    if (p->isRight(obj_library) || p->hasContext())
        outer = inner;
    else if (curScope && name)
        outer = curScope->search(name, 1);
    const bool ownOnly = p->isRight(obj_arch_body) || p->isRight(obj_configuration);
    for (Basic *declaration : outer)
        if (inner.contains(declaration) && (!ownOnly || designUnitOf(declaration) == p))
            add_symbols(standsFor(declaration));
    return this;
}

castNode *castNode::examine_selected_name(int clear) {
    if (clear)
        clear_symbols();
    if (has_symbols())
        return this;
    castNode *prefix = argument(0);
    if (prefix)
        prefix->examine_prefix(0);
    if (!prefix || !prefix->has_symbols()) {
        errCtl.error(st_syntactic, "castNode::examine_selected_name()",
                     "Illegal name as a prefix of this selected name.");
        return this;
    }
    if (namesEnclosingSubprogram(prefix))
        return examine_expanded_name(0);
    Basic *p = selectedPrefixCandidate(prefix, name);
    if (p->isFunction())
        p = p->get_type();
    Basic *t = p && (p->isType() || p->isExpression()) ? getBaseType(getExprType(p)) : nullptr;
    if (!isAccessType(t) && !isRecordType(t))
        return examine_expanded_name(0);
    if (!name) {
        if (isAccessType(t) && t->get_type())
            add_symbols(designatedType(t));
        return this;
    }
    t = throughAccess(t);
    if (isRecordType(t))
        for (Basic *field : t->search(name, 0))
            add_symbols(field);
    return this;
}

castNode *castNode::examine_attribute_name(int clear) {
    if (clear)
        clear_symbols();
    if (has_symbols())
        return this;
    castNode *prefix = argument(0);
    Basic *attr = object;
    if (!prefix || !attr)
        return this;
    prefix->examine_prefix(0);
    // Held, not copied: the prefix keeps its list while this node gains its own.
    const std::shared_ptr<const CandidateList> held = prefix->shared_symbols();
    if (!held)
        return this;
    for (Basic *candidate : held->items) {
        if (attr->get_attr_kind() == attr_user) {
            Basic *declaration = attr->get_attribute();
            add_symbols(declaration ? declaration->get_type() : nullptr);
        } else {
            attr->set_prefix(candidate);
            add_symbols(getResultType(attr));
        }
    }
    return this;
}

castNode *castNode::examine_parenth_name(int clear) {
    if (clear)
        clear_symbols();
    if (has_symbols())
        return this;
    castNode *prefix = argument(0);
    if (!prefix)
        return this;
    prefix->examine_prefix(0);
    ScratchList<std::pair<Basic *, int>> acceptedList;
    std::vector<std::pair<Basic *, int>> &accepted = *acceptedList;
    ScratchList<Basic *> plausibleList;
    plausibleCandidates(this, prefix, *plausibleList);
    for (Basic *candidate : *plausibleList) {
        if (candidate->isProcedure())
            continue;
        const int parenthKind = extractParenthKind(this, candidate);
        if (parenthKind)
            accepted.emplace_back(candidate, parenthKind);
    }
    for (const auto &entry : accepted) {
        Basic *candidate = entry.first;
        switch (entry.second) {
        case op_func_call:
            add_symbols(getBaseType(candidate->get_type()));
            break;
        case op_qualified: {
            Basic *result = candidate->get_type();
            add_symbols(getBaseType(result));
            Basic *array = result;
            for (int steps = 0; isAccessType(array) && steps < 1000; ++steps)
                array = designatedType(array);
            if (isArrayType(array))
                add_symbols(getBaseType(array->get_type()));
            break;
        }
        case op_indexed:
        case op_slice: {
            Basic *array = throughAccess(getBaseType(evaluateType(candidate)));
            if (isArrayType(array))
                add_symbols(entry.second == op_slice ? array : getBaseType(array->get_type()));
            break;
        }
        default:
            add_symbols(getBaseType(candidate));
            break;
        }
    }
    return this;
}
