// Verilog text of the concurrent statements the netlist keeps: a conditional
// signal assignment becomes one assign statement (its VHDL words when, else
// and after kept inside it), a component instance a module instance.
#include "ir/globals.h"
#include "verilog/verilog.h"

namespace verilog {

int tarbo_cond_sig_assign_stmt(Basic *statement) {
    _vp.enter();
    _vp.put("assign %s = ", zvExpression(statement->get_target()));
    const SLList<Basic *> waves = statement->gen_cond_waves();
    // aux counts the conditional waveforms not yet finished: " else " goes
    // after every one but the last.
    _vp.aux = static_cast<int>(waves.length());
    for (Basic *wave : waves) {
        verilogGenerate(wave);
        --_vp.aux;
    }
    _vp.put(";\n");
    _vp.exit();
    return 1;
}

int tarbo_cond_wave_stmt(Basic *wave) {
    _vp.enter();
    bool first = true;
    for (Basic *element : wave->gen_waveforms()) {
        if (!first)
            _vp.put(", ");
        first = false;
        verilogGenerate(element);
    }
    if (Basic *condition = wave->get_condition())
        _vp.put(" when %s", zvExpression(condition));
    if (_vp.aux > 1)
        _vp.put(" else ");
    _vp.exit();
    return 1;
}

int tarbo_waveform_stmt(Basic *waveform) {
    _vp.enter();
    Basic *value = waveform->get_value_expr();
    Basic *time = waveform->get_time_expr();
    if (value)
        _vp.put("%s", zvExpression(value));
    if (time)
        _vp.put(" after %s", zvExpression(time));
    if (!value && !time)
        _vp.put("unaffected");
    _vp.exit();
    return 1;
}

int tarbo_comp_inst_stmt(Basic *instance) {
    _vp.enter();
    errCtl.line = instance->get_line_number();
    // A configuration or an architecture body stands for its entity, whose
    // module bears the entity's name.
    Basic *unit = instance->get_component();
    if (unit && (unit->isRight(obj_configuration) || unit->isRight(obj_arch_body)) &&
        unit->get_entity())
        unit = unit->get_entity();
    const std::string module = zvName(unit);
    const std::string label = zvName(instance);
    _vp.put("%s %s", module.c_str(), label.c_str());
    ++_vp.indent;
    if (!instance->gen_generic_maps().empty())
        errCtl.error(st_warning, "tarbo_comp_inst_stmt()",
                     "Unconvertable VHDL construct `generic-map'.");
    const SLList<Basic *> ports = instance->gen_port_maps();
    if (!ports.empty())
        _vp.put(" (%s)", zvPortConnections(ports));
    _vp.put(";\n");
    --_vp.indent;
    _vp.exit();
    return 1;
}

}  // namespace verilog
