// Actions of subprogram declarations and bodies and of return statements. An
// explicit declaration replaces an implicit operation of the same profile in
// its region; a body is a region of its own until its end.
#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "internal.h"
#include "eval/glossary.h"
#include "ir/fennick.h"
#include "nodes/search.h"
#include "parseState.h"

namespace {

// The subprogram node of a specification, with its parameters, return type
// and the comments written inside the specification.
Basic *specification(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                     castNode *returnType) {
    const int anchor = popAnchor();
    const int line = anchor < 0 ? -anchor : anchor;
    if (!actionVariant.keepDesignatorCase)
        upperCase(designator);
    Basic *subprogram = curDesign->create_subprogram(line, kind, designator);
    // This function owns the parameter list, so the list is freed on the failure path as well as
    // after its entries are added.
    if (!subprogram) {
        delete parameters;
        return nullptr;
    }
    if (anchor < 0)
        subprogram->set_flag(impureMark());
    if (parameters) {
        for (Basic *parameter : *parameters)
            if (parameter)
                subprogram->add_parameters(parameter);
        delete parameters;
    }
    // A return type that does not resolve leaves the subprogram untyped, and no error is raised
    // here.
    if (returnType)
        if (Basic *type = returnType->resolve_name(nullptr))
            subprogram->set_type(type);
    // Comments of the enclosing region written on or after the specification's line move to the
    // subprogram. Comments from earlier lines stay with the region.
    if (curRegion && curRegion->hasComments()) {
        for (Basic *note : curRegion->gen_comments()) {
            if (note->get_line_number() >= line) {
                curRegion->sub_comments(note);
                subprogram->add_comments(note);
            }
        }
    }
    return subprogram;
}

// The implicit subprograms of the region's shallow search for a name; a
// symbol table answers them without listing every explicit homograph.
std::vector<Basic *> implicitHomographs(Basic *region, const char *name) {
    // Outside a symbol table, implicit operations are told from explicit ones by their negative
    // line number.
    if (auto *table = dynamic_cast<_symbols *>(region))
        return table->implicitSubprograms(name);
    std::vector<Basic *> found;
    for (Basic *candidate : region->search(name, 0))
        if (candidate && candidate->get_line_number() < 0 && candidate->isRight(obj_subprogram))
            found.push_back(candidate);
    return found;
}

}  // namespace

Basic *subprogram_declaration(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                              castNode *returnType) {
    Basic *subprogram = specification(kind, designator, parameters, returnType);
    if (!subprogram || !curRegion)
        return subprogram;
    // Each implicit homograph with the same profile is taken out of the region and deleted before
    // the explicit declaration is added. This keeps the region from holding both.
    for (Basic *candidate : implicitHomographs(curRegion, subprogram->get_name())) {
        if (candidate && candidate->get_line_number() < 0 && candidate->isRight(obj_subprogram) &&
            isSameSubprogram(candidate, subprogram)) {
            curRegion->sub_subprograms(candidate);
            curDesign->delete_object(candidate);
        }
    }
    curRegion->add_subprograms(subprogram);
    return subprogram;
}

Basic *subprogram_body(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                       castNode *returnType) {
    Basic *body = specification(kind, designator, parameters, returnType);
    if (!body || !curRegion) {
        // The suffix action closes a region all the same.
        push_region(curRegion, 0);
        return nullptr;
    }
    // The body is added to the enclosing region before it is pushed with 1. Later declarations and
    // statements then go into the body until subprogram_body_suffix pops it.
    curRegion->add_subprograms(body);
    return push_region(body, 1);
}

void subprogram_body_suffix(char *endDesignator) {
    // The end name is compared without regard to case. A mismatch is only reported: the designator
    // is still freed, and the region is still closed.
    if (endDesignator && curRegion && !sameName(endDesignator, curRegion->get_name()))
        errCtl.error(st_syntactic, "subprogram_body_suffix()",
                     "The name `%s' appeared at the end of subprogram body should repeat the "
                     "subprogram name.",
                     endDesignator);
    delete[] endDesignator;
    // Only deferred attribute specifications are resolved for a subprogram body.
    resolve_deferred_specifications(true, false, false);
    pop_region(0);
}

void subprogram_body_end(subprog_kind kind, char *endDesignator) {
    // The check runs only when the current region is a function or procedure, so a placeholder
    // region skips it. For example, 'end function' closing a procedure compares true with false
    // and is reported.
    if (curRegion && (curRegion->isFunction() || curRegion->isProcedure()) &&
        (kind == sub_function) != (curRegion->isFunction() != 0))
        errCtl.error(st_syntactic, "subprogram_body_suffix()",
                     "The keyword `%s' appeared at the end of subprogram body should repeat the "
                     "subprogram kind.",
                     kind == sub_function ? "function" : "procedure");
    subprogram_body_suffix(endDesignator);
}

Basic *return_statement(char *label, castNode *value) {
    // A label on a return statement is a parse error unless specFlag is set.
    if (label && !specFlag)
        yyerror("parse error");
    Basic *scope = curScope;
    int guard = 0;
    // This walks out through nested sequential statements to the enclosing construct. The guard
    // stops the walk after 100000 steps.
    while (scope && scope->isSequStmt() && guard++ < 100000)
        scope = scope->get_scope();
    // Inside a function the value resolves against its return type. Anywhere else it resolves with
    // no expected type.
    Basic *expected = scope && scope->isFunction() ? scope->get_type() : nullptr;
    Basic *statement = curDesign->create_statement(errCtl.line, stmt_return, label, opt_invalid);
    if (!statement)
        return nullptr;
    // A value that fails to resolve leaves the statement without an expression, but the statement
    // is still added to the region.
    if (value)
        if (Basic *resolved = value->resolve(expected))
            statement->set_expression(resolved);
    if (curRegion)
        curRegion->add_sequ_stmts(statement);
    return statement;
}
