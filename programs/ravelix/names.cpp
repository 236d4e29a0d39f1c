// VHDL names for a netlist: identifier and reserved-word tests, and the
// renaming of internal nets in two passes, so that a net with a usable name
// never loses it to the new name of another net.
#include "names.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The set is built on the first call and shared by every later call. It holds lower-case words, so
// lookups must fold the name first.
const std::unordered_set<std::string> &reservedWords() {
    static const std::unordered_set<std::string> words = {
        "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert",
        "attribute", "begin", "block", "body", "buffer", "bus", "case", "component",
        "configuration", "constant", "disconnect", "downto", "else", "elsif", "end", "entity",
        "exit", "file", "for", "function", "generate", "generic", "group", "guarded", "if",
        "impure", "in", "inertial", "inout", "is", "label", "library", "linkage", "literal",
        "loop", "map", "mod", "nand", "new", "next", "nor", "not", "null", "of", "on", "open",
        "or", "others", "out", "package", "port", "postponed", "procedure", "process", "pure",
        "range", "record", "register", "reject", "rem", "report", "return", "rol", "ror",
        "select", "severity", "shared", "signal", "sla", "sll", "sra", "srl", "subtype", "then",
        "to", "transport", "type", "unaffected", "units", "until", "use", "variable", "wait",
        "when", "while", "with", "xnor", "xor"};
    return words;
}

}  // namespace

// Only the ASCII letters A to Z change. Every other byte, including non-ASCII ones, is copied
// unchanged.
std::string foldName(const std::string &name) {
    std::string folded = name;
    for (char &c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// For example, "a_b1" passes; "a__b" fails at its second underscore; "_a", "1a" and "a_" fail on
// the first test.
bool isBasicIdentifier(const std::string &name) {
    if (name.empty() || !isLetter(name[0]) || name.back() == '_')
        return false;
    for (std::size_t k = 1; k < name.size(); ++k) {
        const char c = name[k];
        if (c == '_') {
            if (name[k - 1] == '_')
                return false;
        } else if (!isLetter(c) && !isDigit(c)) {
            return false;
        }
    }
    return true;
}

bool isReservedWord(const std::string &name) { return reservedWords().count(foldName(name)) > 0; }

// For example, "__3x..y_" loses its leading underscores, keeps "3x", turns ".." into one "_",
// keeps "y", drops the trailing "_" to give "3x_y", and finally becomes "n_3x_y".
std::string legalNetName(const std::string &name) {
    std::string legal;
    for (char c : name) {
        if (isLetter(c) || isDigit(c))
            legal.push_back(c);
        else if (!legal.empty() && legal.back() != '_')
            legal.push_back('_');
    }
    if (!legal.empty() && legal.back() == '_')
        legal.pop_back();
    if (legal.empty())
        return "n";
    if (isDigit(legal[0]))
        legal.insert(0, "n_");
    return legal;
}

// `taken` is a copy, so the caller's set is unchanged. Each accepted name is inserted into it,
// which stops two nets from folding to one name.
std::vector<std::string> renameNets(const std::vector<std::string> &nets,
                                    std::unordered_set<std::string> taken) {
    std::vector<std::string> names(nets.size());
    std::vector<std::size_t> pending;
    // In the first pass a usable name is kept before any renamed net can claim it. With nets "x.y"
    // and "x_y", the second keeps "x_y" and the first becomes "x_y_1".
    for (std::size_t k = 0; k < nets.size(); ++k) {
        if (isBasicIdentifier(nets[k]) && !isReservedWord(nets[k]) &&
            taken.insert(foldName(nets[k])).second)
            names[k] = nets[k];
        else
            pending.push_back(k);
    }
    for (std::size_t k : pending) {
        const std::string base = legalNetName(nets[k]);
        std::string name = base;
        // A reserved word is skipped before any insert, so it never enters `taken`. For example,
        // net "in" becomes "in_1". The loop ends because `taken` is finite.
        for (int n = 1; isReservedWord(name) || !taken.insert(foldName(name)).second; ++n)
            name = base + "_" + std::to_string(n);
        names[k] = name;
    }
    return names;
}
