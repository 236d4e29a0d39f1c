// The VHDL scanner: token stream of one source file for the parser, reserved
// words of VHDL-87 and VHDL-93, and the grammar action it hands comments to.
// Token numbers are those of the parser's header "parseVHDL.hpp".
#ifndef HOX_LEXVHDL_H
#define HOX_LEXVHDL_H

#include <cstdio>

#include "parse_state.h"

// Next token number, 0 at the end of the input (and at every call after it).
// Identifiers and literals leave a new heap copy of their value in
// yylval.text (the receiver owns it, release with delete[]); other tokens
// leave yylval.text null. Advances errCtl.line and may add to errCtl.count.
// Drives the scanner itself, or takes the tokens a scanner thread read ahead
// (scan_ahead.h).
int yylex();
// The scanner proper: the next token as yylex answers it, with its value in
// lexText instead of yylval.text.
int lexNextToken();
extern char *lexText;
// Text of the token yylex returned last: yytext, or the copy read ahead.
const char *lexTokenText();
// Reads `input` from its beginning with an empty buffer; call it for every file.
// The start condition is kept across files.
void yyrestart(FILE *input);
// Text of the token returned last (the empty string at the end of the input).
extern char *yytext;
extern int yyleng;
extern FILE *yyin;

// A new heap copy of yytext (new[]; the caller owns it).
char *get_lex_string();
// Classifies the identifier-shaped word in yytext: a reserved word's token,
// or IDENTIFIER with its text as written in lexText. Applies the
// keyword-case rule of synthesisFlag 2 and 3.
int set_id();
// Token of the upper-case word when it is reserved at the level of specFlag,
// else IDENTIFIER.
int key_search(const char *word);

struct keyWord {
    const char *word;  // upper case
    int token;
};
// Reserved at every level (INERTIAL included), and only when specFlag is
// non-zero; each sorted by byte order of the words.
extern const keyWord keyVHDL87[82];
extern const keyWord keyVHDL93[15];

// What the scanner's actions do besides making tokens: done at once when the
// parser drives the scanner, recorded with the tokens when a thread reads ahead.
void lexNewline();             // a line ends: errCtl.line goes on by one
void lexComment(char *text);   // a comment for the grammar action below
void lexMalformed();           // a malformed word or number: an error, no message
void lexStray(unsigned char c);  // a character that begins no token
// A reserved word in the wrong case for synthesisFlag 2 (upper) or 3 (lower).
void lexKeywordCase(int level, const char *text);
// A read error or exhausted memory: one message, exit status 2.
[[noreturn]] void lexFatal(const char *what, int cause = 0);

// The scanner's own state, carried from token to token and from file to file.
struct LexState {
    int start;  // start condition
    bool insideExtended;
};
LexState lexState();
void setLexState(LexState state);

// Grammar action: receives every complete comment, hyphens and terminator
// included, while errCtl.line is still the comment's line; owns the text
// (new[], release with delete[]).
void comment(char *text);

#endif
