// VHDL text of declarations and specifications: objects in their declared
// and interface forms (an interface element ends without ";", the interface
// list writes the separators), aliases, attributes, components, groups,
// comments, and attribute, configuration and disconnection specifications.
#include "print/generate.h"
#include "nodes/all_nodes.h"

namespace {

bool declared(Basic *object) { return object->get_mode_kind() == mode_null; }

// " in", " out", ... for an interface element; nothing for a declared object.
void putMode(Basic *object) {
    const mode_kind mode = object->get_mode_kind();
    if (mode != mode_null)
        _vp.put(" %s", kindName(modeKind, modeKindSize, mode));
}

// " <constraint>" when the object has constraints on its type.
void putConstraint(Basic *node, Basic *type) {
    const SLList<Basic *> ranges = node->gen_ranges();
    if (!ranges.empty())
        _vp.put(" %s", zvConstraint(ranges, type));
}

// " := value" when there is one, then ";\n" for a declared object.
void putValueAndEnd(Basic *object) {
    if (Basic *value = object->get_expression())
        _vp.put(" := %s", zvExpression(value));
    if (declared(object))
        _vp.put(";\n");
}

// The parameter of a loop or generate statement, whose scope is that statement.
bool isStatementParameter(Basic *constant) {
    Basic *scope = constant->get_scope();
    return scope && (scope->isRight(stmt_generate) || scope->isRight(stmt_loop));
}

// The open information of a file declaration and its ";". A mode is
// stored from "is [mode] name", VHDL-93's "is name" included (as mode in):
// a VHDL-87 unit prints it as written, a VHDL-93 unit in its own words for
// the same opening ("is name" for in, "open WRITE_MODE is name" for out).
// Without a mode the declaration has the open kind and the file name that
// were given, or neither when it was declared without a file name.
void putFileOpeningAndEnd(Basic *file) {
    Basic *name = file->get_expression();
    const mode_kind mode = file->get_mode_kind();
    if (mode != mode_invalid) {
        if (generatedLevel() == 0 || (mode != mode_in && mode != mode_out))
            _vp.put(" is %s", kindName(modeKind, modeKindSize, mode));
        else
            _vp.put(mode == mode_out ? " open WRITE_MODE is" : " is");
        _vp.put(" %s;\n", zvExpression(name));
        return;
    }
    if (Basic *kind = file->get_open_expr())
        _vp.put(" open %s", zvExpression(kind));
    if (name)
        _vp.put(" is %s;\n", zvExpression(name));
    else
        _vp.put(";\n");
}

}  // namespace

void Constant::generate() {
    _vp.enter();
    Basic *type = get_type();
    if (isStatementParameter(this)) {
        _vp.put("for %s in ", get_name());
        if (type)
            _vp.put("%s ", zvName(type));
        const SLList<Basic *> ranges = gen_ranges();
        if (!ranges.empty())
            _vp.put("%s ", zvConstraint(ranges, type));
    } else {
        _vp.put("constant %s :", get_name());
        putMode(this);
        _vp.put(" %s", zvName(type));
        putConstraint(this, type);
        putValueAndEnd(this);
    }
    _vp.exit();
}

void Signal::generate() {
    _vp.enter();
    Basic *type = get_type();
    _vp.put("signal %s :", get_name());
    putMode(this);
    if (Basic *resolution = get_res_func())
        _vp.put(" %s", zvName(resolution));
    _vp.put(" %s", zvName(type));
    putConstraint(this, type);
    const signal_kind kind = get_signal_kind();
    if (kind != sig_null)
        _vp.put(" %s", kindName(signalKind, signalKindSize, kind));
    putValueAndEnd(this);
    _vp.exit();
}

void Variable::generate() {
    _vp.enter();
    Basic *type = get_type();
    Basic *scope = get_scope();
    if (scope && (scope->hasContext() || scope->isRight(stmt_block)))
        _vp.put("shared ");
    _vp.put("variable %s :", get_name());
    putMode(this);
    _vp.put(" %s", zvName(type));
    putConstraint(this, type);
    putValueAndEnd(this);
    _vp.exit();
}

void File::generate() {
    _vp.enter();
    _vp.put("file %s : %s", get_name(), zvName(get_type()));
    // A file parameter (VHDL-93) is its class, name and type alone.
    if (Basic *scope = get_scope(); scope && (scope->isFunction() || scope->isProcedure()))
        for (Basic *parameter : scope->gen_parameters())
            if (parameter == this) {
                _vp.exit();
                return;
            }
    putFileOpeningAndEnd(this);
    _vp.exit();
}

void Alias::generate() {
    _vp.enter();
    Basic *type = get_type();
    _vp.put("alias %s", get_name());
    // Declared without a subtype indication, it has no type of its own.
    if (type) {
        _vp.put(" : %s", zvName(type));
        putConstraint(this, type);
    }
    Basic *object = get_aliased_object();
    _vp.put(" is %s", zvName(object));
    _vp.put("%s;\n", zvAliasSignature(object));
    _vp.exit();
}

void Attribute::generate() {
    _vp.enter();
    _vp.put("attribute %s : %s;\n", get_name(), zvName(get_type()));
    _vp.exit();
}

void Component::generate() {
    _vp.enter();
    _vp.put("component %s ", get_name());
    ++_vp.indent;
    const SLList<Basic *> generics = gen_generics();
    if (!generics.empty()) {
        _vp.put("generic(");
        zvInterfaces(generics);
        _vp.put(");\n");
    }
    const SLList<Basic *> ports = gen_ports();
    if (!ports.empty()) {
        _vp.put("port   (");
        zvInterfaces(ports);
        _vp.put(");\n");
    }
    --_vp.indent;
    _vp.put("end component;\n");
    _vp.exit();
}

void Group_templ::generate() {
    _vp.enter();
    _vp.put("group %s is (%s);\n", get_name(), get_entry() ? get_entry() : "");
    _vp.exit();
}

void Group::generate() {
    _vp.enter();
    _vp.put("group %s : %s", get_name(), zvName(get_group_templ()));
    _vp.put(" (%s);\n", zvNames(gen_constituents()));
    _vp.exit();
}

// A comment is never wrapped, and it always ends its line, so that no code
// can follow it on that line.
void Comment::generate() {
    _vp.enter();
    const char *text = get_string() ? get_string() : "";
    _vp.putUnwrapped(text);
    const std::size_t length = std::char_traits<char>::length(text);
    if (length == 0 || text[length - 1] != '\n')
        _vp.putUnwrapped("\n");
    _vp.exit();
}

// ---------------------------------------------------------------------------
// Specifications.

void Attr_spec::generate() {
    _vp.enter();
    _vp.put("attribute %s of ", zvName(get_attribute()));
    const SLList<Basic *> entities = gen_attr_objects();
    bool first = true;
    for (Basic *entity : entities) {
        if (!first)
            _vp.put(", ");
        first = false;
        _vp.put("%s", zvName(entity));
        _vp.put("%s", zvSignature(entity));
    }
    if (entities.empty())
        _vp.put("...");
    _vp.put(": %s ", zvEntityClass(entities));
    _vp.put("is %s;\n", zvExpression(get_expression()));
    _vp.exit();
}

void Disc_spec::generate() {
    _vp.enter();
    const SLList<Basic *> signals = gen_guarded_signals();
    _vp.put("disconnect %s ", signals.empty() ? "others" : zvNames(signals));
    _vp.put(": %s ", zvName(get_type()));
    _vp.put("after %s;\n", zvExpression(get_time_expr()));
    _vp.exit();
}
