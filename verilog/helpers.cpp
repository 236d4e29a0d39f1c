// List helpers shared by the VHDL printer and the Verilog writer: a stable
// merge by line number that filters implicit items of the second list, the
// comment block of a node, and the ", "-join of names.
#include "verilog/helpers.h"

SLList<Basic *> sortByLine(const SLList<Basic *> &first, SLList<Basic *> second) {
    SLList<Basic *> result;
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() || b != second.end()) {
        if (b != second.end() && (*b)->get_line_number() < 0) {
            ++b;
            continue;
        }
        if (b == second.end() ||
            (a != first.end() && (*a)->get_line_number() <= (*b)->get_line_number())) {
            result.append(*a);
            ++a;
        } else {
            result.append(*b);
            ++b;
        }
    }
    return result;
}

SLList<Basic *> extByLine(SLList<Basic *> &comments, Basic *node) {
    SLList<Basic *> taken;
    if (!node)
        return taken;
    int limit = node->get_line_number();
    while (!comments.empty() && comments.front()->get_line_number() < limit)
        taken.append(comments.remove_front());
    while (!comments.empty() && comments.front()->get_line_number() - limit <= 1) {
        limit = comments.front()->get_line_number();
        taken.append(comments.remove_front());
    }
    return taken;
}

std::string joinNames(const SLList<Basic *> &list, const char *(*name)(Basic *)) {
    std::string text;
    bool first = true;
    for (Basic *node : list) {
        if (!first)
            text += ", ";
        first = false;
        text += name(node);
    }
    return text;
}
