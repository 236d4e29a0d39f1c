// VHDL text of subprograms and types: one operation prints the four
// subprogram kinds (declarations end after their header, bodies go on with
// declarations and statements); each type kind prints its definition.
#include "print/generate.h"
#include "nodes/all_nodes.h"
#include "print/list_helpers.h"

// The subprogram kind, not the class, picks the form. A declaration prints its header and `;` and
// stops. A body prints its header with `is`, then its declarations, `begin`, its statements and
// `end`. A kind outside the four prints no header and goes straight to the declarations.
void Subprogram::generate() {
    _vp.enter();
    SLList<Basic *> comments = gen_comments();
    const SLList<Basic *> parameters = gen_parameters();
    const subprog_kind kind = get_subprog_kind();
    const bool function = kind == sub_function || kind == sub_func_body;
    const bool body = kind == sub_proc_body || kind == sub_func_body;
    // Only kinds ordered from sub_procedure to sub_func_body get a header here.
    if (kind >= sub_procedure && kind <= sub_func_body) {
        // The flag means `impure` only for functions; on a procedure it is ignored.
        if (function && get_flag())
            _vp.put("impure ");
        _vp.put(function ? "function %s" : "procedure %s", get_name());
        // A declaration's list takes every comment; a body's only those
        // among its parameters.
        const SLList<Basic *> list = body ? interfaceWithComments(parameters, comments)
                                          : sortByLine(parameters, comments);
        if (!list.empty()) {
            _vp.put(" (");
            zvInterfaces(list);
            _vp.put(")");
        }
        // For a declaration, `exit` comes before `return` so that enter and exit stay paired and
        // the outermost exit writes the line.
        if (!body) {
            if (function)
                _vp.put(" return %s;\n", zvName(get_type()));
            else
                _vp.put(";\n");
            _vp.exit();
            return;
        }
        if (function)
            _vp.put(" return %s is\n", zvName(get_type()));
        else
            _vp.put(" is\n");
    }
    // `comments` is changed in place: withComments moves out those up to the last declaration. The
    // statement merge below then gets only the comments that remain. In a body, the comments among
    // the parameters were already taken by interfaceWithComments.
    generateAll(withComments(this, DeclOrder::process, comments), true);
    _vp.put("begin\n");
    // The comments go first, so every one is kept. Statements with a negative line are dropped,
    // and a comment on the same line as a statement prints before it.
    generateAll(sortByLine(comments, gen_sequ_stmts()), true);
    _vp.put("end %s;\n", get_name());
    _vp.exit();
}
// The four subprogram classes share one printer.
void procedure::generate() { Subprogram::generate(); }
void function::generate() { Subprogram::generate(); }
void proc_body::generate() { Subprogram::generate(); }
void func_body::generate() { Subprogram::generate(); }

// ---------------------------------------------------------------------------
// Types.

namespace {

// A resolution function, when set, is printed between `is` (or `:`) and the type mark.
void putResolution(Basic *type) {
    if (Basic *resolution = type->get_res_func())
        _vp.put(" %s", zvName(resolution));
}

// The constraint follows the type mark only when the node has ranges; `type` is passed through to
// zvConstraint.
void putConstraint(Basic *node, Basic *type) {
    const SLList<Basic *> ranges = node->gen_ranges();
    if (!ranges.empty())
        _vp.put(" %s", zvConstraint(ranges, type));
}

}  // namespace

void subtype::generate() {
    _vp.enter();
    _vp.put("subtype %s is", get_name());
    putResolution(this);
    Basic *parent = get_type();
    _vp.put(" %s", zvName(parent));
    putConstraint(this, parent);
    _vp.put(";\n");
    _vp.exit();
}

void enum_type::generate() {
    _vp.enter();
    _vp.put("type %s is", get_name());
    _vp.put(" (%s);\n", zvNames(gen_elements()));
    _vp.exit();
}

// An element prints its bare name with no `;` or newline.
void element_type::generate() {
    _vp.enter();
    _vp.put("%s", get_name());
    _vp.exit();
}

void integer_type::generate() {
    _vp.enter();
    _vp.put("type %s is", get_name());
    _vp.put(" range %s;\n", zvExpression(get_range()));
    _vp.exit();
}

// The float form is the same as the integer form: only the range follows `is`.
void float_type::generate() {
    _vp.enter();
    _vp.put("type %s is", get_name());
    _vp.put(" range %s;\n", zvExpression(get_range()));
    _vp.exit();
}

void physical_type::generate() {
    _vp.enter();
    _vp.put("type %s is", get_name());
    _vp.put(" range %s units ", zvExpression(get_range()));
    // The units print one level deeper, each on its own line, between `units` and `end units;`.
    generateAll(gen_units(), true);
    _vp.put("end units;\n");
    _vp.exit();
}

// A primary unit has neither a literal nor a base and prints `name;`. A secondary unit adds ` =`,
// then the literal text and the base unit's name.
void unit_type::generate() {
    _vp.enter();
    _vp.put("%s", get_name());
    Basic *value = get_literal();
    Basic *base = get_base_unit();
    if (value || base) {
        _vp.put(" =");
        if (value)
            _vp.put(" %s", value->get_string() ? value->get_string() : "");
        if (base)
            _vp.put(" %s", zvName(base));
    }
    _vp.put(";\n");
    _vp.exit();
}

void incomplete_type::generate() {
    _vp.enter();
    _vp.put("type %s;\n", get_name());
    _vp.exit();
}

void array_type::generate() {
    _vp.enter();
    _vp.put("type %s is", get_name());
    // The indexes are printed as a constraint of this array type. The resolution, element type and
    // element constraint follow `of`, the same way a subtype prints its parent.
    _vp.put(" array %s of", zvConstraint(gen_indexs(), this));
    putResolution(this);
    Basic *element = get_type();
    _vp.put(" %s", zvName(element));
    putConstraint(this, element);
    _vp.put(";\n");
    _vp.exit();
}

void record_type::generate() {
    _vp.enter();
    _vp.put("type %s is record ", get_name());
    generateAll(gen_fields(), true);
    _vp.put("end record;\n");
    _vp.exit();
}

void field_type::generate() {
    _vp.enter();
    _vp.put("%s :", get_name());
    putResolution(this);
    Basic *type = get_type();
    _vp.put(" %s", zvName(type));
    putConstraint(this, type);
    _vp.put(";\n");
    _vp.exit();
}

void access_type::generate() {
    _vp.enter();
    _vp.put("type %s is", get_name());
    Basic *designated = get_type();
    _vp.put(" access %s", zvName(designated));
    // A constraint on the designated type follows its name, as in a subtype.
    putConstraint(this, designated);
    _vp.put(";\n");
    _vp.exit();
}

void file_type::generate() {
    _vp.enter();
    _vp.put("type %s is ", get_name());
    _vp.put("file of %s;\n", zvName(get_type()));
    _vp.exit();
}
