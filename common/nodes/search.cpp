// Symbol tables of declarative regions and name lookup. Names are registered
// under a key that ignores letter case, except for character literals, whose
// case matters; the table keeps homographs side by side, the newest first.
// A lookup answers every candidate, nearest first: the region's own
// declarations, then what use clauses, the context clause and the enclosing
// regions make visible, each asked in turn and their answers appended. A
// context clause resolves its clauses once per change of unit links; one
// that names packages with .all only is read straight from their tables.
#include "nodes/search.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"
#include "nodes/declarations.h"
#include "nodes/own_lists.h"
#include "nodes/specifications.h"
#include "nodes/subprograms.h"
#include "nodes/units.h"

String symbolKey(const char *name) {
    if (!name || !*name)
        return String();
    if (name[0] == '\'')
        return String(name);
    return upcase(name);
}

namespace {
// Whether `key` is `name` upper-cased.
bool foldsTo(const char *name, const char *key) {
    if (isExtendedName(name))
        return std::strcmp(name, key) == 0;
    std::size_t at = 0;
    for (; name[at]; ++at)
        if (asciiUpper(name[at]) != key[at])
            return false;
    return key[at] == '\0';
}
}  // namespace

// Most names asked for are the texts of name nodes, asked again and again:
// a small table remembers the key last answered for a text's address. A text
// the name arena keeps never moves or goes away, so its entry is taken as it
// is, and its key is found by address when the table has lost it; any other
// entry is only taken after checking the key against the text, so a buffer
// that now holds another text is looked up afresh.
const char *internedKey(const char *name) {
    if (!name || !*name)
        return nullptr;
    if (name[0] == '\'')
        return intern(name);
    struct Recent {
        const char *name;
        const char *key;
        bool kept;
    };
    // Kept texts are packed byte after byte, so the slot comes from all the
    // address bits (multiplied, high bits taken), not from its low ones.
    static Recent recent[1024];
    const auto bits = reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15ull;
    Recent &slot = recent[(bits >> 40) & 1023];
    if (slot.name == name && (slot.kept || foldsTo(name, slot.key)))
        return slot.key;
    if (const char *key = keptUpper(name))
        slot = Recent{name, key, true};
    else
        slot = Recent{name, internUpper(name), false};
    return slot.key;
}

namespace {

// The last change under each key, numbered by one counter for all keys:
// open addressing by the key's address over a power-of-two table at most
// half full, so that the probe of every search and touch stays short. Keys
// are interned, so they never move or go away.
class KeyChanges {
public:
    unsigned long &at(const char *key) {
        if (2 * (used_ + 1) > size_)
            grow();
        Slot &slot = slots_[probe(key)];
        if (!slot.key) {
            slot.key = key;
            ++used_;
        }
        return slot.change;
    }
    unsigned long find(const char *key) const {
        if (size_ == 0)
            return 0;
        return slots_[probe(key)].change;
    }

private:
    struct Slot {
        const char *key = nullptr;
        unsigned long change = 0;
    };
    std::size_t probe(const char *key) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
        const std::size_t mask = size_ - 1;
        std::size_t i = static_cast<std::size_t>(bits >> 32) & mask;
        while (slots_[i].key && slots_[i].key != key)
            i = (i + 1) & mask;
        return i;
    }
    void grow() {
        std::unique_ptr<Slot[]> old = std::move(slots_);
        const std::size_t oldSize = size_;
        size_ = oldSize == 0 ? 256 : 2 * oldSize;
        slots_ = std::make_unique<Slot[]>(size_);
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].key)
                slots_[probe(old[i].key)] = old[i];
    }

    std::unique_ptr<Slot[]> slots_;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

// Initialised as a constant, before any code runs: every search and touch
// reads it without the guard of a static made on first use.
KeyChanges changesOfKeys;

KeyChanges &nameChanges() { return changesOfKeys; }
unsigned long lastNameChange = 0;

void touchKey(const char *key) { nameChanges().at(key) = ++lastNameChange; }

}  // namespace

unsigned long keyEpoch(const char *key) {
    return key ? nameChanges().find(key) : 0;
}

void touchName(const char *name) {
    if (name && *name)
        touchKey(internedKey(name));
}

// Out of line for the reason given in ambrel.h.
_symbols::_symbols() : Basic(-1, 0), _name(nullptr) {}

namespace {
unsigned long tablesFreed = 0;
}  // namespace

_symbols::~_symbols() {
    if (shared_)
        ++tablesFreed;
}

unsigned long sharedTablesGeneration() { return tablesFreed; }

_context::_context() : Basic(-1, 0), _name(nullptr) {}
_context::~_context() = default;

SLList<Basic *> _symbols::gen_symbols() {
    SLList<Basic *> all;
    for (int bucket = 0; bucket < symbols.tupleNum(); ++bucket) {
        all.append(nullptr);
        for (void *pos = symbols.first(bucket); pos; symbols.next(pos))
            all.append(symbols(pos));
    }
    return all;
}

namespace {
constexpr std::size_t kFirstImplicit = 8;

bool isImplicitSubprogram(Basic *node) {
    return node && node->get_line_number() < 0 && node->isRight(obj_subprogram);
}
}  // namespace

void _symbols::regist(const char *name, Basic *node) {
    if (name && *name) {
        const char *key = internedKey(name);
        symbols.regist(key, node);
        touchKey(key);
        if (isImplicitSubprogram(node)) {
            // A type brings its predefined operators several at a time.
            if (implicit_.empty())
                implicit_.reserve(kFirstImplicit);
            implicit_.emplace_back(key, node);
            if (implicitIndexed_) {
                std::vector<Basic *> &same = implicitByKey_[key];
                same.insert(same.begin(), node);
            }
        }
    }
}

void _symbols::cancel(const char *name, Basic *node) {
    if (name && *name) {
        const char *key = internedKey(name);
        symbols.cancel(key, node);
        touchKey(key);
        // The newest registration of the node under the key goes.
        for (auto at = implicit_.rbegin(); at != implicit_.rend(); ++at)
            if (at->first == key && at->second == node) {
                implicit_.erase(std::next(at).base());
                break;
            }
        const auto same = implicitIndexed_ ? implicitByKey_.find(key) : implicitByKey_.end();
        if (same != implicitByKey_.end()) {
            std::vector<Basic *> &nodes = same->second;
            for (auto at = nodes.begin(); at != nodes.end(); ++at)
                if (*at == node) {
                    nodes.erase(at);
                    break;
                }
            if (nodes.empty())
                implicitByKey_.erase(same);
        }
    }
}

const std::vector<Basic *> *_symbols::implicitUnder(const char *key) {
    if (!implicitIndexed_) {
        for (const auto &[implicitKey, node] : implicit_) {
            std::vector<Basic *> &same = implicitByKey_[implicitKey];
            same.insert(same.begin(), node);
        }
        implicitIndexed_ = true;
    }
    const auto same = implicitByKey_.find(key);
    return same == implicitByKey_.end() ? nullptr : &same->second;
}

std::vector<Basic *> _symbols::implicitSubprograms(const char *name) {
    std::vector<Basic *> found;
    if (!name || !*name)
        return found;
    const char *key = internedKey(name);
    if (const std::vector<Basic *> *own = implicitUnder(key))
        found = *own;
    // The primary unit's own declarations, as search(name, 0) adds them.
    Basic *primary = nullptr;
    if (isRight(obj_arch_body) || isRight(obj_configuration))
        primary = get_entity();
    else if (isRight(obj_pack_body))
        primary = get_package();
    if (primary && primary != this) {
        if (auto *table = dynamic_cast<_symbols *>(primary)) {
            if (const std::vector<Basic *> *theirs = table->implicitUnder(key))
                found.insert(found.end(), theirs->begin(), theirs->end());
        } else {
            for (Basic *node : primary->search(name, 0))
                if (isImplicitSubprogram(node))
                    found.push_back(node);
        }
    }
    return found;
}

SLList<Basic *> _symbols::lookup(const char *name) const {
    if (!name || !*name)
        return SLList<Basic *>();
    return symbols.lookup(internedKey(name));
}

int _context::set_context(Basic *node) {
    if (!node || !node->isRight(obj_context))
        return refuseNode("_context::set_context()", "Illegal as context clause.");
    context_link = node;
    ++searchEpoch;
    return 1;
}

// The four subprogram classes are told apart by their exact type: a general
// cast through the virtual bases walks the whole class graph on every call.
const SLList<Basic *> &parameterList(const Basic *node) {
    static const SLList<Basic *> none;
    if (!node)
        return none;
    if (const auto *subprogram = asExactly<function>(node))
        return subprogram->parameters_view();
    if (const auto *subprogram = asExactly<procedure>(node))
        return subprogram->parameters_view();
    if (const auto *subprogram = asExactly<func_body>(node))
        return subprogram->parameters_view();
    if (const auto *subprogram = asExactly<proc_body>(node))
        return subprogram->parameters_view();
    const auto *owner = dynamic_cast<const _parameters *>(node);
    return owner ? owner->parameters_view() : none;
}

// ---------------------------------------------------------------------------
// Name lookup. Every search marks itself in progress (ownlist::SearchGuard):
// one that would start again inside itself for the same node, name and depth
// can only come from links that form a cycle, and answers nothing instead.

namespace {

// Whether a node's name, upper-cased, equals a search key: compared letter by
// letter, without building the upper-cased text.
bool nameMatches(Basic *node, const char *key) {
    const char *name = node->get_name();
    return name && key && foldsTo(name, key);
}

// The name of the search in progress and its key. The searches it makes of
// other regions pass the same name on, which the caller holds unchanged until
// the outermost search returns: they take the key from here instead of
// folding the name again.
const char *searchName = nullptr;
const char *searchNameKey = nullptr;

// Makes `name` the name in progress for its lifetime, its key folded only
// when it is not that name already (KnownSearchKey restores the outer one).
class SearchKey {
public:
    explicit SearchKey(const char *name)
        : told_(name, name == searchName ? searchNameKey : internedKey(name)) {}

    const char *get() const { return searchNameKey; }

private:
    KnownSearchKey told_;
};

// Appends an answer; an answer to an empty list is taken over whole, without
// copying its cells. Most answers are empty.
inline void appendAll(SLList<Basic *> &to, SLList<Basic *> &&from) {
    if (from.empty())
        return;
    if (to.empty()) {
        to = std::move(from);
        return;
    }
    for (Basic *node : from)
        to.append(node);
}

// The use clauses searched from the last to the first, answers appended: the
// last clause's answers come first.
SLList<Basic *> searchUsesBackwards(const SLList<Basic *> &uses, const char *name, int deep) {
    SLList<Basic *> found;
    if (uses.empty())
        return found;
    // Most regions have one clause, or none beside their context clause's.
    if (uses.length() == 1) {
        Basic *only = uses.front();
        return only->search(name, deep);
    }
    constexpr int kLocal = 16;
    Basic *local[kLocal];
    std::vector<Basic *> many;
    Basic **order = local;
    if (uses.length() > kLocal) {
        many.resize(static_cast<size_t>(uses.length()));
        order = many.data();
    }
    int count = 0;
    for (Basic *use : uses)
        order[count++] = use;
    while (count > 0)
        appendAll(found, order[--count]->search(name, deep));
    return found;
}

// The matching items of the lists.
SLList<Basic *> matchingItems(std::initializer_list<const SLList<Basic *> *> lists,
                              const char *name) {
    SLList<Basic *> found;
    const SearchKey key(name);
    for (const SLList<Basic *> *list : lists)
        for (Basic *item : *list)
            if (nameMatches(item, key.get()))
                found.append(item);
    return found;
}

// The matching items of the lists in order; with `deep` the enclosing scope.
SLList<Basic *> searchLists(Basic *region, std::initializer_list<const SLList<Basic *> *> lists,
                            const char *name, int deep) {
    // A shallow search reads the lists and nothing else, so it cannot come
    // back to itself: it needs no guard.
    if (!deep)
        return name && *name ? matchingItems(lists, name) : SLList<Basic *>();
    ownlist::SearchGuard guard(region, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found = matchingItems(lists, name);
    if (region->hasScope())
        if (Basic *scope = region->get_scope())
            appendAll(found, scope->search(name, deep));
    return found;
}

}  // namespace

int useClauseOverloads = 0;

namespace {

bool isOverloadableDeclaration(const Basic *node) {
    return node->isRight(obj_subprogram) ||
           (node->isRight(obj_type) && node->isRight(type_element));
}

// Where the selected name of a use clause leads: the node it ends on (null
// when it leads back to itself or to nothing) and whether it ends with .all.
struct UseTarget {
    Basic *node = nullptr;
    bool all = false;
    Basic *region = nullptr;  // what the prefix of a named suffix denotes
};

UseTarget useTarget(const Basic *use) {
    UseTarget to;
    Basic *target = use->get_ext_ref();
    // A selected name that leads back to itself ends the walk; names are
    // short, so the first ones passed are kept on the stack.
    constexpr size_t kLocal = 8;
    Basic *local[kLocal];
    size_t count = 0;
    std::vector<Basic *> more;
    while (target && target->isRight(op_selected)) {
        for (size_t i = 0; i < count; ++i)
            if ((i < kLocal ? local[i] : more[i - kLocal]) == target)
                return UseTarget{};
        if (count < kLocal)
            local[count] = target;
        else
            more.push_back(target);
        ++count;
        if (Basic *suffix = target->get_suffix()) {
            if (count == 1) {
                Basic *prefix = target->get_prefix();
                to.region = prefix && prefix->isRight(op_selected) ? prefix->get_suffix() : prefix;
            }
            target = suffix;
        } else {
            to.all = true;
            target = target->get_prefix();
        }
    }
    to.node = target;
    return to;
}

// A use clause of a context clause as its searches need it: a package named
// with .all answers what its own table holds under the key, searched
// directly; any other clause is searched as written.
struct ResolvedUse {
    _symbols *table;
    Basic *use;
};

ResolvedUse resolveUse(Basic *use) {
    const UseTarget to = use->isRight(obj_use) ? useTarget(use) : UseTarget{};
    if (const auto *package = to.all ? asExactly<Package>(to.node) : nullptr)
        return ResolvedUse{const_cast<Package *>(package), nullptr};
    return ResolvedUse{nullptr, use};
}

// A number for each sequence of package tables that context clauses name,
// given out in the order first seen. Found by a hash of the sequence, so that
// finding a known one allocates nothing. Its tables are marked shared each
// time: a table made at the address of a freed one has the same number.
long shapeOf(const std::vector<ResolvedUse> &uses) {
    static std::vector<std::vector<const _symbols *>> shapes;
    static std::unordered_map<std::uint64_t, std::vector<long>> byHash;
    std::uint64_t hash = uses.size();
    for (const ResolvedUse &use : uses) {
        if (!use.table)
            return -1;
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(use.table)) * 0x9E3779B97F4A7C15ull;
    }
    for (const ResolvedUse &use : uses)
        use.table->shareAnswers();
    const auto same = [&uses](const std::vector<const _symbols *> &tables) {
        if (tables.size() != uses.size())
            return false;
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (tables[i] != uses[i].table)
                return false;
        return true;
    };
    std::vector<long> &candidates = byHash[hash];
    for (const long shape : candidates)
        if (same(shapes[static_cast<std::size_t>(shape)]))
            return shape;
    std::vector<const _symbols *> tables;
    for (const ResolvedUse &use : uses)
        tables.push_back(use.table);
    const long shape = static_cast<long>(shapes.size());
    shapes.push_back(std::move(tables));
    candidates.push_back(shape);
    return shape;
}

// The upper-cased text of a name, interned: what a search key equals when
// nameMatches holds.
const char *upperKey(const char *name) {
    if (!name)
        return nullptr;
    return name[0] == '\'' ? internUpper(name) : internedKey(name);
}

// The library and use clauses of recently searched context clauses, resolved
// once for many searches instead of walking each clause's selected name every
// time. An entry holds while searchEpoch is unchanged: adding or removing a
// library or use clause, setting a clause's name, and loading or unloading a
// unit all raise it, so a clause changed, or a context clause or package
// freed and another made at its address, is resolved afresh.
class ResolvedContexts {
public:
    // The clause's library clauses with the upper-cased text of their names
    // (which a search key equals when the name matches), its use clauses
    // resolved, and the number of the packages they name (shapeOf).
    struct Entry {
        const Basic *context = nullptr;
        unsigned long epoch = 0;
        std::vector<std::pair<Basic *, const char *>> libraries;
        std::vector<ResolvedUse> uses;
        long shape = -1;
    };

    const Entry &of(const Basic *context) {
        const auto bits = reinterpret_cast<std::uintptr_t>(context) * 0x9E3779B97F4A7C15ull;
        Entry &entry = entries_[(bits >> 32) % kEntries];
        if (entry.context == context && entry.epoch == searchEpoch)
            return entry;
        entry.context = context;
        entry.epoch = searchEpoch;
        entry.libraries.clear();
        if (const SLList<Basic *> *libraries = context->view_libraries())
            for (Basic *library : *libraries)
                entry.libraries.emplace_back(library, upperKey(library->get_name()));
        entry.uses.clear();
        if (const SLList<Basic *> *uses = context->view_uses())
            for (Basic *use : *uses)
                entry.uses.push_back(resolveUse(use));
        entry.shape = shapeOf(entry.uses);
        return entry;
    }

private:
    static constexpr std::size_t kEntries = 8;
    Entry entries_[kEntries];
};

ResolvedContexts resolvedContexts;

// The name and the clause left out for the innermost DeferredContext.
const char *deferredName = nullptr;
Basic *deferredContext = nullptr;

// Whether a design unit leaves its context clause out of a search of `name`.
bool defers(Basic *context, const char *name) {
    if (!deferredName || name != deferredName || deferredContext)
        return false;
    if (resolvedContexts.of(context).shape < 0)
        return false;
    deferredContext = context;
    return true;
}
}  // namespace

KnownSearchKey::KnownSearchKey(const char *name, const char *key)
    : outerName_(searchName), outerKey_(searchNameKey) {
    searchName = name;
    searchNameKey = key;
}

KnownSearchKey::~KnownSearchKey() {
    searchName = outerName_;
    searchNameKey = outerKey_;
}

DeferredContext::DeferredContext(const char *name)
    : outerName_(deferredName), outerContext_(deferredContext) {
    deferredName = name;
    deferredContext = nullptr;
}

DeferredContext::~DeferredContext() {
    deferredName = outerName_;
    deferredContext = outerContext_;
}

Basic *DeferredContext::context() const { return deferredContext; }

long sharedContextShape(Basic *context, const char *name) {
    if (!context || !context->isRight(obj_context) || !name || !*name)
        return -1;
    const char *key = internedKey(name);
    const ResolvedContexts::Entry &entry = resolvedContexts.of(context);
    for (const auto &library : entry.libraries)
        if (library.second == key)
            return -1;
    return entry.shape;
}

namespace {
// The shallow search of an architecture's entity or a package body's
// package. An entity or a package has no primary unit of its own, so its
// shallow search answers its own table under the key: read here directly.
// Any other node is asked as written.
SLList<Basic *> searchPrimary(Basic *primary, const char *name, const char *key) {
    if (const auto *entity = asExactly<Entity>(primary))
        return entity->lookupKey(key);
    if (const auto *package = asExactly<Package>(primary))
        return package->lookupKey(key);
    return primary->search(name, 0);
}
}  // namespace

SLList<Basic *> _symbols::search(const char *name, int deep) {
    // An architecture body or configuration sees its entity's declarations, a
    // package body its package's.
    const object_type kind = get_object_type();
    const bool hasPrimary =
        kind == obj_arch_body || kind == obj_configuration || kind == obj_pack_body;
    // A shallow search of any other region reads its own table and nothing
    // else, so it cannot come back to itself: it needs no guard.
    if (!deep && !hasPrimary) {
        if (!name || !*name)
            return {};
        const SearchKey key(name);
        return symbols.lookup(key.get());
    }
    ownlist::SearchGuard guard(this, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    const SearchKey key(name);
    found = symbols.lookup(key.get());

    Basic *primary = nullptr;
    if (kind == obj_arch_body || kind == obj_configuration)
        primary = get_entity();
    else if (kind == obj_pack_body)
        primary = get_package();
    if (primary)
        appendAll(found, searchPrimary(primary, name, key.get()));
    if (!deep)
        return found;

    if (hasContext() && nameMatches(this, key.get()))
        found.append(this);
    if (kind == obj_arch_body && primary && nameMatches(primary, key.get()))
        found.append(primary);

    // Use clauses, each list from its last clause to its first: the region's
    // own, then those of its entity or package.
    if (!uses_list.empty())
        appendAll(found, searchUsesBackwards(uses_list, name, deep));
    if (primary)
        if (const SLList<Basic *> *theirs = primary->view_uses(); theirs && !theirs->empty())
            appendAll(found, searchUsesBackwards(*theirs, name, deep));

    // A design unit ends with its context clause; other regions climb.
    if (hasContext()) {
        if (Basic *context = get_context())
            if (!defers(context, name))
                appendAll(found, context->search(name, deep));
        return found;
    }
    if (Basic *scope = get_scope())
        appendAll(found, scope->search(name, deep));
    return found;
}

// ---------------------------------------------------------------------------
// Regions without a symbol table search their lists.

SLList<Basic *> procedure::search(const char *name, int deep) {
    return searchLists(this, {&parameters_view()}, name, deep);
}

SLList<Basic *> function::search(const char *name, int deep) {
    return searchLists(this, {&parameters_view()}, name, deep);
}

SLList<Basic *> Component::search(const char *name, int deep) {
    return searchLists(this, {&generics_view(), &ports_view()}, name, deep);
}

namespace {
// The search of a context clause some of whose use clauses are searched as
// written: they may search other regions, and so come back to this one.
SLList<Basic *> searchClausesAsWritten(Basic *context, const char *name) {
    ownlist::SearchGuard guard(context, name, 0);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    const SearchKey key(name);
    for (Basic *library : *context->view_libraries())
        if (nameMatches(library, key.get()))
            found.prepend(library);
    // A copy: the searches of the clauses may resolve other context clauses.
    const std::vector<ResolvedUse> uses = resolvedContexts.of(context).uses;
    for (auto use = uses.rbegin(); use != uses.rend(); ++use)
        appendAll(found, use->table ? use->table->lookupKey(key.get())
                                    : use->use->search(name, 0));
    return found;
}
}  // namespace

// Its library clauses, the last matching one first, then what its use
// clauses make visible, the last clause first.
SLList<Basic *> Context::search(const char *name, int) {
    if (!name || !*name)
        return {};
    const ResolvedContexts::Entry &entry = resolvedContexts.of(this);
    // A clause naming packages with .all only reads their tables, so it
    // cannot come back to itself: it needs no guard.
    if (entry.shape < 0)
        return searchClausesAsWritten(this, name);
    SLList<Basic *> found;
    const SearchKey key(name);
    for (const auto &library : entry.libraries)
        if (library.second == key.get())
            found.prepend(library.first);
    for (auto use = entry.uses.rbegin(); use != entry.uses.rend(); ++use)
        appendAll(found, use->table->lookupKey(key.get()));
    return found;
}

// What the clause makes visible: the item it names, everything a package
// declares ("P.all"), or every primary unit of a library ("L.all"), which is
// loaded from its file the first time its name is looked up.
SLList<Basic *> Use::search(const char *name, int) {
    ownlist::SearchGuard guard(this, name, 0);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    const UseTarget to = useTarget(this);
    Basic *target = to.node;
    if (!target)
        return found;
    if (to.all && target->isRight(obj_library)) {
        Lib *lib = gLib().open(target->get_name());
        Design *unit = lib ? lib->search(name, "") : nullptr;
        // Only a primary unit is named so: a name holding "__" (no VHDL
        // identifier) must not reach a secondary unit's entry.
        const char *secondary = unit ? unit->get_sname(1) : nullptr;
        if (unit && !(secondary && *secondary) && unit->load(0))
            if (Basic *top = unit->get_top())
                found.append(top);
        return found;
    }
    if (to.all)
        return target->search(name, 0);
    if (target->hasName() && nameMatches(target, internedKey(name))) {
        // A named subprogram or enumeration literal stands for every
        // overloaded declaration of that name in the package (VHDL-93 forms).
        if (useClauseOverloads && to.region && to.region->isRegion() && isOverloadableDeclaration(target))
            for (Basic *declaration : to.region->search(name, 0))
                if (declaration && isOverloadableDeclaration(declaration))
                    found.append(declaration);
        if (found.empty())
            found.append(target);
    }
    return found;
}

// The configured block and the clause's use clauses (the last first); with
// `deep` the enclosing scope.
SLList<Basic *> Block_conf::search(const char *name, int deep) {
    ownlist::SearchGuard guard(this, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    if (Basic *block = get_block_spec())
        found = block->search(name, 0);
    appendAll(found, searchUsesBackwards(uses_list, name, 0));
    if (deep)
        if (Basic *scope = get_scope())
            appendAll(found, scope->search(name, deep));
    return found;
}

// The generics and ports of its component; with `deep` the enclosing scope.
SLList<Basic *> Comp_conf::search(const char *name, int deep) {
    ownlist::SearchGuard guard(this, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    if (Basic *component = get_component())
        found = component->search(name, 0);
    if (deep)
        if (Basic *scope = get_scope())
            appendAll(found, scope->search(name, deep));
    return found;
}
