// Reading a unit file. Every read that cannot deliver its element throws
// UnitReadAbandoned, which only Design::load catches; the load then reports
// one failure. Nodes are made in the attribute pass before any link is read,
// so a reference to another unit loads that unit on the spot, and units that
// refer to each other meet a unit already made. A unit that links into a load
// still in progress stands or falls with that load: if it fails, so does the
// unit, and no half-linked unit is ever answered as loaded.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"
#include "nodes/literals.h"
#include "vif/records.h"
#include "vif/writer.h"

namespace {

const char *const kLoadWhere = "Design::load()";

// Loads in progress, outermost first; a unit's position is its depth. Each
// unit stands here at most once, so the depth is bounded by the number of
// units; the bound below only keeps a pathological chain off the C++ stack.
std::vector<Design *> &loadsInProgress() {
    static std::vector<Design *> loads;
    return loads;
}
constexpr std::size_t kMaxLoadDepth = 1000;

void reportFailure(const char *path) {
    errCtl.error(st_error, kLoadWhere,
                 "Failure while loading VIF file `%s'. It does not seem to be the version %s. "
                 "That should be reanalyzed.",
                 path ? path : "", vif::kVersion);
}

[[noreturn]] void abandon() { throw UnitReadAbandoned{}; }

bool isUnitKind(int kind) {
    return kind == obj_entity || kind == obj_arch_body || kind == obj_package ||
           kind == obj_pack_body || kind == obj_configuration;
}

}  // namespace

// ---------------------------------------------------------------------------
// Header.

int Design::loadHeader() {
    if (count > 0)
        return file.seek(vif::kHeaderSize, SEEK_SET);
    if (file.readWord() != vif::kMagic)
        return 0;
    const char *version = file.readString();
    if (!version || std::strcmp(version, vif::kVersion) != 0)
        return -1;
    file.readString();  // the notice
    // Read everything before keeping anything, so a header cut short leaves
    // the unit as it was.
    const int kind = file.readByte();
    const char *primary = file.readString();
    const char *secondary = file.readString();
    file.readString();  // the path it was saved to: the unit keeps the one it is read from
    const char *sourcePath = file.readString();
    const int nodeCount = file.readWord();
    const int savedAt = file.readWord();
    const int level = file.readWord();
    if (!isUnitKind(kind) || nodeCount <= 0 || file.tell() > vif::kHeaderSize)
        return 0;
    type = object_type(kind);
    pname = primary;
    sname = secondary;
    spath = sourcePath;
    count = nodeCount;
    stamp = savedAt;
    spec = level;
    return file.seek(vif::kHeaderSize, SEEK_SET);
}

// ---------------------------------------------------------------------------
// Records.

Basic *Design::create_stored_literal(int line, literal_kind kind, const char *text, double number,
                                     const char *value) {
    const int id = nextId();
    switch (kind) {
    case lit_integer:
    case lit_float: return enter(obj_literal, new abstract_literal(id, line, kind, text, number));
    case lit_string:
    case lit_bit_string: return enter(obj_literal, new string_literal(id, line, kind, text, value));
    case lit_null: return enter(obj_literal, new null_literal(id, line, text));
    default: return nullptr;
    }
}

int Design::loadAttributes(int) {
    const int kind = file.readByte();
    vif::AttrValues values;
    values.line = file.readWord();
    const vif::AttrRecord *record = vif::attrRecord(kind);
    if (!record)
        return 0;
    for (int k = 0; k < record->size; ++k)
        if (!vif::readItem(file, record->items[k], values))
            return 0;
    // Every record must make exactly one node, or every later id would shift.
    const int before = nodes.count();
    return record->make(*this, values) && nodes.count() == before + 1 ? 1 : 0;
}

int Design::loadRelations(int index) {
    Basic *node = nodes.data(index);
    if (!node)
        return 0;
    node->set_flag(reinterpret_cast<void *>(static_cast<std::intptr_t>(file.readWord())));
    const vif::Record *record = vif::relationRecord(nodes.key(index), node);
    if (!record)
        return 0;
    // A reference word names a node of this unit by its id, or a node of
    // another unit; null when it names none.
    auto resolve = [this](int word) -> Basic * {
        if (word >= 0)
            return word < nodes.count() ? nodes.data(word) : nullptr;
        return tieExternalLink(word);
    };
    for (const vif::Field &field : *record) {
        if (!vif::fieldApplies(field, node))
            continue;
        for (;;) {
            const int word = file.readWord();
            if (word == vif::kEnd)
                break;
            // The setter gets what the word names, null included, and
            // reports what it refuses; a null reference fails the record
            // even where the setter would take it.
            Basic *target = resolve(word);
            const int accepted = (node->*field.put)(target);
            if (!target || !accepted)
                return 0;
            if (field.shape != vif::Field::list)
                break;
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// External links.

void Design::noteLinkInto(Design *other) {
    int depth = -1;
    if (other->loadState == LoadState::loading)
        depth = other->loadDepth;
    else if (other->loadState == LoadState::provisional)
        depth = other->loadDependsOn;
    if (depth >= 0 && (loadDependsOn < 0 || depth < loadDependsOn))
        loadDependsOn = depth;
}

Basic *Design::tieExternalLink(int code) {
    // A link code names an earlier link record; one that none gave names no
    // node, and the setter refuses the null.
    if (code <= vif::kFirstLinkCode) {
        const long long entry = static_cast<long long>(vif::kFirstLinkCode) - code;
        return entry < static_cast<long long>(links.size())
                   ? links[static_cast<std::size_t>(entry)]
                   : nullptr;
    }
    if (code != vif::kNewLink)
        abandon();

    gLib libraries;
    const char *libraryName = file.readString();
    Lib *library = libraries.open(libraryName);
    if (!library)
        abandon();  // reported as undefined
    const char *primary = file.readString();
    const char *secondary = file.readString();
    const char *name = file.readString();
    const int id = file.readWord();
    Design *other = library->search(primary ? primary : "", secondary ? secondary : "");
    if (!other) {
        errCtl.error(st_error, "Design::tieExternalLink()",
                     "Not exist design unit `%s__%s' in library `%s'.", primary ? primary : "",
                     secondary ? secondary : "", libraryName ? libraryName : "");
        abandon();
    }
    if (!other->load(0))
        abandon();  // reported by its own load
    noteLinkInto(other);
    Basic *node = other->data(id);
    const char *found = node && node->hasName() ? node->get_name() : nullptr;
    if (!found || !name || std::strcmp(found, name) != 0)
        abandon();
    addLink(node);
    return node;
}

// ---------------------------------------------------------------------------
// The driver.

// Reads from the header on; 1 when the whole unit was read. Reads that fail
// throw, and the caller catches.
int Design::readBody() {
    if (loadHeader() != 1)
        return 0;
    const object_type kind = type;
    // Nodes are numbered by the attribute pass from 0: the node table must be
    // empty, and the pass must end with the design-unit node of the header's kind.
    if (nodes.count() != 0)
        return 0;
    forgetLinks();
    if (file.readWord() != vif::kEnd)
        return 0;
    for (int i = 0; i < count; ++i)
        if (!loadAttributes(i))
            return 0;
    if (!top || top->get_object_type() != kind)
        return 0;
    if (file.readWord() != vif::kEnd)
        return 0;
    for (int i = 0; i < nodes.count(); ++i)
        if (!loadRelations(i))
            return 0;
    return file.readWord() == vif::kEnd;
}

// Ends a full load. A unit that linked into a load still in progress further
// out is provisional and waits on that load; one that did not is loaded, with
// every unit that waited on it. A failure fails the unit and every unit that
// waited on it, and takes their nodes out of use.
void Design::finishLoad(bool ok) {
    auto &loads = loadsInProgress();
    loads.pop_back();
    const int depth = loadDepth;
    loadDepth = -1;
    std::vector<Design *> waiting;
    waiting.swap(loadPending);
    if (!ok) {
        waiting.push_back(this);
        for (Design *unit : waiting) {
            unit->loadState = LoadState::failed;
            unit->loadDependsOn = -1;
            unit->top = nullptr;
            unit->nodes.clean();
            unit->forgetLinks();
        }
        return;
    }
    if (loadDependsOn >= 0 && loadDependsOn < depth) {
        Design *outer = loads[loadDependsOn];
        waiting.push_back(this);
        for (Design *unit : waiting) {
            unit->loadState = LoadState::provisional;
            unit->loadDependsOn = loadDependsOn;
            outer->loadPending.push_back(unit);
        }
        return;
    }
    waiting.push_back(this);
    for (Design *unit : waiting) {
        unit->loadState = LoadState::done;
        unit->loadDependsOn = -1;
        readUnits().push_back(unit);
    }
}

Design *Design::load(int headerOnly) {
    if (loadState == LoadState::failed) {
        reportFailure(path);
        return nullptr;
    }
    // Made in memory, loaded before, or being loaded further out (whose
    // nodes all exist already): answered at once.
    if (top || loadState == LoadState::loading)
        return this;
    // A unit file still being written by the writer thread is read once written.
    vif::drainWrites();
    if (!path || !file.ropen(path)) {
        errCtl.error(st_error, kLoadWhere, "File `%s' can not be opened to read.",
                     path ? path : "");
        return nullptr;
    }

    if (headerOnly) {
        int accepted = 0;
        try {
            accepted = loadHeader();
        } catch (const UnitReadAbandoned &) {
            accepted = 0;
        }
        file.close();
        if (accepted != 1) {
            loadState = LoadState::failed;
            reportFailure(path);
            return nullptr;
        }
        return this;
    }

    auto &loads = loadsInProgress();
    loadDepth = static_cast<int>(loads.size());
    loadDependsOn = -1;
    loadState = LoadState::loading;
    loads.push_back(this);
    bool ok = false;
    try {
        ok = loads.size() <= kMaxLoadDepth && readBody();
    } catch (const UnitReadAbandoned &) {
        ok = false;
    }
    file.close();
    finishLoad(ok);
    if (!ok) {
        reportFailure(path);
        return nullptr;
    }
    return this;
}
