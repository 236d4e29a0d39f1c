// Writers of a finished machine: the transition line of a branch and the
// BLIF, stable, KISS and espresso headers around the lines of all states.
#include "generate.h"

#include <cstdio>
#include <string>

#include "quillop.h"
#include "table.h"

namespace {
// "s", the state bits and the clone number, padded with blanks to at least
// five characters more than the bits.
std::string stateField(const std::string &bits, const stateNode *state) {
    std::string field = "s" + bits + "<" + std::to_string(state ? state->get_clone() : 0) + ">";
    if (field.size() < bits.size() + 5)
        field.append(bits.size() + 5 - field.size(), ' ');
    return field;
}

// " name<index>" for every bit of the signals of the given kinds.
std::string nameList(const processNode &machine, int kinds) {
    std::string list;
    for (const signalNode *s : machine.signals()) {
        if (!(s->get_skind() & kinds))
            continue;
        for (int k = 0; k < s->get_width(); ++k)
            list += " " + std::string(s->get_name()) + "<" + std::to_string(s->indexAt(k)) + ">";
    }
    return list;
}

// The name of a branch's current state as its transition line writes it.
std::string currentStateName(const branchNode *b) {
    std::string bits;
    for (const signalNode *s : b->get_table()->signals())
        if (s->get_skind() & kStateKinds)
            for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p)
                bits += s->generate(b->get_ovalue(p));
    const stateNode *state = b->get_cstate();
    return "s" + bits + "<" + std::to_string(state ? state->get_clone() : 0) + ">";
}

// The ".r" line of a KISS table: the reset state, the first state whose
// transitions carry the reset mark, named when it is not the state of the
// first transition line (the state a reader takes by default). Empty when
// no transition is marked (a machine extracted from a stored design).
std::string resetLine(const std::vector<stateNode *> &states) {
    const branchNode *first = nullptr;
    for (const stateNode *st : states) {
        for (const branchNode *b : st->outgoes()) {
            if (!first)
                first = b;
            if (b->get_reset()) {
                const std::string name = currentStateName(b);
                return name == currentStateName(first) ? std::string() : ".r " + name + "\n";
            }
        }
    }
    return std::string();
}

int bitCount(const processNode &machine, int kind) {
    int count = 0;
    for (const signalNode *s : machine.signals())
        if (s->get_skind() == kind)
            count += s->get_width();
    return count;
}
}  // namespace

std::string branchNode::generate() const {
    std::string inputs, current, next, outputs;
    for (const signalNode *s : table_->signals()) {
        const int kind = s->get_skind();
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p) {
            if (kind == sk_input) {
                inputs += s->generate(get_ovalue(p));
            } else if (kind == sk_output) {
                outputs += s->generate(get_nvalue(p));
            } else if (kind & kStateKinds) {
                current += s->generate(get_ovalue(p));
                next += s->generate(get_nvalue(p));
            }
        }
    }
    return inputs + " " + stateField(current, cstate_) + " " + stateField(next, nstate_) + " " +
           outputs;
}

void processNode::generate() const {
    const std::string inputs = nameList(*this, sk_input);
    const std::string outputs = nameList(*this, sk_output);
    const std::string clocks = nameList(*this, sk_clock);
    const std::string stateBits = nameList(*this, kStateKinds);
    const int i = bitCount(*this, sk_input);
    const int o = bitCount(*this, sk_output);
    const int s = static_cast<int>(states_.size());
    int p = 0;
    for (const stateNode *st : states_)
        p += static_cast<int>(st->outgoes().size());

    FILE *out = stdout;
    switch (outFormat) {
    case form_blif:
        std::fprintf(out, ".inputs %s\n", inputs.c_str());
        std::fprintf(out, ".outputs %s\n", outputs.c_str());
        std::fprintf(out, ".clock %s\n", clocks.c_str());
        std::fprintf(out, "#.states %s\n\n", stateBits.c_str());
        std::fprintf(out, ".start_kiss\n");
        std::fprintf(out, ".i %d\n.o %d\n.p %d\n.s %d\n", i, o, p, s);
        std::fputs(resetLine(states_).c_str(), out);
        break;
    case form_stable:
        std::fprintf(out, ".design %s\n", "FSM");
        std::fprintf(out, ".inputnames %s\n", inputs.c_str());
        std::fprintf(out, ".outputnames %s\n", outputs.c_str());
        std::fprintf(out, ".clock %s falling_edge\n", clocks.c_str());
        std::fprintf(out, "#.states %s\n\n", stateBits.c_str());
        break;
    case form_kiss:
        std::fprintf(out, ".i %d\n.o %d\n.p %d\n.s %d\n", i, o, p, s);
        std::fputs(resetLine(states_).c_str(), out);
        break;
    default:
        std::fprintf(out, "#.i %d\n#.o %d\n#.p %d\n#.s %d\n", i, o, p, s);
        std::fprintf(out, ".mv %d %d -%d -%d %d\n", i + 3, i, s, s, o);
        std::fprintf(out, ".kiss\n");
        break;
    }
    std::fprintf(out, "#inputs  current  next  outputs\n");
    for (const stateNode *st : states_)
        for (const branchNode *b : st->outgoes())
            std::fprintf(out, "%s\n", b->generate().c_str());
    if (outFormat == form_blif)
        std::fprintf(out, ".end_kiss\n");
}
