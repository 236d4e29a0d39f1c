// Netlist-to-VHDL builder: makes the entity, the architecture body and the
// configuration of the netlist with the node factories, binding every
// instance to the stored configuration of its cell, and prints them.
#include "build.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ir/fennick.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "names.h"
#include "parse.h"
#include "ravelix.h"

const char *outFile = nullptr;
const char *LibName = "STD";
const char *PackName = "STANDARD";
const char *BitType = "BIT";

namespace {

// Line counter of the builder: every node takes the next number, so that
// the printer, which orders items by line, keeps the order of creation.
int no = 0;

Design *curDesign = nullptr;

const char *T(const std::string &text) { return intern(text); }

// Thrown when a unit the text needs cannot be found or loaded; caught only
// by build(). The message ends without a line end: the banner follows.
struct Missing {
    std::string message;
};

// The design-unit node of unit `name` of library `lib`, loaded in full.
Basic *loadUnit(Lib *lib, const std::string &name, const std::string &notFound) {
    Design *unit = lib ? lib->search(name.c_str(), "") : nullptr;
    if (!unit)
        throw Missing{notFound};
    Design *loaded = unit->load(0);
    Basic *top = loaded ? loaded->get_top() : nullptr;
    if (!top)
        throw Missing{"`" + name + "' cannot be loaded from `" + lib->get_name() + "'."};
    return top;
}

// The library of that name, null (after the library's own report, made when
// its clause was created) when the configuration does not define it.
Lib *libraryNamed(const char *name) {
    gLib libs;
    return libs.search(name) ? libs.open(name) : nullptr;
}

Basic *newSignal(Design &unit, const char *name, mode_kind mode, Basic *type) {
    Basic *signal = unit.create_signal(no++, name, mode, sig_null);
    if (type)
        signal->set_type(type);
    return signal;
}

// How the architecture names the nets: the internal nets it declares as
// signals, each with its VHDL name, and the output ports it assigns.
struct NetNames {
    std::vector<const char *> signals;                    // VHDL names, in order
    std::unordered_map<std::string, const char *> inner;  // net -> signal name
    std::unordered_set<std::string> readOutputs;          // out ports given a signal
};

// An output port whose formal is its own net is read by the circuit when more
// than one instance pin is on that net or another output is assigned from it:
// such a port cannot stand in the architecture itself (an out port is not
// read in VHDL), so its net becomes an internal signal assigned to the port.
std::unordered_set<std::string> readOutputs() {
    std::unordered_map<std::string, int> pinsOnNet;
    for (const Instance &instance : netlist.instance)
        for (const Pin &pin : instance.pins)
            ++pinsOnNet[pin.net];
    std::unordered_set<std::string> read;
    for (const Pin &pin : netlist.output) {
        if (std::string(pin.formal) != pin.net)
            continue;
        const auto count = pinsOnNet.find(pin.net);
        bool readHere = count != pinsOnNet.end() && count->second > 1;
        for (const Pin &other : netlist.output)
            readHere |= std::string(other.formal) != other.net && std::string(other.net) == pin.net;
        if (readHere)
            read.insert(pin.net);
    }
    return read;
}

// The internal nets: the nets of the instances in first-seen order, without
// the names of the ports that stand for their nets (but with the outputs read
// by the circuit), then the nets that outputs are assigned from but nothing
// drives (their value is the net type's default), each named as renameNets()
// decides.
NetNames netNames() {
    NetNames names;
    names.readOutputs = readOutputs();
    std::unordered_set<std::string> seen, ports, taken, inputNets;
    for (const auto *pins : {&netlist.input, &netlist.output, &netlist.inout})
        for (const Pin &pin : *pins)
            taken.insert(foldName(pin.formal));
    for (const auto *pins : {&netlist.input, &netlist.inout})
        for (const Pin &pin : *pins) {
            ports.insert(pin.formal);
            inputNets.insert(pin.net);
        }
    // An out port stands for the net of its own name only when it is on that
    // net (or that net is read through an input or inout port): any other net
    // so named is internal, as the architecture cannot read an out port.
    for (const Pin &pin : netlist.output)
        if (std::string(pin.formal) == pin.net || inputNets.count(pin.formal))
            ports.insert(pin.formal);
    const auto internal = [&](const char *net) {
        return !ports.count(net) || names.readOutputs.count(net);
    };
    std::vector<std::string> nets;
    for (const Instance &instance : netlist.instance)
        for (const Pin &pin : instance.pins)
            if (seen.insert(pin.net).second && internal(pin.net))
                nets.push_back(pin.net);
    // An output assigned from a net of an input or inout port reads the port.
    for (const Pin &pin : netlist.output)
        if ((std::string(pin.formal) != pin.net || names.readOutputs.count(pin.net)) &&
            internal(pin.net) && !inputNets.count(pin.net) && seen.insert(pin.net).second)
            nets.push_back(pin.net);
    for (std::size_t k = 1; k <= netlist.instance.size(); ++k)
        taken.insert("ins" + std::to_string(k));
    for (const Instance &instance : netlist.instance)
        taken.insert(foldName(instance.cell));
    taken.insert(foldName(BitType));
    const std::vector<std::string> vhdl = renameNets(nets, std::move(taken));
    for (std::size_t k = 0; k < nets.size(); ++k) {
        const char *name = T(vhdl[k]);
        names.signals.push_back(name);
        names.inner.emplace(nets[k], name);
    }
    return names;
}

// Net name -> formal of the first port pin of the list on that net.
std::unordered_map<std::string, const char *> portOfNet(const std::vector<Pin> &pins) {
    std::unordered_map<std::string, const char *> ports;
    for (const Pin &pin : pins)
        ports.emplace(pin.net, pin.formal);
    return ports;
}

const char *connect(const std::unordered_map<std::string, const char *> &ports, const char *net) {
    const auto found = ports.find(net);
    return found == ports.end() ? net : found->second;
}

// The VHDL name that reads a net: the input or inout port on it, else its
// internal signal, else the net's own name (a port formal).
const char *reader(const NetNames &names,
                   const std::unordered_map<std::string, const char *> &inputPorts,
                   const std::unordered_map<std::string, const char *> &inoutPorts,
                   const char *net) {
    const char *port = connect(inoutPorts, connect(inputPorts, net));
    if (port != net)
        return port;
    const auto found = names.inner.find(net);
    return found == names.inner.end() ? net : found->second;
}

// The first fault that keeps a port name out of VHDL, empty when none:
// not an identifier, a reserved word, one name with another port, a cell
// (the port would hide its component), an instance label or the net type.
std::string portFault() {
    std::unordered_map<std::string, const char *> seen;
    std::unordered_map<std::string, const char *> cells;
    for (const Instance &instance : netlist.instance)
        cells.emplace(foldName(instance.cell), instance.cell);
    for (const auto *pins : {&netlist.input, &netlist.output, &netlist.inout})
        for (const Pin &pin : *pins) {
            const std::string name = pin.formal;
            const std::string folded = foldName(name);
            if (!isBasicIdentifier(name))
                return "port name `" + name + "' is not a legal VHDL identifier.";
            if (isReservedWord(name))
                return "port name `" + name + "' is a reserved word of VHDL.";
            const auto other = seen.emplace(folded, pin.formal);
            if (!other.second)
                return "port names `" + std::string(other.first->second) + "' and `" + name +
                       "' are one name in VHDL.";
            const auto cell = cells.find(folded);
            if (cell != cells.end())
                return "port name `" + name + "' is the name of cell `" + cell->second + "'.";
            if (folded.compare(0, 3, "ins") == 0 && folded.size() > 3 && folded[3] != '0' &&
                folded.find_first_not_of("0123456789", 3) == std::string::npos &&
                folded.size() < 13 && std::stoull(folded.substr(3)) <= netlist.instance.size())
                return "port name `" + name + "' is the label of an instance.";
            if (folded == foldName(BitType))
                return "port name `" + name + "' is the name of the net type.";
        }
    return std::string();
}

int buildUnits() {
    curDesign = new Design;
    Design &ent = *curDesign;

    // Context: the library and package of the net type, then the work
    // library and its package COMPONENTS.
    Basic *context = ent.create_context(no++);
    Basic *library = ent.create_library(no++, LibName);
    Lib *typeLib = libraryNamed(LibName);
    const std::string typeMissing =
        std::string("`") + PackName + "' is not declared within `" + LibName + "'.";
    Basic *package = loadUnit(typeLib, PackName, typeMissing);
    context->add_libraries(library);
    context->add_uses(buildUseClause(library, package, nullptr));

    Basic *work = ent.create_library(no++, workLibName);
    Lib *workLib = libraryNamed(workLibName);
    const std::string componentsMissing =
        std::string("`components' is not declared with `") + workLibName + "'.";
    Basic *components = loadUnit(workLib, "COMPONENTS", componentsMissing);
    context->add_libraries(work);
    context->add_uses(buildUseClause(work, components, nullptr));

    // The configuration of every cell, found before anything is printed.
    std::unordered_map<std::string, Basic *> cellConfs;
    for (const Instance &instance : netlist.instance) {
        if (cellConfs.count(instance.cell))
            continue;
        const std::string name = std::string("CFG_") + instance.cell;
        cellConfs[instance.cell] = loadUnit(
            workLib, name, "`" + name + "' is not declared with `" + workLibName + "'.");
    }

    Basic *entity = ent.create_entity(no++, T(netlist.entityName));
    entity->set_context(context);
    Basic *netType = ent.create_type(no++, type_enum, BitType);
    const std::pair<const std::vector<Pin> *, mode_kind> portLists[] = {
        {&netlist.input, mode_in}, {&netlist.output, mode_out}, {&netlist.inout, mode_inout}};
    for (const auto &list : portLists)
        for (const Pin &pin : *list.first)
            entity->add_ports(newSignal(ent, pin.formal, list.second, netType));
    // Every unit the text needs is loaded: only now is the output file opened,
    // so a run that fails before this point leaves it as it was.
    if (outFile && !std::freopen(outFile, "w", stdout))
        throw Missing{std::string("cannot open output file ") + outFile + "\n"};
    ent.generate();
    std::printf("\n");

    const NetNames names = netNames();

    Design &arch = *new Design;
    Basic *body = arch.create_arch_body(no++, T("A"));
    body->set_context(context);
    body->set_entity(entity);

    Design &conf = *new Design;
    Basic *configuration = conf.create_configuration(no++, T("CFG_" + netlist.entityName));
    configuration->set_context(context);
    configuration->set_entity(entity);
    Basic *block = conf.create_block_conf(no++);
    block->set_block_spec(body);

    for (const char *net : names.signals)
        body->add_signals(newSignal(arch, net, mode_null, netType));

    std::vector<Basic *> componentOf;
    componentOf.reserve(netlist.instance.size());
    for (const Instance &instance : netlist.instance)
        componentOf.push_back(arch.create_component(no++, instance.cell));

    const auto inputPorts = portOfNet(netlist.input);
    const auto inoutPorts = portOfNet(netlist.inout);
    for (std::size_t k = 0; k < netlist.instance.size(); ++k) {
        const Instance &instance = netlist.instance[k];
        Basic *component = componentOf[k];
        Basic *statement =
            arch.create_statement(no++, stmt_comp_inst, T("ins" + std::to_string(k + 1)), opt_invalid);
        statement->set_component(component);

        Basic *binding = conf.create_comp_conf(no++);
        binding->add_instances(statement);
        binding->set_component(component);
        binding->set_entity_aspect(cellConfs[instance.cell]);
        block->add_comp_confs(binding);

        std::vector<Basic *> actuals;
        actuals.reserve(instance.pins.size());
        for (const Pin &pin : instance.pins) {
            const char *net = reader(names, inputPorts, inoutPorts, pin.net);
            actuals.push_back(newSignal(arch, net, mode_null, nullptr));
        }
        for (Basic *actual : actuals) {
            Basic *association = arch.create_operator(no++, op_arrow, attr_invalid);
            association->set_actual(actual);
            statement->add_port_maps(association);
        }
        body->add_conc_stmts(statement);
    }

    for (const Pin &pin : netlist.output) {
        if (std::string(pin.formal) == pin.net && !names.readOutputs.count(pin.net))
            continue;
        Basic *assign = arch.create_statement(no++, stmt_cond_sig_assign, T(""), opt_inertial);
        assign->set_target(newSignal(arch, pin.formal, mode_null, nullptr));
        Basic *wave = arch.create_statement(no++, stmt_cond_wave, T(""), opt_invalid);
        Basic *element = arch.create_statement(no++, stmt_waveform, T(""), opt_invalid);
        const char *value = reader(names, inputPorts, inoutPorts, pin.net);
        element->set_value_expr(newSignal(arch, value, mode_null, nullptr));
        wave->add_waveforms(element);
        assign->add_cond_waves(wave);
        body->add_conc_stmts(assign);
    }

    arch.generate();
    std::printf("\n");
    configuration->set_block_conf(block);
    conf.generate();
    return 1;
}

}  // namespace

Basic *buildUseClause(Basic *library, Basic *unit, Basic *item) {
    Basic *inner = curDesign->create_operator(no++, op_selected, attr_invalid);
    inner->set_prefix(library);
    inner->set_suffix(unit);
    Basic *outer = curDesign->create_operator(no++, op_selected, attr_invalid);
    outer->set_prefix(inner);
    if (item)
        outer->set_suffix(item);
    Basic *use = curDesign->create_use(no++);
    use->set_ext_ref(outer);
    return use;
}

int build() {
    try {
        return buildUnits();
    } catch (const Missing &missing) {
        std::fputs(missing.message.c_str(), stderr);
        return 0;
    }
}

namespace {
// True when both paths name one existing file.
bool sameFile(const char *a, const char *b) {
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}
}  // namespace

int translate(int count, char **files) {
    if (count < 1)
        return 0;
    FILE *in = std::fopen(files[0], "r");
    if (!in) {
        std::fprintf(stderr, "cannot open file %s\n", files[0]);
        return 0;
    }
    if (outFile && sameFile(outFile, files[0])) {
        std::fclose(in);
        std::fprintf(stderr, "Error: output file `%s' is the input file.\n", outFile);
        return 0;
    }
    const int read = parse(in);
    std::fclose(in);
    if (!read)
        return 0;
    const std::string fault = portFault();
    if (!fault.empty()) {
        std::fprintf(stderr, "Error: %s\n", fault.c_str());
        return 0;
    }
    if (!build())
        return 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!flushed || (outFile && std::fclose(stdout) != 0)) {
        std::fprintf(stderr, "cannot write file %s\n", outFile ? outFile : "stdout");
        return 0;
    }
    return 1;
}
