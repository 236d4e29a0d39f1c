// The BDNET reader of ravelix: fills the process-wide netlist tables
// (ravelix.h) from a netlist file, word by word.
#ifndef HOX_RAVELIX_PARSE_H
#define HOX_RAVELIX_PARSE_H

#include <cstdio>
#include <string>

// Reads the whole netlist. 1 after "ENDMODEL;"; 0 when the file does not
// start with "MODEL" or when it is cut short or ill-formed (one message on
// standard error naming the word, or for a pin the line).
int parse(FILE *in);

// Name forms of the reader, applied to the text up to its first double
// quote: letters and digits stay, "<" and "_" give "_", "[" gives "s", and
// any other character ends the name.
std::string netName(const std::string &word);
// The same form: port formals and nets are written alike, so that the bits
// of a bus port stay distinct ports.
std::string formalName(const std::string &word);
// The text up to its first double quote, after its last "/".
std::string cellName(const std::string &word);

#endif
