// Test support of the configuration and binding tests (see config_support.h).
#include "config_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ir/fennick.h"
#include "print/generate.h"
#include "test_reports.h"

namespace config {
namespace {

// Returns "-" for null, "<kind>" (the object-type name) for a node without a name, and otherwise
// the node's own name, so every listing line has a printable token in each slot.
std::string nameOf(Basic *node) {
    if (!node)
        return "-";
    if (!node->hasName() || !node->get_name())
        return std::string("<") + objectType[node->get_object_type()] + ">";
    return node->get_name();
}

// A declaration named with its owner; any other node as printed VHDL.
std::string side(Basic *node) {
    if (!node)
        return "open";
    // A declaration with an owner is printed as owner.name, e.g. a port A of component AND2 as
    // "AND2.A"; a declaration without a scope falls through to the VHDL printer.
    if (node->isObject() && node->hasScope() && node->get_scope())
        return nameOf(node->get_scope()) + "." + nameOf(node);
    return zvExpression(node);
}

// An empty list gives an empty string, so a line without maps has no "generic()" or "port()" part;
// otherwise it gives e.g. " port(AND2.A=>X, AND2.B=>open)".
std::string associations(const char *what, const SLList<Basic *> &list) {
    if (list.empty())
        return "";
    std::string text = std::string(" ") + what + "(";
    bool first = true;
    for (Basic *arrow : list) {
        text += (first ? "" : ", ") + association(arrow);
        first = false;
    }
    return text + ")";
}

std::string aspect(Basic *unit) {
    if (!unit)
        return "";
    // An architecture is shown through its entity, as "entity E(A)"; any other aspect is shown by
    // its object kind and name.
    if (unit->isRight(obj_arch_body))
        return " -> entity " + nameOf(unit->get_entity()) + "(" + nameOf(unit) + ")";
    return std::string(" -> ") + objectType[unit->get_object_type()] + " " + nameOf(unit);
}

std::string labels(const SLList<Basic *> &instances) {
    std::string text = " [";
    bool first = true;
    for (Basic *instance : instances) {
        text += (first ? "" : ",") + nameOf(instance);
        first = false;
    }
    return text + "]";
}

void listBinding(std::ostringstream &out, const std::string &indent, Basic *item) {
    out << indent << item->get_line_number() << " " << objectType[item->get_object_type()] << " "
        << nameOf(item->get_component()) << labels(item->gen_instances())
        << aspect(item->get_entity_aspect()) << associations("generic", item->gen_generic_maps())
        << associations("port", item->gen_port_maps()) << "\n";
}

// Nested block configurations are listed before component configurations, whatever their order in
// the source, because both lists are gathered into one before the loop.
void listBlockConf(std::ostringstream &out, const std::string &indent, Basic *block) {
    out << indent << block->get_line_number() << " block_conf " << nameOf(block->get_block_spec());
    if (Basic *index = block->get_index_spec())
        out << " (" << zvExpression(index) << ")";
    out << "\n";
    SLList<Basic *> items;
    for (Basic *item : block->gen_block_confs())
        items.append(item);
    for (Basic *item : block->gen_comp_confs())
        items.append(item);
    for (Basic *item : items) {
        // A nested block configuration recurses two blanks deeper; a component configuration's own
        // block configuration goes four blanks deeper, under its binding line.
        if (item->isRight(obj_block_conf)) {
            listBlockConf(out, indent + "  ", item);
            continue;
        }
        listBinding(out, indent + "  ", item);
        if (Basic *inner = item->get_block_conf())
            listBlockConf(out, indent + "    ", inner);
    }
}

void listRegion(std::ostringstream &out, const std::string &indent, Basic *region) {
    // Configuration specifications come first, then concurrent statements; only instances, blocks
    // and generate statements are listed, and every other statement is skipped.
    if (region->hasConfSpecs())
        for (Basic *spec : region->gen_conf_specs())
            listBinding(out, indent, spec);
    for (Basic *statement : region->gen_conc_stmts()) {
        if (statement->isRight(stmt_comp_inst)) {
            out << indent << statement->get_line_number() << " instance " << nameOf(statement)
                << " : " << nameOf(statement->get_component())
                << associations("generic", statement->gen_generic_maps())
                << associations("port", statement->gen_port_maps()) << "\n";
        } else if (statement->isRight(stmt_block) || statement->isRight(stmt_generate)) {
            out << indent << statement->get_line_number() << " "
                << stmtKind[statement->get_stmt_kind()] << " " << nameOf(statement)
                << associations("generic", statement->gen_generic_maps())
                << associations("port", statement->gen_port_maps()) << "\n";
            // Blocks and generate statements are regions themselves, so their specifications and
            // instances appear two blanks deeper.
            listRegion(out, indent + "  ", statement);
        }
    }
}

}  // namespace

std::string dataFile(const std::string &name) {
    std::ifstream in(std::string(HOX_FRONTEND_DATA) + "/config/" + name);
    // A missing fixture fails the test but still returns empty text, so the caller goes on.
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string printed(Design *unit) {
    testing::internal::CaptureStdout();
    unit->generate();
    // The printer writes to stdout; flushing before taking the capture keeps buffered output from
    // being lost.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

std::string association(Basic *arrow) {
    if (!arrow)
        return "(null)";
    return side(arrow->get_formal()) + "=>" + side(arrow->get_actual());
}

std::string bindings(Basic *top) {
    Reports quiet;
    std::ostringstream out;
    if (!top)
        return "(null)\n";
    // A configuration gets a header line and its block configuration two blanks in; any other node
    // is listed as a region with no indent.
    if (top->isRight(obj_configuration)) {
        out << top->get_line_number() << " configuration " << nameOf(top) << " of "
            << nameOf(top->get_entity()) << "\n";
        if (Basic *block = top->get_block_conf())
            listBlockConf(out, "  ", block);
        return out.str();
    }
    listRegion(out, "", top);
    return out.str();
}

Basic *statementNamed(Basic *region, const char *label) {
    // The first statement whose label matches exactly, case included, is returned; unnamed
    // statements are skipped.
    for (Basic *statement : region->gen_conc_stmts())
        if (statement->get_name() && std::string(statement->get_name()) == label)
            return statement;
    return nullptr;
}

}  // namespace config
