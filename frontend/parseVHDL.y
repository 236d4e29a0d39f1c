/* VHDL-87/93 grammar. Token numbers are fixed: reserved words 257-337 in
   alphabetical order, names and literals 338-342, delimiters 343-365, the
   VHDL-93 reserved words 401-416 and the brackets 417-418. */
%{
#include "ir/globals.h"
int yylex();
void yyerror(const char *message);
%}

%union {
    char *text;  /* identifiers and literals: a heap copy of the token text */
    int ival;
    void *ptr;
}

%token ABS 257
%token ACCESS 258
%token AFTERR 259
%token ALIAS 260
%token ALL 261
%token AND 262
%token ARCHITECTURE 263
%token ARRAY 264
%token ASSERT 265
%token ATTRIBUTE 266
%token BEGINN 267
%token BLOCK 268
%token BODY 269
%token BUFFER 270
%token BUS 271
%token CASE 272
%token COMPONENT 273
%token CONFIGURATION 274
%token CONSTANT 275
%token DISCONNECT 276
%token DOWNTO 277
%token ELSE 278
%token ELSIF 279
%token END 280
%token ENTITY 281
%token EXIT 282
%token FFILE 283
%token FOR 284
%token FUNCTION 285
%token GENERATE 286
%token GENERIC 287
%token GUARDED 288
%token IF 289
%token IN 290
%token INOUT 291
%token IS 292
%token LABEL 293
%token LIBRARY 294
%token LINKAGE 295
%token LOOP 296
%token MAP 297
%token MOD 298
%token NAND 299
%token NEW 300
%token NEXTT 301
%token NOR 302
%token NOT 303
%token NULLL 304
%token OF 305
%token ON 306
%token OPEN 307
%token OR 308
%token OTHERS 309
%token OUT 310
%token PACKAGE 311
%token PORT 312
%token PROCEDURE 313
%token PROCESS 314
%token RANGE 315
%token RECORD 316
%token REGISTER 317
%token REM 318
%token REPORT 319
%token RETURN 320
%token SELECT 321
%token SEVERITY 322
%token SIGNAL 323
%token SUBTYPE 324
%token THEN 325
%token TO 326
%token TRANSPORT 327
%token TYPE 328
%token UNITS 329
%token UNTIL 330
%token USE 331
%token VARIABLE 332
%token WAIT 333
%token WHEN 334
%token WHILE 335
%token WITH 336
%token XOR 337
%token <text> IDENTIFIER 338
%token <text> ABSTRACT_LITERAL 339
%token <text> BIT_STRING_LITERAL 340
%token <text> CHARACTER_LITERAL 341
%token <text> STRING_LITERAL 342
%token PLUS 343
%token MINUS 344
%token AMPERSAND 345
%token DOUBLE_STAR 346
%token STAR 347
%token SLASH 348
%token EQUAL 349
%token INEQUALITY 350
%token LESS_THAN 351
%token SIGNAL_ASSMT 352
%token GREATER_THAN 353
%token GREATER_THAN_EQUAL 354
%token ARROW 355
%token BOX 356
%token COLON 357
%token COMMA 358
%token DOT 359
%token APOSTROPHE 360
%token SEMICOLON 361
%token LEFT_PAREN 362
%token RIGHT_PAREN 363
%token VARIABLE_ASSMT 364
%token VERTICAL_BAR 365
%token GROUP 401
%token IMPURE 402
%token INERTIAL 403
%token LITERAL 404
%token POSTPONED 405
%token PURE 406
%token REJECTT 407
%token ROL 408
%token ROR 409
%token SHARED 410
%token SLA 411
%token SLL 412
%token SRA 413
%token SRL 414
%token UNAFFECTED 415
%token XNOR 416
%token LS_BRACKET 417
%token RS_BRACKET 418

%%

design_file
    : IDENTIFIER
    ;

%%
