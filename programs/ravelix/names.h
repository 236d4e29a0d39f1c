// VHDL names for a netlist: which BDNET names are legal VHDL identifiers, and
// the renaming of internal nets whose names VHDL would refuse or confuse.
#ifndef HOX_RAVELIX_NAMES_H
#define HOX_RAVELIX_NAMES_H

#include <string>
#include <unordered_set>
#include <vector>

// The name folded to lower case (ASCII): VHDL identifiers ignore case.
std::string foldName(const std::string &name);

// A basic identifier: a letter, then letters and digits, each underscore
// between two of them.
bool isBasicIdentifier(const std::string &name);

// A reserved word of VHDL-87 or VHDL-93, in any case.
bool isReservedWord(const std::string &name);

// The legal form of a net name: underscore runs become one underscore,
// leading and trailing underscores go, and "n_" goes before a name that
// starts with a digit ("n" for a name with nothing left).
std::string legalNetName(const std::string &name);

// VHDL names for the internal nets, in their order. `taken` holds the folded
// names the nets may not use (reserved words, ports, cells, labels, the net
// type). A net whose name is a basic identifier not yet taken keeps it;
// those nets claim their names first, in order. Every other net takes its
// legal form, followed by "_1", "_2", ... (the smallest free number) when
// that form is taken.
std::vector<std::string> renameNets(const std::vector<std::string> &nets,
                                    std::unordered_set<std::string> taken);

#endif
