// The four output forms of a machine are written by processNode::generate
// (table.h); this header only names them.
#ifndef QUILLOP_GENERATE_H
#define QUILLOP_GENERATE_H

enum outForm : int { form_blif = 0, form_stable = 1, form_kiss = 2, form_espresso = 3 };

#endif
