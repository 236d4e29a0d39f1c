// The design-unit container: one entity, architecture body, package, package
// body or configuration with every node of it. Nodes are made only through
// the create factories, which number them: a node's id is its position in the
// unit's node table. A factory that refuses reports and makes no node.
#ifndef HOX_FENNICK_H
#define HOX_FENNICK_H

#include <cstdio>

#include "ir/filectl.h"
#include "ir/maps.h"
#include "ir/ostrel.h"

class Design {
public:
    Design();
    // Releases nothing: names and paths are held by pointer for the run, and
    // the nodes live until the process ends or the unit is unloaded.
    ~Design();
    Design(const Design &) = delete;
    Design &operator=(const Design &) = delete;

    // Names and paths. The texts are stored by pointer, never copied.
    const char *get_pname() const { return pname; }
    // Argument 0: the stored secondary name. Otherwise the secondary part of
    // the unit's file name: empty for an entity or a configuration.
    const char *get_sname(int part) const;
    // Only an architecture body takes a primary name after creation.
    void set_pname(const char *name);
    // Only an entity (latest architecture) or a configuration (its entity)
    // takes a secondary name after creation.
    void set_sname(const char *name);
    const char *get_path() const { return path; }
    void set_path(const char *name) { path = name; }
    // A unit file that did not exist when its library was listed: its first
    // save need not ask the file system for the mode of a file to replace.
    bool is_new_file() const { return newFile; }
    void set_new_file(bool isNew) { newFile = isNew; }
    // Filed before its library listed its directory: whether a unit file is
    // there is asked as late as the save allows, when the file is published.
    bool is_file_unlisted() const { return fileUnlisted; }
    void set_file_unlisted(bool unlisted) { fileUnlisted = unlisted; }
    const char *get_spath() const { return spath; }
    void set_spath(const char *name) { spath = name; }
    int get_spec() const { return spec; }
    void set_spec(int level) { spec = level; }

    // The header node count once a header was read or written, else the
    // number of nodes made so far.
    int get_count() const;
    // The unit kind: the object kind of its design-unit node (obj_invalid
    // before a unit factory or a header load set it).
    object_type get_type() const { return type; }
    // The design-unit node, null until a unit factory made it.
    Basic *get_top() const { return top; }
    // The node with this id, null when there is none.
    Basic *data(int id) const { return nodes.data(id); }
    // 1 when the node is this unit's own (its id indexes this very node).
    int owns(Basic *node) const {
        if (!node)
            return 0;
        const int id = node->get_id_number();
        return id >= 0 && id < nodes.count() && nodes.data(id) == node;
    }
    // 1 for a node of this unit; frees nothing, since nodes live for the run.
    int delete_object(Basic *node) const;

    // Factories: the line first (negative for implicit declarations), then the
    // arguments the node's constructor takes. Each answers the new node, or
    // null after reporting an error.
    Basic *create_alias(int line, const char *name);
    Basic *create_arch_body(int line, const char *name);
    Basic *create_attribute(int line, const char *name);
    Basic *create_attr_spec(int line);
    Basic *create_block_conf(int line);
    Basic *create_comment(int line, const char *text);
    Basic *create_component(int line, const char *name);
    Basic *create_comp_conf(int line);
    Basic *create_configuration(int line, const char *name);
    Basic *create_conf_spec(int line);
    Basic *create_constant(int line, const char *name, mode_kind mode);
    Basic *create_context(int line);
    Basic *create_disc_spec(int line);
    Basic *create_entity(int line, const char *name);
    Basic *create_file(int line, const char *name, mode_kind mode);
    Basic *create_library(int line, const char *name);  // opens that library (library.cpp)
    // Null or empty text: the literal null. A malformed literal is reported.
    Basic *create_literal(int line, const char *text);
    // The attribute kind reaches only an attribute name (kind 45).
    Basic *create_operator(int line, operator_kind kind, attr_kind attribute);
    Basic *create_package(int line, const char *name);
    Basic *create_pack_body(int line, const char *name);
    Basic *create_signal(int line, const char *name, mode_kind mode, signal_kind kind);
    // Kinds 1-20 take the label; 5, 6 and 11 also the assignment option.
    Basic *create_statement(int line, stmt_kind kind, const char *label, assign_option option);
    Basic *create_subprogram(int line, subprog_kind kind, const char *name);
    Basic *create_type(int line, type_kind kind, const char *name);
    Basic *create_use(int line);
    Basic *create_variable(int line, const char *name, mode_kind mode);
    Basic *create_group_templ(int line, const char *name, const char *entry);
    Basic *create_group(int line, const char *name);

    // ==== Passes over the whole unit ====
    // VHDL text of the unit (common/print; 1, or 0 when it has no top node
    // or no context clause), readable dump (common/print; answers 1),
    // semantic check answering the reporter's error count (common/check).
    int generate();
    int dump(int full);
    int check();

    // ==== BEGIN unit files (defined in common/vif: load.cpp, save.cpp) ====
    // A unit file is a 512-byte header, then -1, one attribute record per
    // node, -1, one relation record per node, -1. load and save answer the
    // unit, or null after reporting; with a non-zero argument they read or
    // write the header only.
    Design *load(int headerOnly);
    Design *save(int headerOnly);
    // 1 for a header accepted (or skipped, when read before); 0 for a file
    // that is no unit file, -1 for another version.
    int loadHeader();
    int saveHeader();
    // One record of the node at `index`; 0 when it cannot be read or written.
    int loadAttributes(int index);
    int saveAttributes(int index);
    int loadRelations(int index);
    int saveRelations(int index);
    // A link to a node of another unit: its code when the save in progress
    // linked it before, else a new link record; 0 when it cannot be written.
    int untieExternalLink(Basic *node);
    // The link code the save in progress gave the node, 0 when none yet;
    // `slot` is then where the probe of the link index ended, for
    // untieNewLink. The writer of records asks it before handing the stream
    // over for a new link.
    int findLink(Basic *node, std::size_t &slot) const;
    // Writes the new link record of a node that findLink did not find,
    // ending its probe at `slot`; 0 when it cannot be written.
    int untieNewLink(Basic *node, std::size_t slot);
    // Resolves a reference word below -1 within a load; abandons the load
    // (UnitReadAbandoned) when it cannot.
    Basic *tieExternalLink(int code);
    // A literal as a unit file keeps it: kind 1-5, text and value; null for
    // another kind.
    Basic *create_stored_literal(int line, literal_kind kind, const char *text, double number,
                                 const char *value);
    // 1 once a full load of this unit failed; it is never answered as loaded.
    int load_failed() const { return loadState == LoadState::failed; }

    // ==== Unloading (a long analysis keeps only the units it still needs) ====
    // 1 when a node this unit links to, as last saved or loaded, is one of
    // `other`'s own nodes.
    int linksInto(const Design &other) const;
    // Deletes every node of a unit whose file holds it (saved or loaded, no
    // load in progress), so that the next load(0) reads it back; every name
    // search answer kept so far is dropped. 0, changing nothing, otherwise.
    // No node of the unit may be in use anywhere after this.
    int unload();
    // The units whose nodes were read from their files and are held now.
    static const std::vector<Design *> &unitsReadFromFiles();

private:
    enum class LoadState : unsigned char { none, loading, provisional, done, failed };
    LoadState loadState = LoadState::none;
    int loadDepth = -1;      // position among the loads in progress
    int loadDependsOn = -1;  // lowest such position this unit links into; -1 none
    std::vector<Design *> loadPending;  // provisional units that stand or fall with this one
    std::vector<int> linkSlots;         // hash index of `links`: positions, -1 when free
    // Appends with the next code and indexes it in `slot`, or in the first
    // free slot of its probe.
    void addLink(Basic *node, std::size_t slot);
    void addLink(Basic *node);
    void forgetLinks();
    void noteLinkInto(Design *other);   // records a dependency on a load in progress
    int readBody();
    // saveHeader with the size of the header items already worked out.
    int writeHeader(long size);
    void finishLoad(bool ok);
    static std::vector<Design *> &readUnits();

public:
    // ==== END unit files ====

private:
    // The id the next node gets: its position in the node table.
    int nextId() const { return nodes.count(); }
    // Appends the node under its object kind and answers it.
    Basic *enter(object_type kind, Basic *node);
    // For the unit factories: reports `message` and answers true when the
    // unit already has its top node; enterTop appends the new top node.
    bool refusesTop(const char *where, const char *message) const;
    Basic *enterTop(object_type kind, Basic *node);

    object_type type;                  // unit kind: object kind of the top node
    const char *pname;                 // primary name
    const char *sname;                 // secondary name
    const char *path;                  // unit file path
    const char *spath;                 // source file path
    int count;                         // node count of the file header
    int stamp;                         // time of the last save
    int spec;                          // language level
    bool newFile = false;              // no unit file of its name was listed
    bool fileUnlisted = false;         // filed before its library's listing was read
    FileCtl<FILE *> file;              // the unit file stream
    Basic *top;                        // the design-unit node
    // Nodes of other units: the one at position p has the link code
    // vif::kFirstLinkCode - p.
    std::vector<Basic *> links;
    LinearMap<object_type, Basic *> nodes;  // every node, by id
};

#endif
