// Argument matching: whether a subprogram fits the actuals of a call (no
// ranking: it fits or not), the type a named formal requires, and the
// classification of a parenthesized name per candidate of its prefix. A
// candidate list is indexed once by the type of each subprogram's first
// formal, so calls of a name with thousands of homographs test only the
// subprograms whose first formal the first actual can fit.
#include "internal.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "eval/glossary.h"
#include "nodes/search.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "ir/strings.h"
#include "scratch.h"

struct ProfileIndex {
    std::unordered_map<Basic *, std::vector<int>> byFirstFormal;
    std::vector<int> others;
};

MatchTypesScope *MatchTypesScope::active = nullptr;

MatchTypesScope::MatchTypesScope() : outer_(active) { active = this; }
MatchTypesScope::~MatchTypesScope() { active = outer_; }

namespace {

// Item storage of dropped lists, for the next lists to take: short ones only,
// so a list of a few items never holds the room of a long one. Never freed,
// since lists may still be dropped at exit.
constexpr size_t kSpareItems = 4096, kSpareCapacity = 16;
std::vector<std::vector<Basic *>> &spareItems() {
    static auto *spare = new std::vector<std::vector<Basic *>>;
    return *spare;
}

}  // namespace

CandidateList::CandidateList() {
    std::vector<std::vector<Basic *>> &spare = spareItems();
    if (!spare.empty()) {
        items = std::move(spare.back());
        spare.pop_back();
    }
}
CandidateList::CandidateList(const CandidateList &other) : CandidateList() {
    items.assign(other.items.begin(), other.items.end());
}
CandidateList::~CandidateList() {
    std::vector<std::vector<Basic *>> &spare = spareItems();
    if (items.capacity() && items.capacity() <= kSpareCapacity && spare.size() < kSpareItems) {
        items.clear();
        spare.push_back(std::move(items));
    }
}
void CandidateList::forget_index() {
    index.reset();
    typed_ = false;
}

Basic *const *CandidateList::item_types() const {
    const size_t count = 2 * items.size();
    Basic **types = shortTypes_;
    if (count > kShortTypes) {
        longTypes_.resize(count);
        types = longTypes_.data();
    }
    if (typed_)
        return types;
    for (size_t at = 0; at < items.size(); ++at) {
        Basic *type = evaluateType(items[at]);
        types[2 * at] = type;
        types[2 * at + 1] = type ? getBaseType(type) : nullptr;
    }
    typed_ = true;
    return types;
}

std::shared_ptr<CandidateList> newCandidateList() {
    return std::allocate_shared<CandidateList>(Recycling<CandidateList>());
}
std::shared_ptr<CandidateList> newCandidateList(const CandidateList &other) {
    return std::allocate_shared<CandidateList>(Recycling<CandidateList>(), other);
}

namespace {

// A formal's type followed through subtypes.
Basic *stripSubtypes(Basic *type) {
    for (int steps = 0; type && type->isRight(type_subtype); ++steps)
        type = steps < 100000 ? type->get_type() : nullptr;
    return type;
}

bool isArrow(castNode *node) {
    return node && node->get_name_kind() == nk_object && node->get_object() &&
           node->get_object()->isRight(op_arrow);
}

bool isAggregate(castNode *node) {
    return node->get_object() && node->get_object()->isRight(op_aggregate);
}

bool hasDefault(Basic *parameter) { return parameter && parameter->get_expression(); }

// The actuals of a call: its arguments after the prefix (an operator node has
// no prefix), walked without a copy.
class Actuals {
public:
    explicit Actuals(const castNode *call) : list_(call->args()), begin_(list_.begin()) {
        count_ = list_.length();
        if (call->get_name_kind() != nk_object && begin_ != list_.end()) {
            ++begin_;
            --count_;
        }
    }
    SLList<castNode *>::const_iterator begin() const { return begin_; }
    SLList<castNode *>::const_iterator end() const { return list_.end(); }
    size_t size() const { return static_cast<size_t>(count_); }

private:
    const SLList<castNode *> &list_;
    SLList<castNode *>::const_iterator begin_;
    int count_;
};

// Which positions of a parameter list some actual associates.
class Associated {
public:
    explicit Associated(size_t count) : many_(count > 64 ? count : 0, false) {}
    void mark(size_t position) {
        if (many_.empty())
            bits_ |= std::uint64_t(1) << position;
        else
            many_[position] = true;
    }
    bool marked(size_t position) const {
        return many_.empty() ? (bits_ >> position) & 1 : many_[position];
    }

private:
    std::uint64_t bits_ = 0;
    std::vector<bool> many_;  // for lists longer than the bits
};

// The position of a parameter in the list, or -1.
long positionOf(const SLList<Basic *> &parameters, Basic *parameter) {
    long position = 0;
    for (Basic *p : parameters) {
        if (p == parameter)
            return position;
        ++position;
    }
    return -1;
}

bool inConfigurationItem() {
    const object_type region = curRegion ? curRegion->get_object_type() : obj_invalid;
    return region == obj_conf_spec || region == obj_comp_conf;
}

// Examines an actual as matching sees it: in a configuration item, from the
// component whose ports and generics its names denote. An operator or other
// object node has its candidates from the grammar.
void examineActual(castNode *actual) {
    if (actual->get_name_kind() == nk_object)
        return;
    Basic *component = inConfigurationItem() ? curRegion->get_component() : nullptr;
    Restore<Basic *> scope(curScope, component ? component : curScope);
    actual->examine_prefix(0);
}

// The types and base types of an examined actual's candidates (see
// CandidateList::item_types), evaluated once per list, set into `types`; the
// answer is the number of entries (twice the candidates), 0 without any. The
// actual holds the list while the entries are read.
size_t typesOf(const castNode *actual, Basic *const *&types) {
    const CandidateList *list = actual->candidate_list();
    if (!list || list->items.empty())
        return 0;
    types = list->item_types();
    return 2 * list->items.size();
}

// The general test: some candidate of the actual has the formal type as base.
bool fitsByCandidates(castNode *actual, Basic *formalType) {
    examineActual(actual);
    if (MatchTypesScope::active) {
        Basic *const *types = nullptr;
        const size_t count = typesOf(actual, types);
        for (size_t base = 1; base < count; base += 2)
            if (types[base] == formalType)
                return true;
        return false;
    }
    for (Basic *candidate : actual->symbols()) {
        Basic *type = evaluateType(candidate);
        if (type && getBaseType(type) == formalType)
            return true;
    }
    return false;
}

const char *nameOf(castNode *node) {
    return node && node->get_name_kind() == nk_simple ? node->get_name() : nullptr;
}

// An indexed or selected name whose prefix is itself one (P(1)(0), P.A(2)):
// a subelement of a subelement, never a conversion.
bool isSubelementName(castNode *node) {
    castNode *prefix = node->get_name_kind() == nk_parenth ? node->argument(0) : nullptr;
    return prefix && (prefix->get_name_kind() == nk_parenth || prefix->get_name_kind() == nk_selected);
}

}  // namespace

Basic *namedFormal(castNode *formal, Basic *subprogram) {
    if (!formal || !subprogram || !subprogram->isRight(obj_subprogram))
        return nullptr;
    std::vector<const char *> names;
    castNode *node = formal;
    while (node && (node->get_name_kind() == nk_selected || isSubelementName(node)))
        node = node->argument(0);
    if (node && node->get_name_kind() == nk_parenth) {
        names.push_back(nameOf(node->argument(0)));
        names.push_back(nameOf(node->argument(node->args().length() - 1)));
    } else {
        names.push_back(nameOf(node));
    }
    for (const char *name : names)
        if (name)
            for (Basic *parameter : subprogram->gen_parameters())
                if (parameter->get_name() && iequal(parameter->get_name(), name))
                    return parameter;
    return nullptr;
}

int matchArguments(castNode *call, Basic *subprogram, int literalClassFlag, bool firstFits) {
    if (!call || !subprogram || !subprogram->isRight(obj_subprogram))
        return 0;
    const Actuals actuals(call);
    const SLList<Basic *> &parameters = parameterList(subprogram);
    const size_t count = static_cast<size_t>(parameters.length());
    // Fewer actuals than parameters: those without a default must not outnumber them.
    if (actuals.size() < count &&
        std::count_if(parameters.begin(), parameters.end(),
                      [](Basic *p) { return !hasDefault(p); }) > static_cast<long>(actuals.size()))
        return 0;

    // Which parameters the actuals associate: positional ones by position,
    // named ones by name, so that F(B => 2) never stands for A.
    Associated associated(count);
    bool everyNameKnown = true;
    bool someNamed = false;
    auto positional = parameters.begin();
    size_t next = 0;
    for (castNode *actual : actuals) {
        if (!actual)
            return 0;
        Basic *parameter = nullptr;
        if (positional != parameters.end()) {
            parameter = *positional;
            ++positional;
        }
        const size_t position = next++;
        Basic *formalType = parameter ? parameter->get_type() : nullptr;
        if (isArrow(actual)) {
            castNode *formal = actual->argument(0);
            castNode *value = actual->argument(1);
            if (!formal)
                return 0;
            someNamed = true;
            parameter = namedFormal(formal, subprogram);
            if (parameter)
                associated.mark(static_cast<size_t>(positionOf(parameters, parameter)));
            else
                everyNameKnown = false;
            if (!value)
                continue;  // formal => OPEN
            actual = value;
            formalType = evaluateActualType(formal, value, subprogram);
            if (!formalType)
                return 0;
        } else if (parameter) {
            associated.mark(position);
        }
        formalType = stripSubtypes(formalType);
        if (!formalType)
            return 0;
        switch (actual->get_name_kind()) {
        case nk_literal:
            if (!actual->get_object() ||
                !isSameLiteralType(actual->get_object(), formalType, literalClassFlag))
                return 0;
            continue;
        case nk_object:
            if (isAggregate(actual)) {
                if (!formalType->isRight(type_array) && !formalType->isRight(type_record))
                    return 0;
                continue;
            }
            break;
        case nk_simple:
            if (actual->get_name() && actual->get_name()[0] == '"' && isStringType(formalType))
                continue;
            break;
        default:
            break;
        }
        if (position == 0 && firstFits)
            continue;
        if (!fitsByCandidates(actual, formalType))
            return 0;
    }
    // Positional actuals alone, as many as the parameters, associate them all.
    const bool allPositional = !someNamed && next >= count;
    if (everyNameKnown && !allPositional) {
        size_t position = 0;
        for (Basic *parameter : parameters) {
            if (!hasDefault(parameter) && !associated.marked(position))
                return 0;
            ++position;
        }
    }
    return 1;
}

bool namesPositionalFormal(castNode *call, Basic *subprogram) {
    if (!call || !subprogram || !subprogram->isRight(obj_subprogram))
        return false;
    const SLList<Basic *> &parameters = parameterList(subprogram);
    size_t positionals = 0;
    for (castNode *actual : Actuals(call)) {
        if (!isArrow(actual)) {
            ++positionals;
            continue;
        }
        Basic *parameter = namedFormal(actual->argument(0), subprogram);
        const long named = parameter ? positionOf(parameters, parameter) : -1;
        if (named >= 0 && static_cast<size_t>(named) < positionals)
            return true;
    }
    return false;
}

void dropPositionallyNamed(castNode *call, std::vector<Basic *> &fitting) {
    if (!specFlag || fitting.size() < 2)
        return;
    std::vector<Basic *> kept;
    for (Basic *candidate : fitting)
        if (!namesPositionalFormal(call, candidate))
            kept.push_back(candidate);
    if (!kept.empty())
        fitting.swap(kept);
}

Basic *firstFormalType(const SLList<Basic *> &parameters) {
    Basic *first = parameters.empty() ? nullptr : parameters.front();
    return first ? stripSubtypes(first->get_type()) : nullptr;
}

bool firstActualTypes(castNode *call, std::vector<Basic *> &types) {
    if (!MatchTypesScope::active || !call || call->get_name_kind() != nk_object)
        return false;
    const Actuals actuals(call);
    castNode *actual = actuals.size() ? *actuals.begin() : nullptr;
    if (!actual || isArrow(actual))
        return false;
    switch (actual->get_name_kind()) {
    case nk_literal:
        return false;
    case nk_object:
        if (isAggregate(actual))
            return false;
        break;
    case nk_simple:
        if (actual->get_name() && actual->get_name()[0] == '"')
            return false;
        break;
    default:
        break;
    }
    examineActual(actual);
    Basic *const *found = nullptr;
    const size_t count = typesOf(actual, found);
    for (size_t base = 1; base < count; base += 2)
        types.push_back(found[base]);
    return true;
}

namespace {

// The first declaration `formal` denotes among the subprogram's
// declarations, or null; a formal that held no answers before is left
// without them.
Basic *firstFormalCandidate(castNode *formal, Basic *subprogram) {
    PrefixScope scope(subprogram);
    Restore<int> flag(scopeFlag, 2);
    const bool cachedBefore = formal->has_symbols();
    formal->examine_prefix(0);
    Basic *first = formal->has_symbols() ? formal->symbols().front() : nullptr;
    if (!cachedBefore)
        formal->clear_symbols();
    return first;
}

// The type of a formal written as an indexed or sliced name of one of the
// subprogram's parameters, looked up among its declarations; null when the
// prefix names none of them.
Basic *indexedFormalType(castNode *formal, Basic *subprogram) {
    castNode *prefix = formal->argument(0);
    while (prefix && (prefix->get_name_kind() == nk_selected || isSubelementName(prefix)))
        prefix = prefix->argument(0);
    if (prefix && prefix->get_name_kind() == nk_parenth)
        prefix = prefix->argument(0);
    if (!subprogram || !prefix || prefix->get_name_kind() != nk_simple)
        return nullptr;
    Basic *first = firstFormalCandidate(formal, subprogram);
    prefix->clear_symbols();
    // An indexed parameter answers its element type, a slice the array's.
    return first ? evaluateType(first) : nullptr;
}

bool isConversionMark(Basic *candidate) {
    return candidate && (candidate->isFunction() || candidate->isRight(obj_type));
}

// Whether the prefix of a parenthesized name denotes a conversion function or
// a type mark where the association stands. Candidates found here are kept
// only when the prefix held some before, so later resolution searches as it
// would have.
bool namesConversion(castNode *prefix) {
    if (!prefix || prefix->get_name_kind() < nk_simple)
        return false;
    const bool cachedBefore = prefix->has_symbols();
    prefix->examine_prefix(0);
    const std::shared_ptr<const CandidateList> held = prefix->shared_symbols();
    if (!cachedBefore)
        prefix->clear_symbols();
    if (held)
        for (Basic *candidate : held->items)
            if (isConversionMark(candidate))
                return true;
    return false;
}

// F(designator) with one positional argument: the shape of a conversion in a
// formal or an actual part.
castNode *conversionDesignator(castNode *node) {
    if (!node || node->get_name_kind() != nk_parenth || node->args().length() != 2)
        return nullptr;
    castNode *designator = node->argument(1);
    return isArrow(designator) ? nullptr : designator;
}

// F(formal) => G(actual) at VHDL-93: a conversion on both sides. G's result
// has the type of the formal designator, which is looked up among the
// declarations of the subprogram (or unit); null when either side is no
// conversion. A signal parameter takes no conversion, so it is left to the
// general rule, which finds no type for it.
Basic *bothSidesConvertedType(castNode *formal, castNode *actual, Basic *subprogram) {
    castNode *designator = conversionDesignator(formal);
    if (!specFlag || !designator || !conversionDesignator(actual) ||
        !namesConversion(actual->argument(0)) || !namesConversion(formal->argument(0)))
        return nullptr;
    Basic *first = firstFormalCandidate(designator, subprogram);
    if (!first || (subprogram && subprogram->isRight(obj_subprogram) && first->isRight(obj_signal)))
        return nullptr;
    return evaluateType(first);
}

}  // namespace

Basic *evaluateActualType(castNode *formal, castNode *actual, Basic *subprogram) {
    if (!formal)
        return nullptr;
    if (Basic *type = bothSidesConvertedType(formal, actual, subprogram))
        return type;
    if (formal->get_name_kind() == nk_parenth && actual && actual->get_name_kind() != nk_parenth) {
        // F(formal) => actual: the conversion function or type decides.
        castNode *prefix = formal->argument(0);
        if (!prefix)
            return nullptr;
        prefix->examine_prefix(0);
        // Held while the prefix lets go of it.
        const std::shared_ptr<const CandidateList> held = prefix->shared_symbols();
        prefix->clear_symbols();
        if (held)
            for (Basic *candidate : held->items)
                if (candidate && (candidate->isFunction() || candidate->isRight(obj_type)))
                    return evaluateType(candidate);
        // No conversion of that name here: an indexed or sliced parameter.
        if (Basic *type = indexedFormalType(formal, subprogram))
            return type;
        return nullptr;
    }
    if (formal->get_name_kind() == nk_parenth) {
        castNode *last = formal->argument(formal->args().length() - 1);
        // The program's variant takes the last element whenever it is a name
        // (an index literal has no candidates to give a type).
        if (last && ((resolverVariant.examineFormalPrefix && last->get_name_kind() >= nk_simple) ||
                     (last->get_name_kind() == nk_object && last->get_object() &&
                      last->get_object()->isExpression())))
            formal = last;
    }
    Basic *first = firstFormalCandidate(formal, subprogram);
    return first ? evaluateType(first) : nullptr;
}

int extractParenthKind(castNode *node, Basic *candidate) {
    if (!node || !candidate)
        return 0;
    castNode *prefix = node->argument(0);
    const Actuals actuals(node);
    if (candidate->isRight(obj_subprogram)) {
        const SLList<Basic *> &parameters = parameterList(candidate);
        if (!parameters.empty()) {
            const bool allDefault = std::all_of(parameters.begin(), parameters.end(), hasDefault);
            const int fits = matchArguments(node, candidate, 1);
            if (!allDefault)
                return fits ? op_func_call : 0;
            if (fits)
                return op_qualified;
        }
    } else if (candidate->isRight(obj_type)) {
        const bool all = prefix && prefix->get_name_kind() == nk_selected && !prefix->get_name();
        if (prefix && !all && prefix->get_name_kind() != nk_parenth &&
            prefix->get_name_kind() != nk_attribute && !candidate->isRight(type_field))
            return op_type_conv;
    }
    if (actuals.size() != 1)
        return op_indexed;
    castNode *a = *actuals.begin();
    if (!a)
        return op_indexed;
    switch (a->get_name_kind()) {
    case nk_object:
        return a->get_object() && a->get_object()->isConstraint() ? op_slice : op_indexed;
    case nk_simple:
    case nk_selected:
        a->examine_prefix(0);
        for (Basic *c : a->symbols())
            if (c && !c->isExpression() && !c->isRight(type_field))
                return op_slice;
        return op_indexed;
    case nk_attribute: {
        Basic *attr = a->get_object();
        const attr_kind kind = attr && attr->isRight(obj_operator) ? attr->get_attr_kind()
                                                                   : attr_invalid;
        return kind == attr_range || kind == attr_reverse_range ? op_slice : op_indexed;
    }
    default:
        return op_indexed;
    }
}

namespace {

// Subprograms that some formal without default makes callable only when
// every actual fits are indexed by their first formal's type.
const ProfileIndex &indexOf(const CandidateList &list) {
    if (list.index)
        return *list.index;
    auto index = std::make_unique<ProfileIndex>();
    for (size_t i = 0; i < list.items.size(); ++i) {
        Basic *c = list.items[i];
        Basic *first = nullptr;
        if (c && c->isRight(obj_subprogram)) {
            const SLList<Basic *> &parameters = parameterList(c);
            const bool someRequired = std::any_of(parameters.begin(), parameters.end(),
                                                  [](Basic *p) { return !hasDefault(p); });
            if (someRequired && !parameters.empty())
                first = stripSubtypes(parameters.front()->get_type());
        }
        if (first)
            index->byFirstFormal[first].push_back(static_cast<int>(i));
        else
            index->others.push_back(static_cast<int>(i));
    }
    list.index = std::move(index);
    return *list.index;
}

}  // namespace

std::vector<Basic *> plausibleCandidates(castNode *call, const castNode *prefix) {
    std::vector<Basic *> plausible;
    plausibleCandidates(call, prefix, plausible);
    return plausible;
}

void plausibleCandidates(castNode *call, const castNode *prefix, std::vector<Basic *> &plausible) {
    const std::shared_ptr<const CandidateList> list = prefix->shared_symbols();
    if (!list)
        return;
    castNode *first = nullptr;
    if (call) {
        const Actuals actuals(call);
        first = actuals.size() ? *actuals.begin() : nullptr;
    }
    // Only actuals whose candidates are at hand without a new examination
    // that could report are used; every other call tests every candidate.
    const bool usable =
        first && !isArrow(first) && !inConfigurationItem() && list->items.size() > 4 &&
        ((first->get_name_kind() == nk_simple && first->get_name() && first->get_name()[0] != '"') ||
         (first->get_name_kind() == nk_object && !isAggregate(first)) || first->has_symbols());
    if (!usable) {
        plausible.insert(plausible.end(), list->items.begin(), list->items.end());
        return;
    }
    if (first->get_name_kind() == nk_simple)
        first->examine_prefix(0);
    const ProfileIndex &index = indexOf(*list);
    std::vector<int> positions = index.others;
    std::unordered_set<Basic *> types;
    Basic *const *firstTypes = nullptr;
    const size_t typeCount = typesOf(first, firstTypes);
    for (size_t at = 1; at < typeCount; at += 2) {
        Basic *type = firstTypes[at];
        if (type && types.insert(type).second) {
            auto bucket = index.byFirstFormal.find(type);
            if (bucket != index.byFirstFormal.end())
                positions.insert(positions.end(), bucket->second.begin(), bucket->second.end());
        }
    }
    std::sort(positions.begin(), positions.end());
    plausible.reserve(plausible.size() + positions.size());
    for (int position : positions)
        plausible.push_back(list->items[position]);
}
