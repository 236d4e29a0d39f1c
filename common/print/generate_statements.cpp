// VHDL text of statements: the concurrent statements with their declarative
// and statement parts, the sequential statements, and the parts that are
// nodes of their own (waveforms, alternatives). The printer's counter `aux`
// carries an alternative's position from a statement to its parts.
#include "print/generate.h"
#include "nodes/all_nodes.h"
#include "print/list_helpers.h"

namespace {

// Each item's generate, ", " between them.
void generateSeparated(const SLList<Basic *> &items) {
    // The first flag puts ", " only between items, so one item prints bare and an empty list
    // prints nothing.
    bool first = true;
    for (Basic *item : items) {
        if (!first)
            _vp.put(", ");
        first = false;
        item->generate();
    }
}

// The delay mechanism of a signal assignment: [guarded] then transport, or a
// reject limit, which is legal VHDL only as "reject T inertial".
void putDelay(Basic *statement) {
    // The option and the reject time decide the mechanism: reject 5 ns with opt_guarded_inertial
    // prints "guarded reject 5 ns inertial ", and with plain inertial just "reject 5 ns inertial
    // ".
    const assign_option option = statement->get_assign_option();
    Basic *reject = statement->get_time_expr();
    const bool transport = option == opt_transport || option == opt_guarded_transport;
    // A reject limit without transport is always written with an explicit "inertial" and returns
    // early, so the option word below is not printed for it.
    if (reject && !transport) {
        if (option == opt_guarded_inertial)
            _vp.put("guarded ");
        _vp.put("reject %s ", zvExpression(reject));
        _vp.put("inertial ");
        return;
    }
    if (reject)
        _vp.put("reject %s ", zvExpression(reject));
    // Inertial is the default mechanism and prints nothing, as does an invalid option; the other
    // options print zvAssignOption's word and a blank.
    if (option != opt_inertial && option != opt_invalid)
        _vp.put("%s ", zvAssignOption(option));
}

// The format takes exactly one %s for the expression's text; a null expression prints nothing at
// all, format text included.
void putOptional(const char *format, Basic *expression) {
    if (expression)
        _vp.put(format, zvExpression(expression));
}

void putAssertion(Basic *statement) {
    // The condition is printed even when null, as ""; report and severity follow only when
    // present.
    _vp.put("assert %s", zvExpression(statement->get_condition()));
    putOptional(" report %s", statement->get_report());
    putOptional(" severity %s", statement->get_severity());
    _vp.put(";\n");
}

void putCall(Basic *statement) {
    // The parentheses appear only when the call has associations, so a call without parameters
    // prints its name alone.
    _vp.put("%s", zvName(statement->get_procedure()));
    const SLList<Basic *> associations = statement->gen_parameter_maps();
    if (!associations.empty())
        _vp.put("(%s)", zvAssociations(associations));
    _vp.put(";\n");
}

// The statement part of a region with its remaining comments, one level deeper.
void statementPart(SLList<Basic *> &comments, const SLList<Basic *> &statements) {
    // sortByLine merges the statements with the comments the declarative part left over, and
    // generateAll prints them one level deeper.
    generateAll(sortByLine(comments, statements), true);
}

}  // namespace

// ---------------------------------------------------------------------------
// Concurrent statements.

void block_stmt::generate() {
    _vp.enter();
    // This comment list is taken in turn by the interface lists, then by withComments, and what
    // remains goes to the statement part, so the three calls must keep this order.
    SLList<Basic *> comments = gen_comments();
    _vp.put("%s: block", get_name());
    putOptional(" (%s)", get_condition());
    _vp.put("\n");
    // The header (generics, ports and their maps) sits one level deeper than "block"; the level is
    // dropped again before the declarations, which generateAll deepens on its own.
    ++_vp.indent;
    const SLList<Basic *> generics = interfaceWithComments(gen_generics(), comments);
    if (!generics.empty()) {
        _vp.put("generic(");
        zvInterfaces(generics);
        _vp.put(");\n");
    }
    const SLList<Basic *> genericMaps = gen_generic_maps();
    if (!genericMaps.empty())
        _vp.put("generic map (%s);\n", zvAssociations(genericMaps));
    const SLList<Basic *> ports = interfaceWithComments(gen_ports(), comments);
    if (!ports.empty()) {
        _vp.put("port  (");
        zvInterfaces(ports);
        _vp.put(");\n");
    }
    const SLList<Basic *> portMaps = gen_port_maps();
    if (!portMaps.empty())
        _vp.put("port map (%s);\n", zvAssociations(portMaps));
    --_vp.indent;
    // Declarations come out in architecture order with their comments; "begin" is always printed
    // for a block, even without declarations.
    generateAll(withComments(this, DeclOrder::architecture, comments), true);
    _vp.put("begin\n");
    statementPart(comments, gen_conc_stmts());
    _vp.put("end block %s;\n", get_name());
    _vp.exit();
}

void process_stmt::generate() {
    _vp.enter();
    SLList<Basic *> comments = gen_comments();
    // Processes take the postponed flag, so the label may be followed by "postponed ".
    putLabel(this, "%s: ", true);
    _vp.put("process");
    const SLList<Basic *> sensitivities = gen_sensitivities();
    if (!sensitivities.empty())
        _vp.put(" (%s)", zvNames(sensitivities));
    _vp.put("\n");
    generateAll(withComments(this, DeclOrder::process, comments), true);
    _vp.put("begin\n");
    statementPart(comments, gen_sequ_stmts());
    _vp.put("end process;\n");
    _vp.exit();
}

void generate_stmt::generate() {
    _vp.enter();
    SLList<Basic *> comments = gen_comments();
    _vp.put("%s: ", get_name());
    // Without a scheme only "label: generate" is printed.
    if (Basic *scheme = get_scheme()) {
        // A for scheme's parameter is a constant scoped by this statement; a
        // constant declared elsewhere is the condition of an if scheme.
        if (scheme->isRight(obj_constant) && scheme->hasScope() && scheme->get_scope() == this)
            scheme->generate();
        else
            _vp.put("if %s ", zvExpression(scheme));
    }
    _vp.put("generate ");
    const SLList<Basic *> declarations = withComments(this, DeclOrder::architecture, comments);
    generateAll(declarations, true);
    // "begin" is written only when there is a declarative part to end, so a generate statement
    // without declarations goes straight to its statements.
    if (!declarations.empty())
        _vp.put("begin\n");
    statementPart(comments, gen_conc_stmts());
    _vp.put("end generate %s;\n", get_name());
    _vp.exit();
}

void conc_assert_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", true);
    putAssertion(this);
    _vp.exit();
}

void conc_proc_call_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s : ", true);
    putCall(this);
    _vp.exit();
}

void cond_sig_assign_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s : ", true);
    _vp.put("%s <= ", zvExpression(get_target()));
    putDelay(this);
    const SLList<Basic *> waves = gen_cond_waves();
    // aux counts the waves still to print: with three waves it is 3, 2, then 1, so " else "
    // follows the first two and not the last.
    _vp.aux = waves.length();
    for (Basic *wave : waves) {
        wave->generate();
        --_vp.aux;
    }
    _vp.put(";\n");
    _vp.exit();
}

void cond_wave_stmt::generate() {
    _vp.enter();
    generateSeparated(gen_waveforms());
    putOptional(" when %s", get_condition());
    // This relies on the enclosing conditional assignment having set aux just before; called
    // alone, with aux at 0 or 1, no " else " is written.
    if (_vp.aux > 1)
        _vp.put(" else ");
    _vp.exit();
}

void sel_sig_assign_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", true);
    _vp.put("with %s select ", zvExpression(get_expression()));
    _vp.put("%s <= ", zvExpression(get_target()));
    putDelay(this);
    generateSeparated(gen_sel_waves());
    _vp.put(";\n");
    _vp.exit();
}

void sel_wave_stmt::generate() {
    _vp.enter();
    generateSeparated(gen_waveforms());
    // An empty choice list prints "others".
    _vp.put(" when %s", zvChoices(gen_choices()));
    _vp.exit();
}

void waveform_stmt::generate() {
    _vp.enter();
    Basic *value = get_value_expr();
    Basic *time = get_time_expr();
    putOptional("%s", value);
    putOptional(" after %s", time);
    // A waveform with neither a value nor a time is the null waveform and is printed as
    // "unaffected".
    if (!value && !time)
        _vp.put("unaffected");
    _vp.exit();
}

void comp_inst_stmt::generate() {
    _vp.enter();
    const char *label = get_name();
    if (Basic *unit = get_component()) {
        // A component is named bare; the other units go through zvUnitName, which prefixes their
        // library's name when they have one.
        switch (unit->get_object_type()) {
        case obj_component:
            _vp.put("%s : %s", label, unit->get_name());
            break;
        // A design unit is named through its library: a unit of a library
        // is not visible by its simple name alone.
        case obj_entity:
            _vp.put("%s : entity %s", label, zvUnitName(unit));
            break;
        case obj_arch_body:
            // An architecture is printed as its entity's expanded name with the architecture's
            // simple name in parentheses.
            _vp.put("%s : entity %s", label, zvUnitName(unit->get_entity()));
            _vp.put(" (%s)", unit->get_name());
            break;
        case obj_configuration:
            _vp.put("%s : configuration %s", label, zvUnitName(unit));
            break;
        // Any other kind of unit prints neither the label nor a name; only the maps and ";"
        // follow.
        default:
            break;
        }
    }
    // The indent is raised only around the maps and lowered after ";\n", so any line the printer
    // starts inside them sits one level deeper.
    ++_vp.indent;
    const SLList<Basic *> generics = gen_generic_maps();
    if (!generics.empty())
        _vp.put(" generic map (%s)", zvAssociations(generics));
    const SLList<Basic *> ports = gen_port_maps();
    if (!ports.empty())
        _vp.put(" port map (%s)", zvAssociations(ports));
    _vp.put(";\n");
    --_vp.indent;
    _vp.exit();
}

// ---------------------------------------------------------------------------
// Sequential statements.

void wait_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    _vp.put("wait");
    const SLList<Basic *> sensitivities = gen_sensitivities();
    // The clauses follow in the order on, until, for, each only when present; with none of them
    // the statement is "wait;".
    if (!sensitivities.empty())
        _vp.put(" on %s", zvNames(sensitivities));
    putOptional(" until %s", get_condition());
    putOptional(" for %s", get_time_expr());
    _vp.put(";\n");
    _vp.exit();
}

void assert_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    putAssertion(this);
    _vp.exit();
}

void proc_call_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    putCall(this);
    _vp.exit();
}

void sig_assign_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    _vp.put("%s <= ", zvExpression(get_target()));
    putDelay(this);
    generateSeparated(gen_waveforms());
    _vp.put(";\n");
    _vp.exit();
}

void var_assign_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    _vp.put("%s := ", zvExpression(get_target()));
    _vp.put("%s;\n", zvExpression(get_value_expr()));
    _vp.exit();
}

void case_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    _vp.put("case %s is\n", zvExpression(get_expression()));
    // Alternatives are printed at the case statement's own level (deeper is false), while each
    // alternative deepens its statements.
    generateAll(itemsWithComments(gen_case_alts(), this), false);
    _vp.put("end case;\n");
    _vp.exit();
}

void case_alt_stmt::generate() {
    _vp.enter();
    _vp.put("when %s => ", zvChoices(gen_choices()));
    generateAll(itemsWithComments(gen_sequ_stmts(), this), true);
    _vp.exit();
}

void if_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    // aux is reset here and advanced after every item, comments included, so only the item
    // generated at 0 opens with "if".
    _vp.aux = 0;
    for (Basic *item : itemsWithComments(gen_if_alts(), this)) {
        item->generate();
        ++_vp.aux;
    }
    _vp.put("end if;\n");
    _vp.exit();
}

void if_alt_stmt::generate() {
    _vp.enter();
    Basic *condition = get_condition();
    // A later alternative without a condition is the else branch; one with a condition is an
    // elsif.
    if (_vp.aux == 0)
        _vp.put("if %s then ", zvExpression(condition));
    else if (condition)
        _vp.put("elsif %s then ", zvExpression(condition));
    else
        _vp.put("else ");
    generateAll(itemsWithComments(gen_sequ_stmts(), this), true);
    _vp.exit();
}

void loop_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    if (Basic *scheme = get_scheme()) {
        // A constant scheme is the loop parameter, whose own generate prints "for i in ... "; any
        // other scheme is a while condition.
        if (scheme->isRight(obj_constant))
            scheme->generate();
        else
            _vp.put("while %s ", zvExpression(scheme));
    }
    _vp.put("loop ");
    generateAll(itemsWithComments(gen_sequ_stmts(), this), true);
    _vp.put("end loop;\n");
    _vp.exit();
}

namespace {

void putLoopControl(Basic *statement, const char *word) {
    putLabel(statement, "%s: ", false);
    _vp.put("%s", word);
    if (Basic *loop = statement->get_loop()) {
        // The label is printed only when the referred loop has a name and that name is not empty.
        const char *label = loop->hasName() ? loop->get_name() : nullptr;
        if (label && *label)
            _vp.put(" %s", label);
    }
    putOptional(" when %s", statement->get_condition());
    _vp.put(";\n");
}

}  // namespace

void next_stmt::generate() {
    _vp.enter();
    putLoopControl(this, "next");
    _vp.exit();
}

void exit_stmt::generate() {
    _vp.enter();
    putLoopControl(this, "exit");
    _vp.exit();
}

void return_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    _vp.put("return");
    // A return without an expression prints "return;".
    putOptional(" %s", get_expression());
    _vp.put(";\n");
    _vp.exit();
}

void null_stmt::generate() {
    _vp.enter();
    putLabel(this, "%s: ", false);
    _vp.put("null;\n");
    _vp.exit();
}
