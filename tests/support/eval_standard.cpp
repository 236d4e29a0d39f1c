// The STANDARD fixture: builds the package through the factories, saves it
// into STD and answers its declarations as read back from the unit file.
#include "eval_standard.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ir/globals.h"
#include "ir/strings.h"
#include "ir/wendrel.h"

namespace evaltest {

namespace {

// Stops the whole test program instead of recording a gtest failure. Without STANDARD, no test in
// the binary has usable types or operators.
[[noreturn]] void broken(const char *what) {
    std::fprintf(stderr, "STANDARD fixture: %s failed\n", what);
    std::abort();
}

// Returns the node unchanged so a factory call can be wrapped in place and its result passed
// straight on, as in declare(need(d.create_type(...), ...)).
Basic *need(Basic *node, const char *what) {
    if (!node)
        broken(what);
    return node;
}

// Overload for the setters and adders, which return an int status; zero is treated as failure.
void need(int ok, const char *what) {
    if (!ok)
        broken(what);
}

// Every name and literal text given to the factories passes through intern here.
const char *T(const std::string &text) { return intern(text); }

// Names of the non-graphic characters 0-31 and 128-159 (C128 ... C159).
const char *const kControlNames[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FSP", "GSP", "RSP", "USP",
};

// Codes 0-31 come from the table (5 gives "ENQ"), 127 gives "DEL" and 128-159 give "C" plus the
// number (130 gives "C130"). Any other code gives the character itself in single quotes (65 gives
// "'A'").
std::string characterName(int code) {
    if (code < 32)
        return kControlNames[code];
    if (code == 127)
        return "DEL";
    if (code >= 128 && code < 160)
        return "C" + std::to_string(code);
    return std::string("'") + static_cast<char>(code) + "'";
}

// Builds the package in a new unit of STD, declaration by declaration, with
// the implicit operators of every type right after it.
class StandardMaker {
public:
    // Keeps only a reference to the unit; all nodes are created through its factories.
    explicit StandardMaker(Design &unit) : d(unit) {}

    // Declarations appear in STANDARD order, numbered 1 to 12. The order matters: BOOLEAN must
    // exist before any relational operator uses it as result type, and INTEGER and REAL before
    // TIME's mixed multiplications. Each sign operator gets its function only after the matching
    // unary minus has been added to the package.
    void build() {
        Basic *context = need(d.create_context(1), "context");
        Basic *library = need(d.create_library(1, T("STD")), "library clause");
        need(context->add_libraries(library), "add_libraries");
        pkg = need(d.create_package(1, T("standard")), "package");
        need(pkg->set_context(context), "set_context");
        need(pkg->set_scope(library), "set_scope");
        d.set_spec(1);

        // The slot stores BOOLEAN before its own operators are made, so relational() already finds
        // it in the boolean member.
        enumeration(1, "boolean", {"false", "true"}, &boolean);
        enumeration(2, "bit", {"'0'", "'1'"}, &bit);
        std::vector<std::string> chars;
        for (int c = 0; c < 256; ++c)
            chars.push_back(characterName(c));
        // CHARACTER gets 256 literals, one per code 0-255, named by characterName.
        enumeration(3, "character", chars, &character);
        // No slot is passed, so SEVERITY_LEVEL is declared with its operators but not kept in a
        // member.
        enumeration(4, "severity_level", {"note", "warning", "error", "failure"});

        integer = declare(need(d.create_type(5, type_integer, T("integer")), "integer"));
        // The low bound is a positive literal wrapped in a unary minus node, so the range reads
        // -(2147483648) to 2147483647.
        Basic *intLow = lit(5, "2147483648", integer);
        Basic *intHigh = lit(5, "2147483647", integer);
        Basic *negate = need(d.create_operator(5, op_minus, attr_invalid), "sign");
        need(negate->set_right(intLow), "set_right");
        need(integer->set_range(bounds(5, op_to, negate, intHigh)), "integer range");
        addAll(numericOps(5, integer, true));
        // find searches the package's subprograms, so this lookup works only after addAll has
        // added INTEGER's unary minus two lines above.
        need(negate->set_function(find(op_minus, nullptr, integer)), "sign function");

        // REAL's range is built the same way, -(1.0E308) to 1.0E308, with both bounds typed REAL.
        real = declare(need(d.create_type(6, type_float, T("real")), "real"));
        Basic *realNegate = need(d.create_operator(6, op_minus, attr_invalid), "sign");
        need(realNegate->set_right(lit(6, "1.0E308", real)), "set_right");
        need(real->set_range(bounds(6, op_to, realNegate, lit(6, "1.0E308", real))), "real range");
        addAll(numericOps(6, real, false));
        need(realNegate->set_function(find(op_minus, nullptr, real)), "sign function");

        // TIME's bounds are INTEGER-typed literals, not TIME-typed ones.
        time = declare(need(d.create_type(7, type_physical, T("time")), "time"));
        Basic *timeNegate = need(d.create_operator(7, op_minus, attr_invalid), "sign");
        need(timeNegate->set_right(lit(7, "2147483647", integer)), "set_right");
        need(time->set_range(bounds(7, op_to, timeNegate, lit(7, "2147483647", integer))), "time range");
        // Each unit after the first gets a literal multiplier and the previous unit as its base.
        // FS has neither, ps is 1000 fs, and hr is 60 min.
        Basic *previous = nullptr;
        const std::pair<const char *, const char *> units[] = {
            {"fs", nullptr}, {"ps", "1000"}, {"ns", "1000"}, {"us", "1000"},
            {"ms", "1000"},  {"sec", "1000"}, {"min", "60"}, {"hr", "60"},
        };
        for (const auto &unit : units) {
            Basic *u = need(d.create_type(7, type_unit, T(unit.first)), "unit");
            need(time->add_units(u), "add_units");
            if (previous) {
                need(u->set_literal(lit(7, unit.second, integer)), "unit literal");
                need(u->set_base_unit(previous), "base unit");
            }
            previous = u;
        }
        // physicalOps refers to both the integer and real members, so it must run after both are
        // declared.
        addAll(physicalOps(7, time));
        need(timeNegate->set_function(find(op_minus, nullptr, time)), "sign function");

        // NOW is a parameterless function returning TIME. It has a positive line, so findImplicit
        // never mistakes it for an implicit operator.
        Basic *now = need(d.create_subprogram(8, sub_function, T("now")), "now");
        need(now->set_type(time), "now type");
        need(pkg->add_subprograms(now), "add now");

        // NATURAL and POSITIVE are INTEGER subtypes constrained to 0 and 1 up to 2147483647.
        natural = declare(need(d.create_type(9, type_subtype, T("natural")), "natural"));
        need(natural->set_type(integer), "natural parent");
        need(natural->add_ranges(bounds(9, op_to, lit(9, "0", integer), lit(9, "2147483647", integer))),
             "natural range");
        positive = declare(need(d.create_type(10, type_subtype, T("positive")), "positive"));
        need(positive->set_type(integer), "positive parent");
        need(positive->add_ranges(bounds(10, op_to, lit(10, "1", integer), lit(10, "2147483647", integer))),
             "positive range");

        // STRING is indexed by POSITIVE over CHARACTER and BIT_VECTOR by NATURAL over BIT. Only
        // BIT_VECTOR gets the logical and shift operators, because arrayOps adds them only for
        // BOOLEAN or BIT elements.
        unconstrainedArray(11, "string", positive, character);
        unconstrainedArray(12, "bit_vector", natural, bit);
    }

private:
    // Adds the type to the package and hands it back, so declaration and member assignment fit on
    // one line.
    Basic *declare(Basic *type) {
        need(pkg->add_types(type), "add_types");
        return type;
    }

    void addAll(const std::vector<Basic *> &functions) {
        for (Basic *f : functions)
            need(pkg->add_subprograms(f), "add_subprograms");
    }

    // Builds a literal node carrying the given text and type; every literal of the package is
    // typed.
    Basic *lit(int line, const char *text, Basic *type) {
        Basic *l = need(d.create_literal(line, T(text)), "literal");
        need(l->set_type(type), "literal type");
        return l;
    }

    // A range is an operator node of kind op_to or op_downto with the bounds as its left and right
    // operands.
    Basic *bounds(int line, operator_kind direction, Basic *left, Basic *right) {
        Basic *r = need(d.create_operator(line, direction, attr_invalid), "range");
        need(r->set_left(left), "set_left");
        need(r->set_right(right), "set_right");
        return r;
    }

    // The type is stored in *slot before its operators are made, which ask
    // whether it is BOOLEAN or BIT.
    Basic *enumeration(int line, const char *name, const std::vector<std::string> &literals,
                       Basic **slot = nullptr) {
        // Elements are added in list order, so front() is the first literal. standard() relies on
        // this to take BIT's '0' and '1'.
        Basic *type = declare(need(d.create_type(line, type_enum, T(name)), "enumeration"));
        if (slot)
            *slot = type;
        for (const std::string &literal : literals)
            need(type->add_elements(need(d.create_type(line, type_element, T(literal)), "literal")),
                 "add_elements");
        addAll(enumerationOps(line, type));
        return type;
    }

    // The index is an op_range node that carries only the index type and has no bounds.
    void unconstrainedArray(int line, const char *name, Basic *index, Basic *element) {
        Basic *type = declare(need(d.create_type(line, type_array, T(name)), "array"));
        Basic *open = need(d.create_operator(line, op_range, attr_invalid), "index");
        need(open->set_type(index), "index type");
        need(type->add_indexs(open), "add_indexs");
        need(type->set_type(element), "element type");
        addAll(arrayOps(line, type, element));
    }

    // One implicit function: designator "op", parameters A and B, all with
    // the negated line of the type.
    Basic *implicit(int line, operator_kind kind, Basic *left, Basic *right, Basic *result) {
        // A negative line marks an implicit function; findImplicit skips every subprogram with a
        // positive line. INTEGER's operators, for example, sit on line -5.
        const int at = -line;
        // The designator is operatorKind's text for the kind in double quotes, the same form
        // findImplicit rebuilds to compare names.
        Basic *f = need(d.create_subprogram(at, sub_function,
                                            T(std::string("\"") + operatorKind[kind] + "\"")),
                        "implicit function");
        // A null left type makes the function unary with the single parameter B, which is what
        // findImplicit expects when called with a null left.
        if (left) {
            Basic *a = need(d.create_constant(at, T("A"), mode_in), "parameter A");
            need(a->set_type(left), "A type");
            need(f->add_parameters(a), "add A");
        }
        Basic *b = need(d.create_constant(at, T("B"), mode_in), "parameter B");
        need(b->set_type(right), "B type");
        need(f->add_parameters(b), "add B");
        need(f->set_type(result), "result type");
        return f;
    }

    // Builds the six comparisons of t with t, each returning BOOLEAN; the boolean member must
    // already be set.
    std::vector<Basic *> relational(int line, Basic *t) {
        std::vector<Basic *> fs;
        for (operator_kind k : {op_eq, op_ne, op_lt, op_le, op_gt, op_ge})
            fs.push_back(implicit(line, k, t, t, boolean));
        return fs;
    }

    // The logical operators and NOT are added only for BOOLEAN and BIT, with XNOR after the
    // comparisons. The order only fixes where each function sits in the package list that
    // findImplicit scans from the front.
    std::vector<Basic *> enumerationOps(int line, Basic *t) {
        std::vector<Basic *> fs;
        const bool logical = t == boolean || t == bit;
        if (logical) {
            for (operator_kind k : {op_and, op_or, op_nand, op_nor, op_xor})
                fs.push_back(implicit(line, k, t, t, t));
            fs.push_back(implicit(line, op_not, nullptr, t, t));
        }
        for (Basic *f : relational(line, t))
            fs.push_back(f);
        if (logical)
            fs.push_back(implicit(line, op_xnor, t, t, t));
        return fs;
    }

    // The comparisons, unary +, - and ABS, then the binary arithmetic operators. MOD and REM are
    // added for INTEGER only. ** always takes an INTEGER right operand, which Builder::binary
    // mirrors when it looks up op_pow.
    std::vector<Basic *> numericOps(int line, Basic *t, bool isInteger) {
        std::vector<Basic *> fs = relational(line, t);
        for (operator_kind k : {op_plus, op_minus, op_abs})
            fs.push_back(implicit(line, k, nullptr, t, t));
        for (operator_kind k : {op_add, op_sub, op_mul, op_div})
            fs.push_back(implicit(line, k, t, t, t));
        if (isInteger) {
            fs.push_back(implicit(line, op_mod, t, t, t));
            fs.push_back(implicit(line, op_rem, t, t, t));
        }
        fs.push_back(implicit(line, op_pow, t, integer, t));
        return fs;
    }

    // Multiplication is declared in both operand orders with INTEGER and with REAL; findImplicit
    // tells them apart by the types of A and B. Division of TIME by TIME yields INTEGER.
    std::vector<Basic *> physicalOps(int line, Basic *t) {
        std::vector<Basic *> fs = relational(line, t);
        for (operator_kind k : {op_plus, op_minus, op_abs})
            fs.push_back(implicit(line, k, nullptr, t, t));
        fs.push_back(implicit(line, op_add, t, t, t));
        fs.push_back(implicit(line, op_sub, t, t, t));
        fs.push_back(implicit(line, op_mul, t, integer, t));
        fs.push_back(implicit(line, op_mul, t, real, t));
        fs.push_back(implicit(line, op_mul, integer, t, t));
        fs.push_back(implicit(line, op_mul, real, t, t));
        fs.push_back(implicit(line, op_div, t, integer, t));
        fs.push_back(implicit(line, op_div, t, real, t));
        fs.push_back(implicit(line, op_div, t, t, integer));
        return fs;
    }

    // Four concatenations cover array&array, array&element, element&array and element&element, all
    // yielding the array type. The shift and rotate operators take an INTEGER right operand, which
    // matches Builder::binary's isShiftKind case.
    std::vector<Basic *> arrayOps(int line, Basic *t, Basic *e) {
        std::vector<Basic *> fs;
        fs.push_back(implicit(line, op_eq, t, t, boolean));
        fs.push_back(implicit(line, op_ne, t, t, boolean));
        fs.push_back(implicit(line, op_concat, t, t, t));
        fs.push_back(implicit(line, op_concat, t, e, t));
        fs.push_back(implicit(line, op_concat, e, t, t));
        fs.push_back(implicit(line, op_concat, e, e, t));
        // Element types here are enumeration types, all discrete.
        for (operator_kind k : {op_lt, op_le, op_gt, op_ge})
            fs.push_back(implicit(line, k, t, t, boolean));
        if (e == boolean || e == bit) {
            for (operator_kind k : {op_and, op_or, op_nand, op_nor, op_xor})
                fs.push_back(implicit(line, k, t, t, t));
            fs.push_back(implicit(line, op_not, nullptr, t, t));
            fs.push_back(implicit(line, op_xnor, t, t, t));
            for (operator_kind k : {op_sll, op_srl, op_sla, op_sra, op_rol, op_ror})
                fs.push_back(implicit(line, k, t, integer, t));
        }
        return fs;
    }

    // Aborts the fixture if the operator is missing, so a sign node never gets a null function.
    Basic *find(operator_kind kind, Basic *left, Basic *right) const {
        Basic *f = findImplicit(pkg, kind, left, right);
        return need(f, "implicit operator");
    }

public:
    // Operand types are compared by pointer identity, so passing a subtype such as NATURAL will
    // not match INTEGER's operators. The first match in package order is returned, or nullptr if
    // there is none. A null left means exactly one parameter, of type right; otherwise exactly
    // two, left then right.
    static Basic *findImplicit(Basic *pkg, operator_kind kind, Basic *left, Basic *right) {
        const std::string name = std::string("\"") + operatorKind[kind] + "\"";
        const bool unary = !left;
        for (Basic *f : pkg->gen_subprograms()) {
            if (name != f->get_name() || f->get_line_number() > 0)
                continue;
            const SLList<Basic *> params = f->gen_parameters();
            if (unary) {
                if (params.length() == 1 && params.front()->get_type() == right)
                    return f;
            } else if (params.length() == 2 && params.front()->get_type() == left &&
                       params.rear()->get_type() == right) {
                return f;
            }
        }
        return nullptr;
    }

    // The maker builds into the unit it references and records the package and key types as it
    // goes; the operator makers read those members.
    Design &d;
    Basic *pkg = nullptr;
    Basic *boolean = nullptr, *bit = nullptr, *character = nullptr;
    Basic *integer = nullptr, *real = nullptr, *time = nullptr;
    Basic *natural = nullptr, *positive = nullptr;
};

// mkdtemp replaces the trailing XXXXXX in place, which works because name.data() gives writable
// storage. The directory name is returned, or the fixture aborts.
std::string makeTemp(const char *pattern) {
    std::string name = pattern;
    if (!mkdtemp(name.data()))
        broken("mkdtemp");
    return name;
}

}  // namespace

// The function-local static runs the setup once per process and returns the same root path on
// every call.
const std::string &setUpLibraries() {
    static const std::string root = [] {
        const std::string hox = makeTemp("/tmp/hox_eval_XXXXXX");
        mkdir((hox + "/etc").c_str(), 0755);
        mkdir((hox + "/std").c_str(), 0755);
        mkdir((hox + "/work").c_str(), 0755);
        // The rc file maps STD and WORK to the new directories. It and the HOX variable are in
        // place before gLib opens any library below.
        std::ofstream(hox + "/etc/.HOXRC")
            << "LIBRARY STD " << hox << "/std\nLIBRARY WORK " << hox << "/work\n";
        setenv("HOX", hox.c_str(), 1);
        // A lambda given to atexit cannot capture, so the path is copied into a static it can
        // reach without capture.
        static const std::string removeAtExit = hox;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });

        gLib libraries;
        Lib *stdLib = libraries.open("STD");
        need(libraries.open("WORK") != nullptr, "library WORK");
        need(stdLib != nullptr, "library STD");
        // The unit is allocated here and passed to the STD library by add_designs; it is not
        // deleted in this function.
        Design *unit = new Design;
        StandardMaker maker(*unit);
        maker.build();
        need(stdLib->add_designs(unit), "filing STANDARD");
        need(unit->save(0) != nullptr, "saving STANDARD");
        // Read the library again from its directory: the filed unit is then
        // the header of STANDARD.if, loaded in full on first use.
        need(stdLib->open(), "re-reading STD");
        // After re-reading, search must return a different Design from the one just built, so
        // standard() works on what was read back from the file.
        need(stdLib->search("standard", "") != unit, "re-filing STANDARD");
        return hox;
    }();
    return root;
}

// Built once per process, after setUpLibraries. Every member is looked up in the STANDARD loaded
// from the library, not in the nodes StandardMaker created, and a missing name aborts.
const Standard &standard() {
    static const Standard s = [] {
        setUpLibraries();
        Standard st;
        Lib *stdLib = gLib().open("STD");
        need(stdLib != nullptr, "library STD");
        Design *filed = stdLib->search("standard", "");
        need(filed != nullptr, "STANDARD filed");
        Design *loaded = filed->load(0);
        need(loaded != nullptr, "loading STANDARD");
        st.top = need(loaded->get_top(), "STANDARD top");
        // Uses the declaration's own name as the failure message, so a missing entry is named on
        // stderr.
        auto get = [&st](const char *name) { return need(st.find(name), name); };
        st.boolean = get("boolean");
        st.false_ = get("false");
        st.true_ = get("true");
        st.bit = get("bit");
        // "'0'" and "'1'" name CHARACTER's literals too (declared later, so
        // found first): BIT's are taken from its own list.
        st.bit0 = need(st.bit->gen_elements().front(), "'0' of BIT");
        st.bit1 = need(st.bit->gen_elements().rear(), "'1' of BIT");
        st.character = get("character");
        st.severity_level = get("severity_level");
        st.integer = get("integer");
        st.real = get("real");
        st.time = get("time");
        // Only FS, PS and NS are kept among TIME's units.
        st.fs = get("fs");
        st.ps = get("ps");
        st.ns = get("ns");
        st.natural = get("natural");
        st.positive = get("positive");
        st.string = get("string");
        st.bit_vector = get("bit_vector");
        st.now = get("now");
        return st;
    }();
    return s;
}

// Looks the name up in the loaded package and returns only the first hit, or nullptr when there is
// none.
Basic *Standard::find(const char *name) const {
    const SLList<Basic *> found = top->search(name, 0);
    return found.empty() ? nullptr : found.front();
}

// Builds the quoted form of c, so 'A' is matched against "'A'". Characters named from the control
// table, DEL or the C-numbers never match, and chr then returns nullptr.
Basic *Standard::chr(char c) const {
    const char text[] = {'\'', c, '\'', '\0'};
    for (Basic *literal : character->gen_elements())
        if (std::string(text) == literal->get_name())
            return literal;
    return nullptr;
}

// Searches the loaded package by the same rules the maker used, so left, right and unary lookups
// behave identically.
Basic *Standard::op(operator_kind kind, Basic *left, Basic *right) const {
    return StandardMaker::findImplicit(top, kind, left, right);
}

// ---------------------------------------------------------------------------

Builder::Builder() : std_(standard()), unit_(new Design), top_(nullptr) {
    // The counter gives each Builder its own package name, P1, P2 and so on, so every unit filed
    // in WORK is named differently.
    static int count = 0;
    const char *name = T("P" + std::to_string(++count));
    Basic *context = must(unit_->create_context(1), "context");
    Basic *work = must(unit_->create_library(1, T("WORK")), "library clause");
    must(context->add_libraries(work), "add_libraries");
    top_ = must(unit_->create_package(1, name), "package");
    must(top_->set_context(context), "set_context");
    must(top_->set_scope(work), "set_scope");
    unit_->set_spec(1);
    must(gLib().open("WORK")->add_designs(unit_), "filing the unit");
}

// Unlike the fixture's need, a failure is recorded without stopping the test, and the node,
// possibly null, is still returned.
Basic *Builder::must(Basic *node, const char *what) {
    if (!node)
        ADD_FAILURE() << "Builder: " << what << " failed";
    return node;
}

void Builder::must(int ok, const char *what) {
    if (!ok)
        ADD_FAILURE() << "Builder: " << what << " failed";
}

// Looks the type up in STANDARD by name and records a failure when it is missing.
Basic *Builder::typeByName(const char *name) const {
    Basic *type = std_.find(name);
    if (!type)
        ADD_FAILURE() << "Builder: no type " << name << " in STANDARD";
    return type;
}

// Every operator node is created on the Builder's current line member.
Basic *Builder::newOperator(operator_kind kind, const char *what, attr_kind attribute) {
    return must(unit_->create_operator(line, kind, attribute), what);
}

// Each type declared through the Builder is added to its package at once.
Basic *Builder::declareType(type_kind kind, const char *name, const char *what) {
    Basic *type = must(unit_->create_type(line, kind, T(name)), what);
    must(top_->add_types(type), "add_types");
    return type;
}

// Constant parameters "A", "B", ... of the given types, in order.
void Builder::addParameters(Basic *subprogram, std::initializer_list<Basic *> types) {
    // Parameters are named 'A', 'B', ... in order, so {integer, bit} gives A of INTEGER and B of
    // BIT. A single parameter is named A here, whereas STANDARD's unary operators use B.
    char parameter = 'A';
    for (Basic *type : types) {
        Basic *p = must(unit_->create_constant(line, T(std::string(1, parameter++)), mode_in),
                        "parameter");
        must(p->set_type(type), "parameter type");
        must(subprogram->add_parameters(p), "add_parameters");
    }
}

Basic *Builder::lit(const char *text, Basic *type) {
    // A null text is passed as nullptr rather than interned, and the type is set only when both
    // the literal and the type exist.
    Basic *l = must(unit_->create_literal(line, text ? T(text) : nullptr), "literal");
    if (l && type)
        must(l->set_type(type), "literal type");
    return l;
}

// The magnitude is computed in unsigned arithmetic, so the most negative long long does not
// overflow. For example, -5 becomes the literal "5" under STANDARD's INTEGER unary minus, the same
// shape as INTEGER's own low bound.
Basic *Builder::intLit(long long value) {
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    Basic *l = lit(std::to_string(magnitude).c_str(), std_.integer);
    if (value >= 0)
        return l;
    return unary(op_minus, l, std_.op(op_minus, nullptr, std_.integer));
}

Basic *Builder::realLit(const char *text) { return lit(text, std_.real); }

// The node's failure text is operatorKind's text for the direction.
Basic *Builder::bounds(operator_kind direction, Basic *left, Basic *right) {
    Basic *r = newOperator(direction, operatorKind[direction]);
    must(r->set_left(left), "set_left");
    must(r->set_right(right), "set_right");
    return r;
}

Basic *Builder::to(Basic *left, Basic *right) { return bounds(op_to, left, right); }

Basic *Builder::downto(Basic *left, Basic *right) { return bounds(op_downto, left, right); }

// The type mark and the range are both optional; bits() passes NATURAL with a to or downto range.
Basic *Builder::rangeNode(Basic *typeMark, Basic *range) {
    Basic *r = newOperator(op_range, "range");
    if (typeMark)
        must(r->set_type(typeMark), "range type");
    if (range)
        must(r->set_range(range), "range link");
    return r;
}

// Unlike the STANDARD maker, no implicit operators are declared for types built here.
Basic *Builder::enumType(const char *name, std::initializer_list<const char *> literals) {
    Basic *type = declareType(type_enum, name, "enumeration");
    for (const char *literal : literals)
        must(type->add_elements(must(unit_->create_type(line, type_element, T(literal)), "literal")),
             "add_elements");
    return type;
}

// The range is optional; without one the type is declared with no set_range call.
Basic *Builder::integerType(const char *name, Basic *range) {
    Basic *type = declareType(type_integer, name, "integer type");
    if (range)
        must(type->set_range(range), "set_range");
    return type;
}

// Parent, constraints and resolution function are each optional; constraints are added in the
// order given.
Basic *Builder::subtype(const char *name, Basic *parent, std::initializer_list<Basic *> constraints,
                        Basic *resolution) {
    Basic *type = declareType(type_subtype, name, "subtype");
    if (parent)
        must(type->set_type(parent), "subtype parent");
    for (Basic *c : constraints)
        must(type->add_ranges(c), "add_ranges");
    if (resolution)
        must(type->set_res_func(resolution), "set_res_func");
    return type;
}

// Index nodes are added in the order given, one per add_indexs call; the element type is optional.
Basic *Builder::arrayType(const char *name, std::initializer_list<Basic *> indexes, Basic *element) {
    Basic *type = declareType(type_array, name, "array type");
    for (Basic *index : indexes)
        must(type->add_indexs(index), "add_indexs");
    if (element)
        must(type->set_type(element), "element type");
    return type;
}

// Each field becomes a type_field node with its type, added in the order listed.
Basic *Builder::recordType(const char *name,
                           std::initializer_list<std::pair<const char *, Basic *>> fields) {
    Basic *type = declareType(type_record, name, "record type");
    for (const auto &field : fields) {
        Basic *f = must(unit_->create_type(line, type_field, T(field.first)), "field");
        must(f->set_type(field.second), "field type");
        must(type->add_fields(f), "add_fields");
    }
    return type;
}

// The designated type is optional.
Basic *Builder::accessType(const char *name, Basic *designated) {
    Basic *type = declareType(type_access, name, "access type");
    if (designated)
        must(type->set_type(designated), "designated type");
    return type;
}

// Type, ranges and initial value are optional; the constant is always added to the package.
Basic *Builder::constant(const char *name, Basic *type, Basic *value,
                         std::initializer_list<Basic *> ranges, mode_kind mode) {
    Basic *c = must(unit_->create_constant(line, T(name), mode), "constant");
    if (type)
        must(c->set_type(type), "constant type");
    for (Basic *r : ranges)
        must(c->add_ranges(r), "constant ranges");
    if (value)
        must(c->set_expression(value), "constant value");
    must(top_->add_constants(c), "add_constants");
    return c;
}

Basic *Builder::signal(const char *name, Basic *type, std::initializer_list<Basic *> ranges,
                       signal_kind kind) {
    // Signals are created with mode_null and the given signal kind.
    Basic *s = must(unit_->create_signal(line, T(name), mode_null, kind), "signal");
    if (type)
        must(s->set_type(type), "signal type");
    for (Basic *r : ranges)
        must(s->add_ranges(r), "signal ranges");
    must(top_->add_signals(s), "add_signals");
    return s;
}

Basic *Builder::variable(const char *name, Basic *type, std::initializer_list<Basic *> ranges) {
    // Variables, like signals, are created with mode_null and added to the package.
    Basic *v = must(unit_->create_variable(line, T(name), mode_null), "variable");
    if (type)
        must(v->set_type(type), "variable type");
    for (Basic *r : ranges)
        must(v->add_ranges(r), "variable ranges");
    must(top_->add_variables(v), "add_variables");
    return v;
}

// The aliased object and the type are each optional.
Basic *Builder::alias(const char *name, Basic *object, Basic *type) {
    Basic *a = must(unit_->create_alias(line, T(name)), "alias");
    if (object)
        must(a->set_aliased_object(object), "aliased object");
    if (type)
        must(a->set_type(type), "alias type");
    must(top_->add_aliases(a), "add_aliases");
    return a;
}

Basic *Builder::function(const char *name, std::initializer_list<Basic *> parameterTypes,
                         Basic *result) {
    // Parameters are named by addParameters; the result type is optional.
    Basic *f = must(unit_->create_subprogram(line, sub_function, T(name)), "function");
    addParameters(f, parameterTypes);
    if (result)
        must(f->set_type(result), "result type");
    must(top_->add_subprograms(f), "add_subprograms");
    return f;
}

Basic *Builder::procedure(const char *name, std::initializer_list<Basic *> parameterTypes) {
    Basic *p = must(unit_->create_subprogram(line, sub_procedure, T(name)), "procedure");
    addParameters(p, parameterTypes);
    must(top_->add_subprograms(p), "add_subprograms");
    return p;
}

// The function is optional; without one the node has operands but no resolved operator.
Basic *Builder::binary(operator_kind kind, Basic *left, Basic *right, Basic *function) {
    Basic *op = newOperator(kind, "binary operator");
    must(op->set_left(left), "set_left");
    must(op->set_right(right), "set_right");
    if (function)
        must(op->set_function(function), "set_function");
    return op;
}

// A unary node has only a right operand, as STANDARD's sign nodes do.
Basic *Builder::unary(operator_kind kind, Basic *operand, Basic *function) {
    Basic *op = newOperator(kind, "unary operator");
    must(op->set_right(operand), "set_right");
    if (function)
        must(op->set_function(function), "set_function");
    return op;
}

// The right operand type is the named type itself, except for ** and the shifts, which take
// INTEGER. binary(op_pow, x, y, "real") looks up REAL ** INTEGER. On a failed lookup a failure is
// recorded and the node is built without a function.
Basic *Builder::binary(operator_kind kind, Basic *left, Basic *right, const char *type) {
    Basic *t = typeByName(type);
    Basic *rightType = kind == op_pow ? std_.integer : t;
    if (isShiftKind(kind))
        rightType = std_.integer;
    Basic *f = std_.op(kind, t, rightType);
    if (!f)
        ADD_FAILURE() << "Builder: no implicit " << operatorKind[kind] << " for " << type;
    return binary(kind, left, right, f);
}

// Each actual is wrapped in an op_arrow association with no formal; a null actual leaves that
// association empty.
Basic *Builder::call(Basic *function, std::initializer_list<Basic *> actuals) {
    Basic *c = newOperator(op_func_call, "call");
    if (function)
        must(c->set_function(function), "set_function");
    for (Basic *actual : actuals) {
        Basic *a = newOperator(op_arrow, "association");
        if (actual)
            must(a->set_actual(actual), "set_actual");
        must(c->add_parameter_maps(a), "add_parameter_maps");
    }
    return c;
}

Basic *Builder::aggregate(Basic *type, std::initializer_list<Basic *> elements, int dimension) {
    Basic *a = newOperator(op_aggregate, "aggregate");
    if (type)
        must(a->set_type(type), "aggregate type");
    for (Basic *e : elements)
        must(a->add_elements(e), "add_elements");
    // The dimension is stored in the node's flag pointer, cast through intptr_t.
    a->set_flag(reinterpret_cast<void *>(static_cast<std::intptr_t>(dimension)));
    return a;
}

// Choices are added in order, and the expression is optional.
Basic *Builder::choice(std::initializer_list<Basic *> choices, Basic *expression) {
    Basic *c = newOperator(op_choice, "choice");
    for (Basic *x : choices)
        must(c->add_choices(x), "add_choices");
    if (expression)
        must(c->set_expression(expression), "choice expression");
    return c;
}

// The type mark is required; the operand is optional.
Basic *Builder::qualified(Basic *type, Basic *expression) {
    Basic *q = newOperator(op_qualified, "qualified");
    must(q->set_type(type), "qualified type");
    if (expression)
        must(q->set_expression(expression), "qualified operand");
    return q;
}

// Same shape as qualified, but the node kind is op_type_conv.
Basic *Builder::conversion(Basic *type, Basic *expression) {
    Basic *c = newOperator(op_type_conv, "conversion");
    must(c->set_type(type), "conversion type");
    if (expression)
        must(c->set_expression(expression), "conversion operand");
    return c;
}

// The initial value is optional, so both allocation forms can be built.
Basic *Builder::allocator(Basic *type, Basic *initial) {
    Basic *a = newOperator(op_allocator, "allocator");
    must(a->set_type(type), "allocator type");
    if (initial)
        must(a->set_expression(initial), "allocator value");
    return a;
}

// Joins a literal and a unit, as in physical(intLit(5), s.ns).
Basic *Builder::physical(Basic *literal, Basic *unit) {
    Basic *p = newOperator(op_physical, "physical literal");
    must(p->set_literal(literal), "set_literal");
    must(p->set_base_unit(unit), "set_base_unit");
    return p;
}

// The indexes are added in the order given.
Basic *Builder::indexed(Basic *prefix, std::initializer_list<Basic *> indexes) {
    Basic *n = newOperator(op_indexed, "indexed name");
    must(n->set_prefix(prefix), "set_prefix");
    for (Basic *i : indexes)
        must(n->add_indexs(i), "add_indexs");
    return n;
}

Basic *Builder::slice(Basic *prefix, Basic *range) {
    Basic *n = newOperator(op_slice, "slice name");
    must(n->set_prefix(prefix), "set_prefix");
    must(n->set_range(range), "set_range");
    return n;
}

// The suffix is optional.
Basic *Builder::selected(Basic *prefix, Basic *suffix) {
    Basic *n = newOperator(op_selected, "selected name");
    must(n->set_prefix(prefix), "set_prefix");
    if (suffix)
        must(n->set_suffix(suffix), "set_suffix");
    return n;
}

Basic *Builder::attribute(Basic *prefix, attr_kind kind, Basic *parameter) {
    // The attribute kind is stored on the operator node itself; prefix and parameter are optional.
    Basic *n = newOperator(op_attribute, "attribute name", kind);
    if (prefix)
        must(n->set_prefix(prefix), "set_prefix");
    if (parameter)
        must(n->set_expression(parameter), "set_expression");
    return n;
}

// STANDARD is built and loaded before reports_ is created.
void SilentTest::SetUp() {
    standard();
    reports_.emplace();
}

void SilentTest::TearDown() {
    // A silent test passes only if nothing was reported and errCtl.count stayed at zero.
    EXPECT_EQ(reports_->take(), "");
    EXPECT_EQ(errCtl.count, 0);
    reports_.reset();
}

// Copies the node's values in order; a null node gives an empty vector.
std::vector<double> values(Basic *node) {
    std::vector<double> out;
    if (node)
        for (double v : node->gen_values())
            out.push_back(v);
    return out;
}

}  // namespace evaltest
