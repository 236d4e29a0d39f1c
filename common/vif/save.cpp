// Writing a unit file. The unit is written into a temporary file beside its
// unit file (vif/temporary.h) that becomes the unit file only when every
// write succeeded, so a failed save leaves the previous unit file as it was. Nodes
// of other units are written as link records, numbered in the order they are
// first met; a hash index beside the link table finds a node's code at once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "vif/records.h"
#include "vif/stop_point.h"
#include "vif/writer.h"

namespace {

const char *const kSaveWhere = "Design::save()";

// Slots of the link index kept, emptied, from one save of a unit to the next.
constexpr std::size_t kKeptLinkSlots = 1024;

std::size_t slotOf(const Basic *node, std::size_t size) {
    auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & (size - 1);
}

// Bytes a string takes in the file: a null string is its NUL alone.
long stringBytes(const char *s) { return s ? long(std::strlen(s)) + 2 : 1; }

// Bytes the header items take: they must fit in the header block.
long headerBytes(const char *pname, const char *sname, const char *path, const char *spath) {
    return 4 + stringBytes(vif::kVersion) + stringBytes(vif::kNotice) + 1 + stringBytes(pname) +
           stringBytes(sname) + stringBytes(path) + stringBytes(spath) + 3 * 4;
}

// A name that would not stay one file name inside the library directory.
bool unsafeFileName(const char *name) {
    return !name || !*name || std::strchr(name, '/') || std::strcmp(name, ".") == 0 ||
           std::strcmp(name, "..") == 0;
}

// The design-unit node a node lies in: the first node along its scope chain
// that has a context clause. A chain that ends, or turns in a circle
// (stepped twice as fast by a second pointer), has none.
Basic *unitNodeOf(Basic *node) {
    auto up = [](Basic *n) -> Basic * {
        return (n && !n->hasContext() && n->hasScope()) ? n->get_scope() : nullptr;
    };
    Basic *slow = node;
    Basic *fast = node;
    for (;;) {
        for (int step = 0; step < 2; ++step) {
            if (!fast)
                return nullptr;
            if (fast->hasContext())
                return fast;
            fast = up(fast);
        }
        slow = up(slow);
        if (slow && slow == fast)
            return nullptr;
    }
}

// The names a link record gives for a design unit: its library, primary
// and secondary names, as the bytes of the three strings; false when a
// reader could not find the unit again by them.
bool unitNamesOf(Basic *unit, std::string &bytes) {
    Basic *library = unit->hasScope() ? unit->get_scope() : nullptr;
    if (!library || !library->hasName() || !library->get_name())
        return false;
    const char *primary = unit->get_name();
    const char *secondary = "";
    const object_type unitType = unit->get_object_type();
    if (unitType == obj_arch_body) {
        Basic *entity = unit->get_entity();
        if (!entity)
            return false;
        primary = entity->get_name();
        secondary = unit->get_name();
    } else if (unitType == obj_pack_body) {
        secondary = unit->get_name();
    }
    if (!primary || !secondary)
        return false;
    // As FileCtl::writeString writes each.
    bytes.clear();
    for (const char *name : {library->get_name(), primary, secondary}) {
        bytes += '\x22';
        bytes += name;
        bytes += '\0';
    }
    return true;
}

// The link-record names of the units the save in progress links into: most
// new links of a unit lead into a few units. Every save starts without them,
// since names may change between saves; past kKept units, the one kept
// longest makes room.
class LinkedUnits {
public:
    void clear() {
        for (Entry &entry : entries_)
            entry.unit = nullptr;
        next_ = 0;
    }
    // The names of the unit; null when a reader could not find it by them.
    const std::string *namesOf(Basic *unit) {
        for (const Entry &entry : entries_)
            if (entry.unit == unit)
                return &entry.names;
        Entry &entry = entries_[next_];
        entry.unit = nullptr;
        if (!unitNamesOf(unit, entry.names))
            return nullptr;
        entry.unit = unit;
        next_ = (next_ + 1) % kKept;
        return &entry.names;
    }

private:
    static constexpr std::size_t kKept = 8;
    struct Entry {
        Basic *unit = nullptr;
        std::string names;
    };
    Entry entries_[kKept];
    std::size_t next_ = 0;
};
LinkedUnits linkedUnits;

}  // namespace

// ---------------------------------------------------------------------------
// The link table and its hash index.

inline int Design::findLink(Basic *node, std::size_t &slot) const {
    if (linkSlots.empty())
        return 0;
    const std::size_t mask = linkSlots.size() - 1;
    for (slot = slotOf(node, linkSlots.size());; slot = (slot + 1) & mask) {
        const int position = linkSlots[slot];
        if (position < 0)
            return 0;
        // addLink gives the link at `position` this code.
        if (links[static_cast<std::size_t>(position)] == node)
            return vif::kFirstLinkCode - position;
    }
}

// `slot` is the free slot that ended the node's probe in findLink: the node
// goes there unless the index must grow first.
void Design::addLink(Basic *node, std::size_t slot) {
    const int position = static_cast<int>(links.size());
    links.push_back(node);
    // Keep the index at most half full; grow by rehashing every position.
    // The table takes room for as many links as the index then holds.
    if (links.size() * 2 > linkSlots.size()) {
        std::size_t size = linkSlots.empty() ? 64 : linkSlots.size() * 2;
        linkSlots.assign(size, -1);
        links.reserve(size / 2);
        for (std::size_t p = 0; p < links.size(); ++p) {
            std::size_t i = slotOf(links[p], size);
            while (linkSlots[i] >= 0)
                i = (i + 1) & (size - 1);
            linkSlots[i] = static_cast<int>(p);
        }
        return;
    }
    linkSlots[slot] = position;
}

void Design::addLink(Basic *node) {
    std::size_t slot = 0;
    if (!linkSlots.empty()) {
        const std::size_t mask = linkSlots.size() - 1;
        slot = slotOf(node, linkSlots.size());
        while (linkSlots[slot] >= 0)
            slot = (slot + 1) & mask;
    }
    addLink(node, slot);
}

// The table and its index keep their storage, emptied, for the next save of
// the unit unless the index grew large; findLink finds nothing in the index
// while the table is empty.
void Design::forgetLinks() {
    links.clear();
    if (linkSlots.size() <= kKeptLinkSlots) {
        std::fill(linkSlots.begin(), linkSlots.end(), -1);
    } else {
        std::vector<int>().swap(linkSlots);
        std::vector<Basic *>().swap(links);
    }
}

// ---------------------------------------------------------------------------
// Header.

int Design::saveHeader() { return writeHeader(headerBytes(pname, sname, path, spath)); }

int Design::writeHeader(long size) {
    // A unit without its design-unit node is no unit; a header whose items
    // would run past its 512 bytes would overwrite the body.
    if (!top || size > vif::kHeaderSize)
        return 0;

    file.writeWord(vif::kMagic);
    file.writeString(vif::kVersion);
    file.writeString(vif::kNotice);
    file.writeByte(type);
    file.writeString(pname);
    file.writeString(sname);
    file.writeString(path);
    file.writeString(spath);
    count = nodes.count();
    file.writeWord(count);
    stamp = static_cast<int>(static_cast<std::int64_t>(std::time(nullptr)));
    file.writeWord(stamp);
    file.writeWord(spec);
    // Zeros up to the body, also over a longer header written before.
    file.writeZeros(vif::kHeaderSize - size);
    return 1;
}

// ---------------------------------------------------------------------------
// Records.

// A reference is written for every link and list item of every node, through
// the cursor of the record: the two are inline in the writing of a relation
// record, and so is the code of a node of another unit linked before; only a
// new link record is out of line, with the stream handed back to it.
namespace {

// The node table of the unit being saved, copied flat at the start of the
// save: both passes walk it and every reference tests its node against it,
// which the table's blocks make dearer. Each save fills it afresh, as the
// unit's nodes change between saves; its storage is kept for the next save.
class SavedNodes {
public:
    void fill(const LinearMap<object_type, Basic *> &table) {
        const int n = table.count();
        nodes_.resize(static_cast<std::size_t>(n));
        kinds_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            nodes_[static_cast<std::size_t>(i)] = table.data(i);
            kinds_[static_cast<std::size_t>(i)] = table.key(i);
        }
    }
    int count() const { return static_cast<int>(nodes_.size()); }
    Basic *node(int i) const { return nodes_[static_cast<std::size_t>(i)]; }
    object_type kind(int i) const { return kinds_[static_cast<std::size_t>(i)]; }
    // As Design::owns, its id tested once against the table.
    bool owns(const Basic *node) const {
        const auto id = static_cast<std::size_t>(static_cast<unsigned>(node->get_id_number()));
        return id < nodes_.size() && nodes_[id] == node;
    }
    void swap(SavedNodes &other) noexcept {
        nodes_.swap(other.nodes_);
        kinds_.swap(other.kinds_);
    }

private:
    std::vector<Basic *> nodes_;
    std::vector<object_type> kinds_;
};

// The flat table of a save, its storage taken from the one the last save
// left and handed back at the end. A save begun while one is under way (at
// exit, from a report within it) finds none to take and makes its own.
class SaveScratch {
public:
    explicit SaveScratch(const LinearMap<object_type, Basic *> &table) {
        table_.swap(spare());
        table_.fill(table);
    }
    ~SaveScratch() { table_.swap(spare()); }
    SaveScratch(const SaveScratch &) = delete;
    SaveScratch &operator=(const SaveScratch &) = delete;
    const SavedNodes &nodes() const { return table_; }

private:
    // Never destroyed: a unit may still be saved at exit, after static
    // objects began to be destroyed.
    static SavedNodes &spare() {
        static auto *kept = new SavedNodes;
        return *kept;
    }
    SavedNodes table_;
};

inline int saveReference(Design &unit, const SavedNodes &nodes, FileCursor &out,
                         Basic *node) {
    if (!node) {
        out.writeWord(vif::kEnd);
        return 1;
    }
    if (nodes.owns(node)) {
        out.writeWord(node->get_id_number());
        return 1;
    }
    // A node linked before is its code; only a new link record goes out
    // through the stream itself.
    std::size_t slot = 0;
    const int known = unit.findLink(node, slot);
    if (known <= vif::kFirstLinkCode) {
        out.writeWord(known);
        return 1;
    }
    out.release();
    const int ok = unit.untieNewLink(node, slot);
    out.resume();
    return ok;
}

inline int saveReferences(Design &unit, const SavedNodes &nodes, FileCursor &out,
                          const SLList<Basic *> &list) {
    for (Basic *node : list) {
        // A list holds no null element; one would read back as the list's end.
        if (!node || !saveReference(unit, nodes, out, node))
            return 0;
    }
    out.writeWord(vif::kEnd);
    return 1;
}

// The attribute records of the nodes from `first` up to `last`, through one
// cursor; 0 at the first node that is missing or has no record.
int attributeRecords(FileCtl<FILE *> &file, const SavedNodes &nodes, int first, int last) {
    FileCursor out(file);
    for (int i = first; i < last; ++i) {
        Basic *node = nodes.node(i);
        if (!node)
            return 0;
        // The factories enter every node under its own object kind.
        const object_type type = nodes.kind(i);
        out.writeByte(type);
        out.writeWord(node->get_line_number());
        const vif::AttrRecord *record = vif::attrRecord(type);
        if (!record)
            return 0;
        for (int k = 0; k < record->size; ++k)
            vif::writeItem(out, record->items[k], node);
    }
    return 1;
}

// The relation records of the nodes of `unit` from `first` up to `last`,
// through one cursor; 0 at the first that cannot be written.
int relationRecords(Design &unit, FileCtl<FILE *> &file, const SavedNodes &nodes, int first,
                    int last) {
    FileCursor out(file);
    for (int i = first; i < last; ++i) {
        Basic *node = nodes.node(i);
        if (!node)
            return 0;
        out.writeWord(static_cast<int>(reinterpret_cast<std::intptr_t>(node->get_flag())));
        const vif::Record *record = vif::relationRecord(nodes.kind(i), node);
        if (!record)
            return 0;
        for (const vif::Field &field : *record) {
            if (!vif::fieldApplies(field, node))
                continue;
            int ok;
            if (field.shape != vif::Field::list)
                ok = saveReference(unit, nodes, out, field.read(node));
            else if (const SLList<Basic *> *list = field.readView(node))
                ok = saveReferences(unit, nodes, out, *list);
            else
                ok = saveReferences(unit, nodes, out, (node->*field.gen)());
            if (!ok)
                return 0;
        }
    }
    return 1;
}

}  // namespace

// A record of a node at a position past the table is refused by the
// record's own test of its node.
int Design::saveAttributes(int index) {
    if (index < 0 || index >= nodes.count())
        return 0;
    const SaveScratch scratch(nodes);
    return attributeRecords(file, scratch.nodes(), index, index + 1);
}

int Design::saveRelations(int index) {
    if (index < 0 || index >= nodes.count())
        return 0;
    const SaveScratch scratch(nodes);
    return relationRecords(*this, file, scratch.nodes(), index, index + 1);
}

int Design::untieExternalLink(Basic *node) {
    if (!node)
        return 0;
    std::size_t slot = 0;
    const int known = findLink(node, slot);
    if (known <= vif::kFirstLinkCode) {
        file.writeWord(known);
        return 1;
    }
    return untieNewLink(node, slot);
}

int Design::untieNewLink(Basic *node, std::size_t slot) {
    // Only a named node inside a design unit that lies in a library can be
    // found again by a reader; anything else would make an unloadable file.
    Basic *unit = unitNodeOf(node);
    const char *name = unit && node->hasName() ? node->get_name() : nullptr;
    if (!name)
        return 0;
    const std::string *unitNames = linkedUnits.namesOf(unit);
    if (!unitNames)
        return 0;

    addLink(node, slot);
    file.writeWord(vif::kNewLink);
    file.writeEncoded(reinterpret_cast<const unsigned char *>(unitNames->data()),
                      unitNames->size());
    file.writeString(name);
    file.writeWord(node->get_id_number());
    return 1;
}

// ---------------------------------------------------------------------------
// The driver.

Design *Design::save(int headerOnly) {
    const char *shown = path ? path : "";
    if (!path || !*path) {
        errCtl.error(st_error, kSaveWhere, "File `%s' can not be opened to save.", shown);
        return nullptr;
    }
    // Refusals of the unit itself, each in its own words: no design-unit
    // node, a name that would not stay one file name inside the library
    // directory, names and paths too long for the header block.
    if (!top) {
        errCtl.error(st_error, kSaveWhere, "File `%s' is not saved: no design unit to save.",
                     shown);
        return nullptr;
    }
    const char *badName = unsafeFileName(pname)                          ? pname
                          : *get_sname(1) && unsafeFileName(get_sname(1)) ? get_sname(1)
                                                                          : nullptr;
    if (badName) {
        errCtl.error(st_error, kSaveWhere,
                     "File `%s' is not saved: the unit name `%s' can not be a file name.", shown,
                     badName);
        return nullptr;
    }
    const long headerSize = headerBytes(pname, sname, path, spath);
    if (headerSize > vif::kHeaderSize) {
        errCtl.error(st_error, kSaveWhere,
                     "File `%s' is not saved: the unit's names do not fit in the file header.",
                     shown);
        return nullptr;
    }

    if (headerOnly) {
        // The header has a fixed size, so rewriting it in place never
        // touches the body; the file must have been written first.
        vif::drainWrites();
        if (!file.rwopen(path)) {
            errCtl.error(st_error, kSaveWhere, "File `%s' can not be opened to save.", shown);
            return nullptr;
        }
        const int written = writeHeader(headerSize);
        file.seek(0, SEEK_END);
        if (!file.close() || !written) {
            errCtl.error(st_error, kSaveWhere,
                         written ? "File `%s' can not be opened to save."
                                 : "File `%s' is not an intermediate-form file of this version.",
                         shown);
            return nullptr;
        }
        return this;
    }

    Lib::listBeforeWriting(this);
    vif::Temporary temporary;
    const vif::UnitFile known = newFile        ? vif::UnitFile::knownNew
                                : fileUnlisted ? vif::UnitFile::askWhenPublished
                                               : vif::UnitFile::ask;
    if (!vif::createTemporary(path, known, temporary) || !file.wopenDescriptor(temporary.fd)) {
        errCtl.error(st_error, kSaveWhere, "File `%s' can not be opened to save.", shown);
        return nullptr;
    }
    // With a writer thread, the file is gathered whole and handed over; one
    // too large for it is written here, after the writer finished.
    const bool background = vif::writingInBackground();
    if (background)
        file.holdGathered(vif::kLargestQueuedFile, [] { vif::drainWrites(); });

    bool ok = writeHeader(headerSize);
    if (ok) {
        forgetLinks();
        linkedUnits.clear();
        file.writeWord(vif::kEnd);
        const SaveScratch scratch(nodes);
        const SavedNodes &table = scratch.nodes();
        ok = attributeRecords(file, table, 0, table.count());
        if (ok) {
            file.writeWord(vif::kEnd);
            ok = relationRecords(*this, file, table, 0, table.count());
        }
    }
    if (ok)
        file.writeWord(vif::kEnd);
    if (ok && background && file.holdsWhole()) {
        vif::PendingFile pending{temporary, nullptr, 0, path, this};
        vif::reuseBlock(pending, static_cast<std::size_t>(file.tell()));
        pending.temporary.fd = file.takeGathered(pending.bytes, pending.capacity, pending.size);
        vif::queueFile(std::move(pending));
        newFile = fileUnlisted = false;
        return this;
    }
    bool written = false;
    temporary.fd = file.detachDescriptor(written);
    const bool stored = written && !injectedWriteFailure();
    if (!ok || !stored)
        vif::discardTemporary(temporary);
    if (!ok || !stored || !vif::publishTemporary(temporary, path)) {
        errCtl.error(st_error, kSaveWhere,
                     ok ? "File `%s' can not be opened to save."
                        : "File `%s' is not an intermediate-form file of this version.",
                     shown);
        return nullptr;
    }
    // The file is there now; a later save of it asks for its mode again, in
    // case it was changed meanwhile.
    newFile = fileUnlisted = false;
    return this;
}
