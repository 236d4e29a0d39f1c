// Support of the Verilog writer tests: units built by hand as the front end
// builds them (an entity and its architectures over the STANDARD package of
// the evaluation fixture), the writer's output captured, golden files, and
// Icarus Verilog over a text.
#ifndef HOX_TESTS_VERILOG_SUPPORT_H
#define HOX_TESTS_VERILOG_SUPPORT_H

#include <initializer_list>
#include <string>
#include <utility>

#include "eval_standard.h"

namespace vtest {

// Makes the nodes of one entity unit and its architecture units. Each item
// gets the next line, so items keep the order in which they are made.
class Netlist {
public:
    explicit Netlist(const char *entityName);
    const evaltest::Standard &std() const { return std_; }
    Design *entityUnit() const { return entityUnit_; }
    Basic *entity() const { return entity_; }
    int line = 10;
    int next() { return ++line; }

    // A new architecture unit of the entity; later items go into it.
    Design *architecture(const char *name);
    Basic *arch() const { return arch_; }
    Design *archUnit() const { return archUnit_; }

    // Ports of the entity, signals of the current architecture; a range
    // (left, right, downto) gives the object an index constraint.
    Basic *port(const char *name, mode_kind mode);
    Basic *port(const char *name, mode_kind mode, int left, int right);
    Basic *signal(const char *name);
    Basic *signal(const char *name, int left, int right);
    Basic *component(const char *name, std::initializer_list<std::pair<const char *, mode_kind>> ports);

    // Expressions in the current unit (the entity unit before any
    // architecture).
    Basic *lit(const char *text);
    Basic *bits(const char *text) { return lit(text); }
    Basic *indexed(Basic *prefix, std::initializer_list<Basic *> indexes);
    Basic *selected(Basic *prefix, Basic *suffix);
    Basic *aggregate(std::initializer_list<Basic *> elements);
    Basic *binary(operator_kind kind, Basic *left, Basic *right);
    Basic *nanoseconds(const char *count);
    Basic *arrow(Basic *formal, Basic *actual);

    // Statements added to the current architecture's statement part.
    // waveforms: value and condition pairs (condition null for the last).
    Basic *assign(Basic *target, std::initializer_list<std::pair<Basic *, Basic *>> waveforms);
    Basic *waveform(Basic *value, Basic *time);
    Basic *condWave(std::initializer_list<Basic *> waveforms, Basic *condition);
    Basic *condAssign(Basic *target, std::initializer_list<Basic *> condWaves);
    Basic *instance(const char *label, Basic *component, std::initializer_list<Basic *> ports,
                    std::initializer_list<Basic *> generics = {});
    Basic *statement(stmt_kind kind, const char *label = nullptr);
    Basic *comment(Basic *region, const char *text);

private:
    Design &unit() const { return archUnit_ ? *archUnit_ : *entityUnit_; }
    Basic *unitNode(Design &d, Basic *top);
    Basic *ranged(Basic *object, int left, int right);
    Basic *must(Basic *node, const char *what);
    void must(int ok, const char *what);
    const evaltest::Standard &std_;
    Design *entityUnit_;
    Basic *entity_;
    Design *archUnit_ = nullptr;
    Basic *arch_ = nullptr;
};

// The text tarbo_design_unit writes for each unit in turn; its answers go
// to *answers (summed) when given.
std::string written(std::initializer_list<Design *> units, int *answers = nullptr);

// The golden file tests/data/verilog/<name> compared with `text`; with the
// environment variable HOX_UPDATE_GOLDEN set, the file is written instead.
void expectGolden(const std::string &name, const std::string &text);

}  // namespace vtest

#endif
