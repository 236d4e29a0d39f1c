// Concurrent statement actions: blocks, processes, generate statements and
// their schemes, concurrent assertions, procedure calls and component
// instantiations, with the helpers the other statement actions share.
#include <cstdlib>
#include <memory>

#include "action.h"
#include "action_statements.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "ir/ambrel.h"
#include "ir/fennick.h"
#include "parse_state.h"

Basic *makeStatement(int line, stmt_kind kind, const char *label, assign_option option) {
    Basic *statement = curDesign ? curDesign->create_statement(std::abs(line), kind, label, option)
                                 : nullptr;
    if (statement && line < 0)
        statement->set_flag(impureMark());
    return statement;
}

void addConcurrent(Basic *statement) {
    if (statement && curRegion)
        curRegion->add_conc_stmts(statement);
}

void addSequential(Basic *statement) {
    if (statement && curRegion)
        curRegion->add_sequ_stmts(statement);
}

void checkEndLabel(char *endLabel, const char *where, const char *message) {
    if (endLabel && curRegion && !sameName(endLabel, curRegion->get_name()))
        errCtl.error(st_syntactic, where, message, endLabel);
    delete[] endLabel;
}

int isLoopStatement(const Basic *node) {
    return node && node->isRight(obj_statement) && node->isRight(stmt_loop) ? 1 : 0;
}

namespace {
// The parameter constant made by the last for-scheme.
const Basic *lastParameter = nullptr;
}  // namespace

int isSchemeParameter(const Basic *node) { return node && node == lastParameter ? 1 : 0; }

Basic *buildScheme(char *parameter, castNode *node) {
    lastParameter = nullptr;
    if (!node)
        return nullptr;
    if (!parameter)
        return node->resolve("boolean");
    Basic *constant = curDesign->create_constant(errCtl.line, parameter, mode_null);
    if (!constant)
        return nullptr;
    Basic *range = node->resolve(nullptr);
    if (!range)
        return nullptr;
    Basic *discrete = build_index_constraint(rangeOwnType(range), range);
    if (!discrete)
        return nullptr;
    constant->set_type(discrete->get_type());
    constant->add_ranges(discrete->get_range());
    curDesign->delete_object(discrete);
    lastParameter = constant;
    return constant;
}

namespace {

// Parse nodes held by specifications still queued in an open region: the
// pool must keep them until the closing action of their region resolves them.
bool parseNodesQueued() { return ParseNodeQueue::pending() > 0; }

}  // namespace

// Every construct resolves its parse nodes in its own actions, the enclosing
// statements' ones included (conditions, selectors, schemes and sensitivity
// lists are resolved when the statement opens), so a long statement list or
// declarative part holds the parse nodes of one construct at a time instead
// of the unit's.
void construct_parsed() {
    if (parseNodesQueued() || actionVariant.keepParseNodes)
        return;
    cnodHeap.clear();
    curTarget = nullptr;
}

Basic *block_statement(char *label, castNode *guard) {
    Basic *block = makeStatement(errCtl.line, stmt_block, label, opt_invalid);
    if (block && guard) {
        if (Basic *condition = guard->resolve("boolean"))
            block->set_condition(condition);
        Basic *signal = curDesign->create_signal(-errCtl.line, "GUARD", mode_in, sig_null);
        if (signal) {
            signal->set_type(standardDeclaration("boolean"));
            block->add_signals(signal);
        }
    }
    addConcurrent(block);
    if (block)
        curPrefix = block;
    return push_region(block, block ? 1 : 0);
}

void block_statement_suffix(char *endLabel) {
    checkEndLabel(endLabel, "block_statement_suffix()",
                  "The label `%s' appeared at the end of block statement should repeat the "
                  "block label.");
    resolve_deferred_specifications(true, true, true);
    pop_region(0);
}

int addSensitivity(Basic *statement, Basic *name) {
    if (!specFlag && name && name->isRight(obj_alias))
        return refuseNode("_sensitivities::add_sensitivities()",
                          "Static signal name required in sensitivity list.");
    return statement->add_sensitivities(name);
}

Basic *process_statement(char *label, SLList<castNode *> *names) {
    Basic *process = makeStatement(popAnchor(), stmt_process, label, opt_invalid);
    if (process && names)
        for (castNode *name : *names)
            if (name)
                if (Basic *signal = name->resolve_prefix(nullptr))
                    addSensitivity(process, signal);
    delete names;
    addConcurrent(process);
    return push_region(process, process ? 1 : 0);
}

void process_statement_suffix(char *endLabel) {
    checkEndLabel(endLabel, "process_statement_suffix()",
                  "The label `%s' appeared at the end of process statement should repeat the "
                  "process label.");
    resolve_deferred_specifications(true, false, false);
    pop_region(0);
}

Basic *generation_scheme(char *parameter, castNode *node) { return buildScheme(parameter, node); }

Basic *generate_statement(char *label, Basic *scheme) {
    Basic *statement = makeStatement(errCtl.line, stmt_generate, label, opt_invalid);
    if (statement && scheme) {
        statement->set_scheme(scheme);
        // Only the parameter constant of a for-scheme belongs to the statement;
        // a condition naming a declared constant keeps that declaration's scope.
        if (isSchemeParameter(scheme))
            scheme->set_scope(statement);
    }
    addConcurrent(statement);
    return push_region(statement, statement ? 1 : 0);
}

void generate_statement_suffix(char *endLabel) {
    checkEndLabel(endLabel, "generate_statement_suffix()",
                  "The label `%s' appeared at the end of generate statement should repeat the "
                  "generate label.");
    pop_region(0);
}

Basic *concurrent_assertion_statement(char *label, castNode *condition, castNode *report,
                                      castNode *severity) {
    Basic *statement = makeStatement(popAnchor(), stmt_conc_assert, label, opt_invalid);
    if (!statement)
        return nullptr;
    if (condition)
        if (Basic *value = condition->resolve("boolean"))
            statement->set_condition(value);
    if (report)
        if (Basic *value = report->resolve("string"))
            statement->set_report(value);
    if (severity)
        if (Basic *value = severity->resolve("severity_level"))
            statement->set_severity(value);
    addConcurrent(statement);
    return statement;
}

Basic *proc_call_or_comp_inst(char *label, castNode *name, stmt_kind kind, int postponed) {
    const SLList<Basic *> call = name ? name->resolve_procedure_call() : SLList<Basic *>();
    if (call.empty() || !call.front())
        return push_region(nullptr, 0);
    Basic *callee = call.front();
    if (!callee->isProcedure())
        return component_instantiation(obj_component, label, name, nullptr);
    Basic *statement = makeStatement(errCtl.line, kind, label, opt_invalid);
    if (!statement)
        return push_region(nullptr, 0);
    if (postponed)
        statement->set_flag(impureMark());
    statement->set_procedure(callee);
    bool first = true;
    for (Basic *map : call) {
        if (!first && map)
            statement->add_parameter_maps(map);
        first = false;
    }
    if (statement->isConcStmt())
        addConcurrent(statement);
    else
        addSequential(statement);
    return push_region(statement, 0);
}

Basic *component_instantiation(object_type kind, char *label, castNode *name, char *architecture) {
    if (actionVariant.componentInstantiation)
        return actionVariant.componentInstantiation(kind, label, name, architecture);
    const std::unique_ptr<char[]> architectureName(architecture);
    Basic *unit = name ? name->resolve_name(nullptr) : nullptr;
    // `entity e(a)': the architecture body of the entity's library stands
    // for the entity when it is there and loads.
    if (unit && kind == obj_arch_body && unit->isRight(obj_entity))
        if (Basic *body = architectureOf(unit, architecture))
            unit = body;
    if (!unit || unit->get_object_type() != kind) {
        errCtl.error(st_syntactic, "component_instantiation()",
                     "Name must be an entity of specified class.");
        return push_region(nullptr, 0);
    }
    // The unit's parse nodes are done with, except those of specifications
    // still waiting for their region to close.
    if (!parseNodesQueued() && !actionVariant.keepParseNodes)
        cnodHeap.clear();
    Basic *statement = makeStatement(errCtl.line, stmt_comp_inst, label, opt_invalid);
    if (!statement)
        return push_region(nullptr, 0);
    statement->set_component(unit);
    addConcurrent(statement);
    // The map aspects associate with the design entity: the entity of a
    // configuration or architecture body stands for it.
    curPrefix = unit->isRight(obj_configuration) || unit->isRight(obj_arch_body)
                    ? unit->get_entity()
                    : unit;
    return push_region(statement, 0);
}
