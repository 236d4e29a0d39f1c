// Test support of the front-end actions (see units_support.h).
#include "units_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "action_support.h"
#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "parse_state.h"
#include "test_reports.h"

namespace units {
namespace {

// Points at the current result's unit list only while analyzePath runs, so collect, installed as
// the completion hook, drops units completed at any other time.
std::vector<Design *> *completed = nullptr;
// Filled once by world with the analysis of STANDARD.vhd.
Analysis standardResult;
void collect(Design *unit) {
    if (completed)
        completed->push_back(unit);
}

// mkdtemp replaces the X characters with a new directory's name, and an empty string means it
// failed.
std::string tempDir() {
    char name[] = "/tmp/hox_units_XXXXXX";
    const char *dir = mkdtemp(name);
    return dir ? dir : "";
}

// Gives "-" for null and "<kind>" from objectType for nodes without a name, which is how a kept
// comment lists as "<comment>".
std::string nameOf(Basic *node) {
    if (!node)
        return "-";
    if (!node->hasName() || !node->get_name())
        return std::string("<") + objectType[node->get_object_type()] + ">";
    return node->get_name();
}

std::string typeOf(Basic *node) { return nameOf(node ? node->get_type() : nullptr); }

// Writes the line, the word type, the kind, the name, then a detail for each kind, e.g. an
// enumeration as "( IDLE@8 RUN@8 )".
void listType(std::ostringstream &out, Basic *type) {
    out << type->get_line_number() << " type " << typeKind[type->get_type_kind()] << " "
        << nameOf(type);
    switch (type->get_type_kind()) {
    case type_enum:
        out << " (";
        for (Basic *e : type->gen_elements())
            out << " " << nameOf(e) << "@" << e->get_line_number();
        out << " )";
        break;
    case type_integer:
    case type_float:
        out << (type->get_range() ? " ranged" : " unranged");
        break;
    case type_physical:
        out << (type->get_range() ? " ranged" : " unranged") << " units";
        for (Basic *u : type->gen_units()) {
            out << " " << nameOf(u);
            // A secondary unit prints as "=lit*base" when it has a literal factor, and as
            // "=?*base" when it does not.
            if (Basic *base = u->get_base_unit())
                out << "=" << (u->get_literal() ? "lit" : "?") << "*" << nameOf(base);
        }
        break;
    case type_record:
        out << " {";
        for (Basic *f : type->gen_fields())
            out << " " << nameOf(f) << "@" << f->get_line_number() << ":" << typeOf(f);
        out << " }";
        break;
    case type_array:
        // An array shows its number of index subtypes and, through typeOf, its element type.
        out << " [" << type->gen_indexs().length() << "] of " << typeOf(type);
        break;
    case type_subtype:
    case type_access:
    case type_file:
        out << " : " << typeOf(type);
        break;
    default:
        break;
    }
    out << "\n";
}

// One line per object: line, label, class, name, mode and type, then a signal's kind and " :="
// when there is an initial value, e.g. "2 port signal P in BIT null".
void listObject(std::ostringstream &out, const char *what, Basic *object) {
    out << object->get_line_number() << " " << what << " " << objectType[object->get_object_type()]
        << " " << nameOf(object) << " " << modeKind[object->get_mode_kind()] << " "
        << typeOf(object);
    if (object->isRight(obj_signal))
        out << " " << signalKind[object->get_signal_kind()];
    if (object->get_expression())
        out << " :=";
    out << "\n";
}

// Lists the parameters between parentheses separated by "; ", e.g. "2 func_body F () return BIT".
void listSubprogram(std::ostringstream &out, Basic *sub) {
    out << sub->get_line_number() << " " << subprogKind[sub->get_subprog_kind()] << " "
        << nameOf(sub) << " (";
    bool first = true;
    for (Basic *p : sub->gen_parameters()) {
        out << (first ? "" : "; ") << objectType[p->get_object_type()] << " " << nameOf(p) << " "
            << modeKind[p->get_mode_kind()] << " " << typeOf(p);
        first = false;
    }
    out << ")";
    if (sub->isFunction())
        out << " return " << typeOf(sub);
    if (sub->get_flag())
        out << " flagged";
    if (const int notes = sub->gen_comments().length())
        out << " comments " << notes;
    out << "\n";
}

}  // namespace

// The static initialiser runs once per process: it builds a temporary tree with etc/.HOXRC mapping
// four libraries to their subdirectories and sets HOX before gLib is constructed.
const std::string &world() {
    static const std::string tree = [] {
        const std::string hox = tempDir();
        mkdir((hox + "/etc").c_str(), 0755);
        mkdir((hox + "/std").c_str(), 0755);
        std::ofstream conf(hox + "/etc/.HOXRC");
        for (const char *lib : {"STD", "WORK", "LIBA", "LIBB"}) {
            mkdir((hox + "/" + lib).c_str(), 0755);
            conf << "LIBRARY " << lib << " " << hox << "/" << lib << "\n";
        }
        conf.close();
        setenv("HOX", hox.c_str(), 1);
        gLib g;
        // The hook is installed before STANDARD is analysed, so that unit lands in
        // standardResult.units.
        unitCompleted = collect;
        // STANDARD is analysed with STD as the work library, and WORK is restored for every later
        // analysis.
        workLibName = "STD";
        standardResult = analyzePath(HOX_FRONTEND_DATA, "STANDARD.vhd", 1);
        workLibName = "WORK";
        return hox;
    }();
    return tree;
}

const Analysis &standardAnalysis() {
    world();
    return standardResult;
}

// Works from inside dir so that path is resolved there, and returns an empty result if the current
// directory cannot be read or changed.
Analysis analyzePath(const std::string &dir, const std::string &path, int level) {
    Analysis result;
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(dir.c_str()) != 0)
        return result;
    specFlag = level;
    // Reports collects every message from here until take, including the unit banners.
    Reports reports;
    completed = &result.units;
    result.errors = analyzeFile(path.c_str());
    completed = nullptr;
    result.reports = reports.take();
    // A failure to return to the previous directory is marked with the error count -2.
    if (chdir(here) != 0)
        result.errors = -2;
    return result;
}

// Every call writes its text into a fresh temporary directory, so files named alike never collide,
// and a single mkdir covers one directory level such as dir/STANDARD.vhd.
Analysis analyze(const std::string &name, const std::string &text, int level) {
    world();
    const std::string dir = tempDir();
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        mkdir((dir + "/" + name.substr(0, slash)).c_str(), 0755);
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
    return analyzePath(dir, name, level);
}

// Sections come in a fixed order: generics and ports, types, subprograms, constants, signals,
// variables, files, aliases, attributes, components, group templates, groups, comments.
std::string listing(Basic *region) {
    // Lists a kind of region does not have answer empty after a relation
    // report, which is not what is tested here.
    Reports quiet;
    std::ostringstream out;
    if (!region)
        return "(null)\n";
    if (region->isRight(obj_entity) || region->isRight(obj_component)) {
        for (Basic *g : region->gen_generics())
            listObject(out, "generic", g);
        for (Basic *p : region->gen_ports())
            listObject(out, "port", p);
    }
    for (Basic *t : region->gen_types())
        listType(out, t);
    for (Basic *s : region->gen_subprograms())
        listSubprogram(out, s);
    for (Basic *c : region->gen_constants())
        listObject(out, "object", c);
    for (Basic *s : region->gen_signals())
        listObject(out, "object", s);
    for (Basic *v : region->gen_variables())
        listObject(out, "object", v);
    for (Basic *f : region->gen_files())
        listObject(out, "object", f);
    for (Basic *a : region->gen_aliases())
        out << a->get_line_number() << " alias " << nameOf(a) << " : " << typeOf(a) << " is "
            << nameOf(a->get_aliased_object()) << "\n";
    for (Basic *a : region->gen_attributes())
        out << a->get_line_number() << " attribute " << nameOf(a) << " : " << typeOf(a) << "\n";
    if (region->isRight(obj_package) || region->isRight(obj_arch_body)) {
        for (Basic *c : region->gen_components()) {
            out << c->get_line_number() << " component " << nameOf(c) << "\n";
            for (Basic *g : c->gen_generics())
                listObject(out, " generic", g);
            for (Basic *p : c->gen_ports())
                listObject(out, " port", p);
        }
    }
    for (Basic *g : region->gen_group_templs())
        out << g->get_line_number() << " group template " << nameOf(g) << " ("
            << (g->get_entry() ? g->get_entry() : "") << ")\n";
    for (Basic *g : region->gen_groups()) {
        out << g->get_line_number() << " group " << nameOf(g) << " : "
            << nameOf(g->get_group_templ()) << " (";
        for (Basic *c : g->gen_constituents())
            out << " " << nameOf(c);
        out << " )\n";
    }
    for (Basic *c : region->gen_comments())
        out << c->get_line_number() << " comment " << nameOf(c) << "\n";
    return out.str();
}

// Lists the libraries, then the uses, then the comments, and walks each use name's chain of
// selected names, adding each suffix in front of the last; a null suffix is written "all", so
// WORK.CTX_U.all comes out whole.
std::string contextListing(Design *unit) {
    std::ostringstream out;
    Basic *context = unit && unit->get_top() ? unit->get_top()->get_context() : nullptr;
    if (!context)
        return "(no context)\n";
    for (Basic *l : context->gen_libraries())
        out << l->get_line_number() << " library " << nameOf(l) << "\n";
    for (Basic *u : context->gen_uses()) {
        out << u->get_line_number() << " use";
        std::vector<std::string> parts;
        Basic *name = u->get_ext_ref();
        while (name && name->isRight(obj_operator) && name->isRight(op_selected)) {
            parts.insert(parts.begin(), name->get_suffix() ? nameOf(name->get_suffix()) : "all");
            name = name->get_prefix();
        }
        parts.insert(parts.begin(), nameOf(name));
        for (size_t i = 0; i < parts.size(); ++i)
            out << (i ? "." : " ") << parts[i];
        out << "\n";
    }
    for (Basic *c : context->gen_comments())
        out << c->get_line_number() << " comment\n";
    return out.str();
}

// Matches names exactly and with case, listing each overload in the region's order.
std::string subprogramsNamed(Basic *region, const char *name) {
    std::ostringstream out;
    for (Basic *s : region->gen_subprograms())
        if (s->get_name() && std::string(s->get_name()) == name)
            listSubprogram(out, s);
    return out.str();
}

}  // namespace units
