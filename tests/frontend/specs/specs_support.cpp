// Test support of the specification tests (see specs_support.h).
#include "specs_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "ir/fennick.h"
#include "test_reports.h"

namespace specs {
namespace {

// Gives "-" for a null node, the node's own name when it has one, and otherwise its object kind
// from the objectType table in angle brackets, so an unnamed attribute, type or component still
// shows what it is.
std::string nameOf(Basic *node) {
    if (!node)
        return "-";
    if (!node->hasName() || !node->get_name())
        return std::string("<") + objectType[node->get_object_type()] + ">";
    return node->get_name();
}

// An empty list still writes " :" and the newline, so a specification that denotes nothing shows
// as a bare line such as "8 attribute N :".
void listDenoted(std::ostringstream &out, const SLList<Basic *> &nodes) {
    out << " :";
    for (Basic *node : nodes) {
        out << " " << nameOf(node) << "@" << node->get_line_number();
        if (node->isRight(obj_alias))
            out << "(alias)";
    }
    out << "\n";
}

void listRegion(std::ostringstream &out, Basic *region, int depth) {
    if (depth > 50)
        return;
    const std::string text = listing(region);
    // A region without specifications gets no header, but the regions nested in it are still
    // visited.
    if (!text.empty())
        out << "[" << nameOf(region) << "]\n" << text;
    if (region->hasConcStmts())
        for (Basic *statement : region->gen_conc_stmts())
            if (statement->isRight(stmt_block) || statement->isRight(stmt_process))
                listRegion(out, statement, depth + 1);
    if (region->hasSubprograms())
        for (Basic *subprogram : region->gen_subprograms())
            if (subprogram->get_line_number() > 0)
                listRegion(out, subprogram, depth + 1);
}

}  // namespace

std::string listing(Basic *region) {
    std::ostringstream out;
    if (!region)
        return "(null)\n";
    if (region->hasAttrSpecs())
        for (Basic *spec : region->gen_attr_specs()) {
            out << spec->get_line_number() << " attribute " << nameOf(spec->get_attribute());
            listDenoted(out, spec->gen_attr_objects());
        }
    if (region->hasConfSpecs())
        for (Basic *spec : region->gen_conf_specs()) {
            out << spec->get_line_number() << " configuration " << nameOf(spec->get_component());
            listDenoted(out, spec->gen_instances());
        }
    if (region->hasDiscSpecs())
        for (Basic *spec : region->gen_disc_specs()) {
            out << spec->get_line_number() << " disconnect " << nameOf(spec->get_type());
            listDenoted(out, spec->gen_guarded_signals());
        }
    return out.str();
}

// A null unit, or a unit without a top node, yields an empty string.
std::string unitListing(Design *unit) {
    std::ostringstream out;
    if (unit && unit->get_top())
        listRegion(out, unit->get_top(), 0);
    return out.str();
}

std::string printed(Design *unit) {
    testing::internal::CaptureStdout();
    unit->generate();
    // Flushes C stdio buffers so that the printer's output is written before the capture ends.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

}  // namespace specs
