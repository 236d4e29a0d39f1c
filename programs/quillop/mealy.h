// Positions of the -s list, shared by the driver's check and the conversion.
#ifndef QUILLOP_MEALY_H
#define QUILLOP_MEALY_H

#include <string>
#include <vector>

// Reads decimal bit positions separated by white space. False, with a
// message in `error`, for a word that is not an integer or a position
// outside 0 to scount - 1.
bool parsePositions(const char *text, int scount, std::vector<int> &positions,
                    std::string &error);

#endif
