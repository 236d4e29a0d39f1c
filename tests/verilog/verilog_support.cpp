// Hand-built entity and architecture units for the Verilog writer tests, the
// capture of the writer's output and the golden files.
#include "verilog_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ir/globals.h"
#include "ir/strings.h"
#include "verilog/verilog.h"

namespace vtest {

namespace {

// Interns a string literal; the builder gives every node name and literal text as an interned
// string.
const char *T(const char *text) { return intern(text); }

}  // namespace

// Records a non-fatal test failure when a create call yields null and still returns the node, so a
// create call can be wrapped inline and the test goes on.
Basic *Netlist::must(Basic *node, const char *what) {
    if (!node)
        ADD_FAILURE() << "building " << what << " failed";
    return node;
}

// Overload for link and set calls, which answer nonzero on success.
void Netlist::must(int ok, const char *what) {
    if (!ok)
        ADD_FAILURE() << "linking " << what << " failed";
}

Basic *Netlist::unitNode(Design &d, Basic *top) {
    Basic *context = must(d.create_context(1), "context");
    Basic *work = must(d.create_library(-1, T("WORK")), "library clause");
    must(context->add_libraries(work), "add_libraries");
    must(top->set_context(context), "set_context");
    must(top->set_scope(work), "set_scope");
    return top;
}

// The entity takes the first line from next(); std_ holds the standard types and literals used
// throughout.
Netlist::Netlist(const char *entityName)
    : std_(evaltest::standard()), entityUnit_(new Design) {
    entity_ = unitNode(*entityUnit_, must(entityUnit_->create_entity(next(), T(entityName)), "entity"));
}

// Each call makes a new unit and replaces archUnit_ and arch_. Earlier architectures stay linked
// to the same entity, while later signals and statements go into the newest one.
Design *Netlist::architecture(const char *name) {
    archUnit_ = new Design;
    arch_ = unitNode(*archUnit_, must(archUnit_->create_arch_body(next(), T(name)), "architecture"));
    must(arch_->set_entity(entity_), "set_entity");
    return archUnit_;
}

// Picks the direction from the bounds: (7, 0) gives downto and (0, 3) gives to; equal bounds such
// as (0, 0) give downto. The object becomes a bit_vector with one range.
Basic *Netlist::ranged(Basic *object, int left, int right) {
    Basic *bounds = must(unit().create_operator(line, left >= right ? op_downto : op_to, attr_invalid),
                         "bounds");
    must(bounds->set_left(lit(std::to_string(left).c_str())), "set_left");
    must(bounds->set_right(lit(std::to_string(right).c_str())), "set_right");
    Basic *range = must(unit().create_operator(line, op_range, attr_invalid), "range");
    must(range->set_range(bounds), "set_range");
    must(object->set_type(std_.bit_vector), "set_type");
    must(object->add_ranges(range), "add_ranges");
    return object;
}

// Scalar port of type bit, declared in the entity at a new line.
Basic *Netlist::port(const char *name, mode_kind mode) {
    Basic *p = must(entityUnit_->create_signal(next(), T(name), mode, sig_null), "port");
    must(p->set_type(std_.bit), "set_type");
    must(entity_->add_ports(p), "add_ports");
    return p;
}

// The port is added to the entity first; ranged then sets its type and range.
Basic *Netlist::port(const char *name, mode_kind mode, int left, int right) {
    Basic *p = must(entityUnit_->create_signal(next(), T(name), mode, sig_null), "port");
    must(entity_->add_ports(p), "add_ports");
    return ranged(p, left, right);
}

// Signals go into arch_, so architecture() must have been called first.
Basic *Netlist::signal(const char *name) {
    Basic *s = must(unit().create_signal(next(), T(name), mode_null, sig_null), "signal");
    must(s->set_type(std_.bit), "set_type");
    must(arch_->add_signals(s), "add_signals");
    return s;
}

Basic *Netlist::signal(const char *name, int left, int right) {
    Basic *s = must(unit().create_signal(next(), T(name), mode_null, sig_null), "signal");
    must(arch_->add_signals(s), "add_signals");
    return ranged(s, left, right);
}

// Every port of the component shares the component's line and has type bit.
Basic *Netlist::component(const char *name,
                          std::initializer_list<std::pair<const char *, mode_kind>> ports) {
    Basic *c = must(unit().create_component(next(), T(name)), "component");
    for (const auto &[portName, mode] : ports) {
        Basic *p = must(unit().create_signal(line, T(portName), mode, sig_null), "component port");
        must(p->set_type(std_.bit), "set_type");
        must(c->add_ports(p), "component add_ports");
    }
    must(arch_->add_components(c), "add_components");
    return c;
}

// Literals and the other expression nodes below take the current line without advancing it, so
// they stand at the line of the last declaration.
Basic *Netlist::lit(const char *text) { return must(unit().create_literal(line, T(text)), "literal"); }

Basic *Netlist::indexed(Basic *prefix, std::initializer_list<Basic *> indexes) {
    Basic *n = must(unit().create_operator(line, op_indexed, attr_invalid), "indexed name");
    must(n->set_prefix(prefix), "set_prefix");
    for (Basic *index : indexes)
        must(n->add_indexs(index), "add_indexs");
    return n;
}

Basic *Netlist::selected(Basic *prefix, Basic *suffix) {
    Basic *n = must(unit().create_operator(line, op_selected, attr_invalid), "selected name");
    must(n->set_prefix(prefix), "set_prefix");
    must(n->set_suffix(suffix), "set_suffix");
    return n;
}

Basic *Netlist::aggregate(std::initializer_list<Basic *> elements) {
    Basic *n = must(unit().create_operator(line, op_aggregate, attr_invalid), "aggregate");
    for (Basic *element : elements)
        must(n->add_elements(element), "add_elements");
    must(n->set_type(std_.bit_vector), "set_type");
    return n;
}

Basic *Netlist::binary(operator_kind kind, Basic *left, Basic *right) {
    Basic *n = must(unit().create_operator(line, kind, attr_invalid), "operator");
    must(n->set_left(left), "set_left");
    must(n->set_right(right), "set_right");
    return n;
}

Basic *Netlist::nanoseconds(const char *count) {
    Basic *n = must(unit().create_operator(line, op_physical, attr_invalid), "physical literal");
    must(n->set_literal(lit(count)), "set_literal");
    must(n->set_base_unit(std_.ns), "set_base_unit");
    return n;
}

// A null formal or actual is left unset, giving an association without a formal or an open actual.
Basic *Netlist::arrow(Basic *formal, Basic *actual) {
    Basic *n = must(unit().create_operator(line, op_arrow, attr_invalid), "association");
    if (formal)
        must(n->set_formal(formal), "set_formal");
    if (actual)
        must(n->set_actual(actual), "set_actual");
    return n;
}

// Each statement takes a new line, has an optional label and joins the architecture's concurrent
// statements.
Basic *Netlist::statement(stmt_kind kind, const char *label) {
    Basic *s = must(unit().create_statement(next(), kind, label ? T(label) : nullptr, opt_inertial),
                    "statement");
    must(arch_->add_conc_stmts(s), "add_conc_stmts");
    return s;
}

// A waveform without a value is written as "unaffected"; without a time it has no "after".
Basic *Netlist::waveform(Basic *value, Basic *time) {
    Basic *w = must(unit().create_statement(line, stmt_waveform, nullptr, opt_invalid), "waveform");
    if (value)
        must(w->set_value_expr(value), "set_value_expr");
    if (time)
        must(w->set_time_expr(time), "set_time_expr");
    return w;
}

// A null condition makes the final "else" branch.
Basic *Netlist::condWave(std::initializer_list<Basic *> waveforms, Basic *condition) {
    Basic *cw = must(unit().create_statement(line, stmt_cond_wave, nullptr, opt_invalid), "cond_wave");
    for (Basic *w : waveforms)
        must(cw->add_waveforms(w), "add_waveforms");
    if (condition)
        must(cw->set_condition(condition), "set_condition");
    return cw;
}

Basic *Netlist::condAssign(Basic *target, std::initializer_list<Basic *> condWaves) {
    Basic *s = statement(stmt_cond_sig_assign);
    if (target)
        must(s->set_target(target), "set_target");
    for (Basic *cw : condWaves)
        must(s->add_cond_waves(cw), "add_cond_waves");
    return s;
}

// Each (value, condition) pair becomes one conditional waveform holding one waveform, in list
// order; pass a null condition for the last "else" value.
Basic *Netlist::assign(Basic *target, std::initializer_list<std::pair<Basic *, Basic *>> waveforms) {
    Basic *s = condAssign(target, {});
    for (const auto &[value, condition] : waveforms)
        must(s->add_cond_waves(condWave({waveform(value, nullptr)}, condition)), "add_cond_waves");
    return s;
}

// Generic associations are added before port associations.
Basic *Netlist::instance(const char *label, Basic *component, std::initializer_list<Basic *> ports,
                         std::initializer_list<Basic *> generics) {
    Basic *s = statement(stmt_comp_inst, label);
    must(s->set_component(component), "set_component");
    for (Basic *a : generics)
        must(s->add_generic_maps(a), "add_generic_maps");
    for (Basic *a : ports)
        must(s->add_port_maps(a), "add_port_maps");
    return s;
}

// A comment takes a new line and joins the given region, either entity or architecture.
Basic *Netlist::comment(Basic *region, const char *text) {
    Basic *c = must(unit().create_comment(next(), T(text)), "comment");
    must(region->add_comments(c), "add_comments");
    return c;
}

// Sums the answers of tarbo_design_unit over all units and restores stdout before reading the
// captured text back.
std::string written(std::initializer_list<Design *> units, int *answers) {
    FILE *file = std::tmpfile();
    verilog::_vp.retarget(file);
    int sum = 0;
    for (Design *unit : units)
        sum += tarbo_design_unit(unit);
    verilog::_vp.retarget(stdout);
    if (answers)
        *answers = sum;
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// When HOX_UPDATE_GOLDEN is set, the file is rewritten with the new text and nothing is compared;
// otherwise a missing file fails the test.
void expectGolden(const std::string &name, const std::string &text) {
    const std::string path = std::string(HOX_VERILOG_DATA) + "/" + name;
    if (std::getenv("HOX_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), text) << "golden file " << name;
}

}  // namespace vtest
