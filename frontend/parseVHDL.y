/* The VHDL-87/93 grammar: an LALR(1) automaton (yacc.c skeleton) over the
   scanner's tokens that calls the grammar actions of action.h at its
   reductions. Rules stand in a fixed order: bison numbers them in order of
   appearance (mid-rule actions just before their rule), and those numbers
   are part of the grammar's contract. The grammar has no conflict and needs
   no precedence declarations: operator precedence is expressed by the
   expression levels. Token numbers are fixed: reserved words 257-337 in
   alphabetical order, names and literals 338-342, delimiters 343-365, the
   VHDL-93 reserved words 401-416 and the brackets 417-418. */

%code requires {
#include "ir/intrinsic.h"
#include "ir/sllist.h"
class Basic;
class castNode;
}

%{
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "action.h"
#include "ir/globals.h"
#include "lexVHDL.h"
#include "parse_state.h"

/* Bison's own texts become the system's. */
static const char *systemText(const char *bisonText) {
    if (std::strcmp(bisonText, "syntax error") == 0)
        return "parse error";
    if (std::strcmp(bisonText, "memory exhausted") == 0)
        return "parser stack overflow";
    return bisonText;
}
#define YY_(text) systemText(text)

/* The automaton is wrapped by yyparse (end of this file), which restores the
   line anchors of an abandoned parse. */
#define yyparse parseDesignFile

/* The stacks start at 200 entries and double up to 10000. They grow on the
   machine stack, so an action that leaves the parser by an exception leaves
   no stack to release; only the texts still on it are lost with it. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
#define YYSTACK_USE_ALLOCA 1

/* A syntax error raised by an action: reported like one found by the
   automaton (unless the parser is already recovering), and recovery looks
   for a state that accepts `error' with the rule's right-hand side still on
   the stack. Bison's YYERROR would pop the right-hand side and print nothing.
   Clearing yylen keeps the parser's final clean-up from popping the rule a
   second time when recovery gives up. */
#define RAISE_SYNTAX_ERROR do { yylen = 0; goto yyerrlab; } while (0)
/* Forms of VHDL-93 built from tokens that VHDL-87 also has. */
#define VHDL93_ONLY do { if (!specFlag) RAISE_SYNTAX_ERROR; } while (0)

SLStack<int> anchLines;
castNode *curTarget = nullptr;
int specFlag = 0;
int synthesisFlag = 0;

/* Depth of anchLines when the interface declaration being parsed began: its
   identifiers push above it, and an interface dropped by error recovery must
   not leave anchors for the subprogram action that pops next. */
static int interfaceAnchors = 0;

/* Depth of anchLines when the file began. Every declarative item and
   statement starts at this depth, as each construct pops what it pushed, so
   the recovery points of items and statements cut back to it: a construct
   dropped by recovery leaves no anchors behind. */
static int itemAnchors = 0;
static void dropAnchors() { anchLines.cut(itemAnchors); }

/* A value that a mid-rule action hands to a grammar action stays on the
   stack until its rule is reduced; taking it leaves null there, so that
   error recovery does not release it a second time. */
template <class T>
static T *take(T *&slot) {
    T *value = slot;
    slot = nullptr;
    return value;
}

static void releaseTexts(SLList<char *> *texts) {
    if (!texts)
        return;
    for (char *text : *texts)
        delete[] text;
    delete texts;
}

/* Fixed texts go to the actions as heap strings, like the scanner's. */
static char *fixedText(const char *text) {
    char *copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

static void pushLine(int line) { anchLines.push(line); }
%}

%union {
    char *text;  /* identifiers and literals: a heap copy of the token text */
    Basic *node;
    castNode *cnode;
    SLList<char *> *texts;
    SLList<castNode *> *cnodes;
    SLList<Basic *> *nodes;
    object_type objtype;
    mode_kind mode;
    signal_kind sigkind;
    assign_option option;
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

/* Values discarded by error recovery, and the look-ahead dropped when a
   parse is abandoned, are released here. Lists of castNodes and nodes own
   only the list: parse nodes live in their pool, nodes in their design. */
%destructor { delete[] $$; } <text>
%destructor { releaseTexts($$); } <texts>
%destructor { delete $$; } <cnodes> <nodes>

%type <node> context_clause design_unit entity_declaration architecture_body
%type <node> package_declaration package_body configuration_declaration
%type <node> block_specification generation_scheme iteration_scheme
%type <node> attribute_specification disconnection_specification
%type <text> suffix designator enumeration_literal entity_tag entity_class
%type <text> subprogram_procedure_specification subprogram_function_specification
%type <text> process_statement_label concurrent_assertion_label
%type <text> conditional_signal_assignment_label selected_signal_assignment_label
%type <text> wait_statement_label assertion_statement_label report_statement_label
%type <text> signal_assignment_label variable_assignment_label
%type <text> next_statement_label exit_statement_label
%type <texts> identifiers instantiation_list instantiation_labels
%type <texts> enumeration_literal_list entity_class_entry_list
%type <cnode> condition expression relation relation_and relation_or relation_xnor
%type <cnode> relation_xor shift_expression simple_expression term factor primary
%type <cnode> allocator qualified_expression aggregate target type_mark name
%type <cnode> expanded_name parenthesized_name choice discrete_range range
%type <cnode> association_element
%type <cnodes> subtype_indication entity_name_list entity_designators signature
%type <cnodes> type_marks group_constituent_list sensitivities association_list
%type <cnodes> element_associations parenthesized_names choices discrete_ranges
%type <nodes> formal_parameters interface_declaration unit_declarations
%type <nodes> field_declarations waveforms conditional_waveforms
%type <nodes> discrete_unconstraint_ranges
%type <objtype> object_class
%type <mode> mode
%type <sigkind> signal_kind
%type <option> option

/* Nonterminals that carry no value. */
%nterm design_file use_clause use_clause_list use_clause_name
%nterm architecture_body_suffix architecture_declarative_part
%nterm entity_header entity_declarative_part entity_declarative_item
%nterm entity_declaration_suffix entity_statement_part
%nterm package_body_declarative_item package_body_declarative_part package_body_suffix
%nterm package_declarative_item package_declarative_part package_declaration_suffix
%nterm alias_declaration attribute_declaration component_declaration
%nterm component_declaration_suffix constant_declaration file_declaration
%nterm signal_declaration variable_declaration subtype_declaration type_declaration
%nterm interface_constant_declaration interface_signal_declaration
%nterm generic_clause generic_list port_clause port_list
%nterm subprogram_declaration subprogram_body subprogram_declarative_part
%nterm subprogram_declarative_item subprogram_body_suffix
%nterm group_template_declaration group_declaration
%nterm concurrent_statement_all concurrent_statement proc_call_or_comp_inst
%nterm block_statement block_header block_declarative_part block_declarative_item
%nterm block_statement_suffix concurrent_assertion_statement
%nterm concurrent_signal_assignment_statement conditional_signal_assignment
%nterm selected_signal_assignment selected_waveforms
%nterm generate_statement generate_statement_suffix
%nterm process_statement process_statement_suffix
%nterm process_declarative_item process_declarative_part
%nterm generic_map_aspect port_map_aspect
%nterm sequential_statement_all sequential_statement
%nterm wait_statement assertion_statement report_statement
%nterm signal_assignment_statement variable_assignment_statement
%nterm if_statement if_statement_elsif if_statement_else if_statement_suffix
%nterm case_statement case_statement_alternative case_statement_suffix
%nterm loop_statement loop_statement_suffix
%nterm next_statement exit_statement null_statement return_statement
%nterm configuration_declaration_suffix configuration_declarative_part
%nterm configuration_declarative_item block_configuration configuration_item_list
%nterm component_configuration component_configuration_suffix
%nterm configuration_specification configuration_specification_suffix
%nterm binding_indication entity_aspect incremental_binding incremental_binding_start
%nterm vhdl93 interface_file_class configuration_group

%start design_file

%%

/* Design units, context clauses and use clauses. */

design_file
    : design_unit                               { design_file($1); }
    | design_file design_unit                   { design_file($2); }
    ;

design_unit
    : entity_declaration
    | package_declaration
    | architecture_body
    | package_body
    | configuration_declaration
    ;

context_clause
    : %empty                                    { $$ = context_clause(new SLList<char *>); }
    | context_clause LIBRARY identifiers SEMICOLON
                                                { $$ = context_clause($3); }
    | context_clause USE use_clause SEMICOLON
    ;

use_clause
    : use_clause_name
    | use_clause COMMA use_clause_name
    ;

use_clause_list
    : %empty
    | use_clause_list USE use_clause SEMICOLON
    ;

use_clause_name
    : IDENTIFIER DOT suffix                     { use_clause_name(nullptr, $1, $3); }
    | IDENTIFIER DOT ALL DOT suffix             { use_clause_name($1, nullptr, $5); }
    | IDENTIFIER DOT IDENTIFIER DOT suffix      { use_clause_name($1, $3, $5); }
    ;

suffix
    : IDENTIFIER
    | CHARACTER_LITERAL
    | STRING_LITERAL
    | ALL                                       { $$ = nullptr; }
    ;

architecture_body
    : context_clause ARCHITECTURE IDENTIFIER OF IDENTIFIER IS
            { architecture_body($1, take($3), nullptr, take($5)); }
        architecture_declarative_part architecture_body_suffix
    | context_clause ARCHITECTURE IDENTIFIER OF IDENTIFIER DOT IDENTIFIER IS
            { architecture_body($1, take($3), take($5), take($7)); }
        architecture_declarative_part architecture_body_suffix
    ;

architecture_body_suffix
    : BEGINN concurrent_statement_all END SEMICOLON
                                                { architecture_body_suffix(nullptr); }
    | BEGINN concurrent_statement_all END IDENTIFIER SEMICOLON
                                                { architecture_body_suffix($4); }
    ;

architecture_declarative_part
    : %empty
    | architecture_declarative_part block_declarative_item
                                                { construct_parsed(); }
    ;

entity_declaration
    : context_clause ENTITY IDENTIFIER IS
            { entity_declaration($1, take($3)); }
        entity_header entity_declarative_part entity_declaration_suffix
    ;

entity_header
    : %empty
    | generic_clause
    | port_clause
    | generic_clause port_clause
    ;

entity_declarative_part
    : %empty
    | entity_declarative_part entity_declarative_item
    ;

entity_declarative_item
    : error SEMICOLON                           { dropAnchors(); }
    | subprogram_declaration
    | subprogram_body
    | type_declaration
    | subtype_declaration
    | constant_declaration
    | signal_declaration
    | file_declaration
    | alias_declaration
    | attribute_declaration
    | attribute_specification
    | disconnection_specification
    | USE use_clause SEMICOLON
    | SHARED variable_declaration
    | group_template_declaration
    | group_declaration
    ;

entity_declaration_suffix
    : END SEMICOLON                             { entity_declaration_suffix(nullptr); }
    | END IDENTIFIER SEMICOLON                  { entity_declaration_suffix($2); }
    | BEGINN entity_statement_part END SEMICOLON
                                                { entity_declaration_suffix(nullptr); }
    | BEGINN entity_statement_part END IDENTIFIER SEMICOLON
                                                { entity_declaration_suffix($4); }
    ;

entity_statement_part
    : %empty
    | entity_statement_part concurrent_assertion_statement
    | entity_statement_part process_statement
    | entity_statement_part name SEMICOLON
            { proc_call_or_comp_inst(nullptr, $2, stmt_conc_proc_call, 0); }
                                                { pop_region(0); }
    | entity_statement_part IDENTIFIER COLON name SEMICOLON
            { proc_call_or_comp_inst($2, $4, stmt_conc_proc_call, 0); }
                                                { pop_region(0); }
    ;

package_body
    : context_clause PACKAGE BODY IDENTIFIER IS
            { package_body($1, take($4)); }
        package_body_declarative_part package_body_suffix
    ;

package_body_declarative_item
    : error SEMICOLON                           { dropAnchors(); }
    | subprogram_declaration
    | subprogram_body
    | type_declaration
    | subtype_declaration
    | constant_declaration
    | file_declaration
    | alias_declaration
    | USE use_clause SEMICOLON
    | SHARED variable_declaration
    | group_template_declaration
    | group_declaration
    ;

package_body_declarative_part
    : %empty
    | package_body_declarative_part package_body_declarative_item
                                                { construct_parsed(); }
    ;

package_body_suffix
    : END SEMICOLON                             { package_body_suffix(nullptr); }
    | END IDENTIFIER SEMICOLON                  { package_body_suffix($2); }
    ;

package_declaration
    : context_clause PACKAGE IDENTIFIER IS
            { package_declaration($1, take($3)); }
        package_declarative_part package_declaration_suffix
    ;

package_declarative_item
    : error SEMICOLON                           { dropAnchors(); }
    | subprogram_declaration
    | type_declaration
    | subtype_declaration
    | constant_declaration
    | signal_declaration
    | file_declaration
    | alias_declaration
    | component_declaration
    | attribute_declaration
    | attribute_specification
    | disconnection_specification
    | USE use_clause SEMICOLON
    | SHARED variable_declaration
    | group_template_declaration
    | group_declaration
    ;

package_declarative_part
    : %empty
    | package_declarative_part package_declarative_item
                                                { construct_parsed(); }
    ;

package_declaration_suffix
    : END SEMICOLON                             { package_declaration_suffix(nullptr); }
    | END IDENTIFIER SEMICOLON                  { package_declaration_suffix($2); }
    ;

/* Declarations. */

alias_declaration
    : ALIAS error SEMICOLON                     { dropAnchors(); }
    | ALIAS entity_tag IS name SEMICOLON
            { alias_declaration($2, nullptr, $4, new SLList<castNode *>); }
    | ALIAS entity_tag IS name signature SEMICOLON
            { alias_declaration($2, nullptr, $4, $5); }
    | ALIAS entity_tag COLON subtype_indication IS name SEMICOLON
            { alias_declaration($2, $4, $6, new SLList<castNode *>); }
    | ALIAS entity_tag COLON subtype_indication IS name signature SEMICOLON
            { alias_declaration($2, $4, $6, $7); }
    ;

attribute_declaration
    : ATTRIBUTE IDENTIFIER COLON type_mark SEMICOLON
            { attribute_declaration($2, $4); }
    ;

component_declaration
    : COMPONENT error SEMICOLON                 { dropAnchors(); }
    | COMPONENT IDENTIFIER
            { component_declaration(take($2)); }
        component_declaration_suffix            { pop_region(0); }
    ;

component_declaration_suffix
    : error SEMICOLON                           { dropAnchors(); }
    | END COMPONENT SEMICOLON
    | generic_clause END COMPONENT SEMICOLON
    | port_clause END COMPONENT SEMICOLON
    | generic_clause port_clause END COMPONENT SEMICOLON
    ;

constant_declaration
    : CONSTANT error SEMICOLON                  { dropAnchors(); }
    | CONSTANT identifiers COLON subtype_indication SEMICOLON
            { constant_declaration($2, mode_null, $4, nullptr); }
    | CONSTANT identifiers COLON subtype_indication VARIABLE_ASSMT expression SEMICOLON
            { constant_declaration($2, mode_null, $4, $6); }
    ;

file_declaration
    : FFILE error SEMICOLON                     { dropAnchors(); }
    | FFILE identifiers COLON subtype_indication IS expression SEMICOLON
            { file_declaration($2, $4, mode_in, $6, nullptr); }
    | FFILE identifiers COLON subtype_indication IS mode expression SEMICOLON
            { file_declaration($2, $4, $6, $7, nullptr); }
    | FFILE identifiers COLON subtype_indication SEMICOLON
            { file_declaration($2, $4, mode_invalid, nullptr, nullptr); }
    | FFILE identifiers COLON subtype_indication OPEN expression IS expression SEMICOLON
            { file_declaration($2, $4, mode_invalid, $8, $6); }
    ;

/* An interface dropped by recovery gives an empty list of interface
   objects, and the line anchors its identifiers pushed are dropped. */
interface_declaration
    : object_class error
            { anchLines.cut(interfaceAnchors); $$ = new SLList<Basic *>; }
    | object_class identifiers COLON subtype_indication
            { $$ = interface_declaration($1, $2, mode_in, $4, sig_null, nullptr); }
    | object_class identifiers COLON subtype_indication VARIABLE_ASSMT expression
            { $$ = interface_declaration($1, $2, mode_in, $4, sig_null, $6); }
    | object_class identifiers COLON mode subtype_indication
            { $$ = interface_declaration($1, $2, $4, $5, sig_null, nullptr); }
    | object_class identifiers COLON mode subtype_indication VARIABLE_ASSMT expression
            { $$ = interface_declaration($1, $2, $4, $5, sig_null, $7); }
    ;

interface_constant_declaration
    : identifiers COLON subtype_indication
            { interface_constant_declaration($1, mode_in, $3, nullptr); }
    | identifiers COLON subtype_indication VARIABLE_ASSMT expression
            { interface_constant_declaration($1, mode_in, $3, $5); }
    | identifiers COLON IN subtype_indication
            { interface_constant_declaration($1, mode_in, $4, nullptr); }
    | identifiers COLON IN subtype_indication VARIABLE_ASSMT expression
            { interface_constant_declaration($1, mode_in, $4, $6); }
    | CONSTANT identifiers COLON subtype_indication
            { interface_constant_declaration($2, mode_in, $4, nullptr); }
    | CONSTANT identifiers COLON subtype_indication VARIABLE_ASSMT expression
            { interface_constant_declaration($2, mode_in, $4, $6); }
    | CONSTANT identifiers COLON IN subtype_indication
            { interface_constant_declaration($2, mode_in, $5, nullptr); }
    | CONSTANT identifiers COLON IN subtype_indication VARIABLE_ASSMT expression
            { interface_constant_declaration($2, mode_in, $5, $7); }
    ;

interface_signal_declaration
    : identifiers COLON subtype_indication
            { interface_signal_declaration($1, mode_in, $3, sig_null, nullptr); }
    | identifiers COLON subtype_indication VARIABLE_ASSMT expression
            { interface_signal_declaration($1, mode_in, $3, sig_null, $5); }
    | identifiers COLON subtype_indication BUS
            { interface_signal_declaration($1, mode_in, $3, sig_bus, nullptr); }
    | identifiers COLON subtype_indication BUS VARIABLE_ASSMT expression
            { interface_signal_declaration($1, mode_in, $3, sig_bus, $6); }
    | identifiers COLON mode subtype_indication
            { interface_signal_declaration($1, $3, $4, sig_null, nullptr); }
    | identifiers COLON mode subtype_indication VARIABLE_ASSMT expression
            { interface_signal_declaration($1, $3, $4, sig_null, $6); }
    | identifiers COLON mode subtype_indication BUS
            { interface_signal_declaration($1, $3, $4, sig_bus, nullptr); }
    | identifiers COLON mode subtype_indication BUS VARIABLE_ASSMT expression
            { interface_signal_declaration($1, $3, $4, sig_bus, $7); }
    | SIGNAL identifiers COLON subtype_indication
            { interface_signal_declaration($2, mode_in, $4, sig_null, nullptr); }
    | SIGNAL identifiers COLON subtype_indication VARIABLE_ASSMT expression
            { interface_signal_declaration($2, mode_in, $4, sig_null, $6); }
    | SIGNAL identifiers COLON subtype_indication BUS
            { interface_signal_declaration($2, mode_in, $4, sig_bus, nullptr); }
    | SIGNAL identifiers COLON subtype_indication BUS VARIABLE_ASSMT expression
            { interface_signal_declaration($2, mode_in, $4, sig_bus, $7); }
    | SIGNAL identifiers COLON mode subtype_indication
            { interface_signal_declaration($2, $4, $5, sig_null, nullptr); }
    | SIGNAL identifiers COLON mode subtype_indication VARIABLE_ASSMT expression
            { interface_signal_declaration($2, $4, $5, sig_null, $7); }
    | SIGNAL identifiers COLON mode subtype_indication BUS
            { interface_signal_declaration($2, $4, $5, sig_bus, nullptr); }
    | SIGNAL identifiers COLON mode subtype_indication BUS VARIABLE_ASSMT expression
            { interface_signal_declaration($2, $4, $5, sig_bus, $8); }
    ;

/* The if and loop statements stand among the declarations to keep their
   rule numbers. */

if_statement
    : IF condition THEN
            { if_statement(nullptr, $2); }
        sequential_statement_all
            { pop_region(0); }
        if_statement_elsif if_statement_else if_statement_suffix
    | IDENTIFIER COLON IF condition THEN
            { if_statement(take($1), $4); }
        sequential_statement_all
            { pop_region(0); }
        if_statement_elsif if_statement_else if_statement_suffix
    ;

if_statement_elsif
    : %empty
    | if_statement_elsif ELSIF condition THEN
            { if_statement_elsif($3); }
        sequential_statement_all                { pop_region(0); }
    ;

if_statement_else
    : %empty
    | ELSE
            { if_statement_elsif(nullptr); }
        sequential_statement_all                { pop_region(0); }
    ;

if_statement_suffix
    : END IF SEMICOLON                          { if_statement_suffix(nullptr); }
    | END IF IDENTIFIER SEMICOLON               { if_statement_suffix($3); }
    ;

loop_statement
    : LOOP
            { loop_statement(nullptr, nullptr); }
        sequential_statement_all loop_statement_suffix
    | iteration_scheme LOOP
            { loop_statement(nullptr, $1); }
        sequential_statement_all loop_statement_suffix
    | IDENTIFIER COLON LOOP
            { loop_statement(take($1), nullptr); }
        sequential_statement_all loop_statement_suffix
    | IDENTIFIER COLON iteration_scheme LOOP
            { loop_statement(take($1), $3); }
        sequential_statement_all loop_statement_suffix
    ;

iteration_scheme
    : WHILE condition                           { $$ = iteration_scheme(nullptr, $2); }
    | FOR IDENTIFIER IN discrete_range          { $$ = iteration_scheme($2, $4); }
    ;

loop_statement_suffix
    : END LOOP SEMICOLON                        { loop_statement_suffix(nullptr); }
    | END LOOP IDENTIFIER SEMICOLON             { loop_statement_suffix($3); }
    ;

signal_declaration
    : SIGNAL error SEMICOLON                    { dropAnchors(); }
    | SIGNAL identifiers COLON subtype_indication SEMICOLON
            { signal_declaration($2, mode_null, $4, sig_null, nullptr); }
    | SIGNAL identifiers COLON subtype_indication VARIABLE_ASSMT expression SEMICOLON
            { signal_declaration($2, mode_null, $4, sig_null, $6); }
    | SIGNAL identifiers COLON subtype_indication signal_kind SEMICOLON
            { signal_declaration($2, mode_null, $4, $5, nullptr); }
    | SIGNAL identifiers COLON subtype_indication signal_kind VARIABLE_ASSMT expression SEMICOLON
            { signal_declaration($2, mode_null, $4, $5, $7); }
    ;

/* Subprograms: the specification pushes the designator's line (negated for
   IMPURE), which the declaration or body action pops. */

subprogram_procedure_specification
    : PROCEDURE designator                      { pushLine(errCtl.line); $$ = $2; }
    ;

subprogram_function_specification
    : FUNCTION designator                       { pushLine(errCtl.line); $$ = $2; }
    | PURE FUNCTION designator                  { pushLine(errCtl.line); $$ = $3; }
    | IMPURE FUNCTION designator                { pushLine(-errCtl.line); $$ = $3; }
    ;

subprogram_declaration
    : subprogram_procedure_specification SEMICOLON
            { subprogram_declaration(sub_procedure, $1, new SLList<Basic *>, nullptr); }
    | subprogram_procedure_specification LEFT_PAREN formal_parameters RIGHT_PAREN SEMICOLON
            { subprogram_declaration(sub_procedure, $1, $3, nullptr); }
    | subprogram_function_specification RETURN type_mark SEMICOLON
            { subprogram_declaration(sub_function, $1, new SLList<Basic *>, $3); }
    | subprogram_function_specification LEFT_PAREN formal_parameters RIGHT_PAREN error SEMICOLON
            { delete[] $1; delete $3; dropAnchors(); }
    | subprogram_function_specification LEFT_PAREN formal_parameters RIGHT_PAREN RETURN type_mark SEMICOLON
            { subprogram_declaration(sub_function, $1, $3, $6); }
    ;

subprogram_body
    : subprogram_procedure_specification IS
            { subprogram_body(sub_proc_body, take($1), new SLList<Basic *>, nullptr); }
        subprogram_declarative_part subprogram_body_suffix
    | subprogram_procedure_specification LEFT_PAREN formal_parameters RIGHT_PAREN IS
            { subprogram_body(sub_proc_body, take($1), take($3), nullptr); }
        subprogram_declarative_part subprogram_body_suffix
    | subprogram_function_specification RETURN type_mark IS
            { subprogram_body(sub_func_body, take($1), new SLList<Basic *>, $3); }
        subprogram_declarative_part subprogram_body_suffix
    | subprogram_function_specification LEFT_PAREN formal_parameters RIGHT_PAREN RETURN type_mark IS
            { subprogram_body(sub_func_body, take($1), take($3), $6); }
        subprogram_declarative_part subprogram_body_suffix
    ;

subprogram_declarative_part
    : %empty
    | subprogram_declarative_part subprogram_declarative_item
                                                { construct_parsed(); }
    ;

subprogram_declarative_item
    : error SEMICOLON                           { dropAnchors(); }
    | subprogram_declaration
    | subprogram_body
    | type_declaration
    | subtype_declaration
    | constant_declaration
    | variable_declaration
    | file_declaration
    | alias_declaration
    | attribute_declaration
    | attribute_specification
    | USE use_clause SEMICOLON
    | group_template_declaration
    | group_declaration
    ;

subprogram_body_suffix
    : BEGINN sequential_statement_all END SEMICOLON
                                                { subprogram_body_suffix(nullptr); }
    | BEGINN sequential_statement_all END designator SEMICOLON
                                                { subprogram_body_suffix($4); }
    ;

subtype_declaration
    : SUBTYPE error SEMICOLON                   { dropAnchors(); }
    | SUBTYPE IDENTIFIER IS subtype_indication SEMICOLON
            { subtype_declaration($2, $4); }
    ;

subtype_indication
    : type_mark                                 { $$ = subtype_indication(nullptr, $1, nullptr); }
    | name type_mark                            { $$ = subtype_indication($1, $2, nullptr); }
    | type_mark RANGE range                     { $$ = subtype_indication(nullptr, $1, $3); }
    | name type_mark RANGE range                { $$ = subtype_indication($1, $2, $4); }
    ;

type_declaration
    : TYPE error SEMICOLON                      { dropAnchors(); }
    | TYPE IDENTIFIER IS ACCESS subtype_indication SEMICOLON
            { access_type_definition($2, $5); }
    | TYPE IDENTIFIER IS FFILE OF type_mark SEMICOLON
            { file_type_definition($2, $6); }
    | TYPE IDENTIFIER IS LEFT_PAREN enumeration_literal_list RIGHT_PAREN SEMICOLON
            { enumeration_type_definition($2, $5); }
    | TYPE IDENTIFIER IS RANGE range SEMICOLON
            { integer_float_type_definition($2, $5); }
    | TYPE IDENTIFIER IS RANGE range UNITS unit_declarations END UNITS SEMICOLON
            { physical_type_definition($2, $5, $7); }
    | TYPE IDENTIFIER IS ARRAY LEFT_PAREN discrete_ranges RIGHT_PAREN OF subtype_indication SEMICOLON
            { constrained_array_definition($2, $6, $9); }
    | TYPE IDENTIFIER IS ARRAY LEFT_PAREN discrete_unconstraint_ranges RIGHT_PAREN OF subtype_indication SEMICOLON
            { unconstrained_array_definition($2, $6, $9); }
    | TYPE IDENTIFIER IS RECORD error SEMICOLON { delete[] $2; dropAnchors(); }
    | TYPE IDENTIFIER IS RECORD field_declarations END RECORD SEMICOLON
            { record_type_definition($2, $5); }
    | TYPE IDENTIFIER SEMICOLON
            { incomplete_type_definition($2); }
    ;

unit_declarations
    : IDENTIFIER SEMICOLON
            { $$ = unit_declarations(new SLList<Basic *>, $1, nullptr, nullptr); }
    | unit_declarations IDENTIFIER EQUAL IDENTIFIER SEMICOLON
            { $$ = unit_declarations($1, $2, nullptr, $4); }
    | unit_declarations IDENTIFIER EQUAL ABSTRACT_LITERAL IDENTIFIER SEMICOLON
            { $$ = unit_declarations($1, $2, $4, $5); }
    ;

field_declarations
    : identifiers COLON subtype_indication SEMICOLON
            { $$ = field_declaration(new SLList<Basic *>, $1, $3); }
    | field_declarations identifiers COLON subtype_indication SEMICOLON
            { $$ = field_declaration($1, $2, $4); }
    ;

variable_declaration
    : VARIABLE error SEMICOLON                  { dropAnchors(); }
    | VARIABLE identifiers COLON subtype_indication SEMICOLON
            { variable_declaration($2, $4, nullptr); }
    | VARIABLE identifiers COLON subtype_indication VARIABLE_ASSMT expression SEMICOLON
            { variable_declaration($2, $4, $6); }
    ;

/* Concurrent statements. */

concurrent_statement_all
    : %empty
    | concurrent_statement_all concurrent_statement
                                                { construct_parsed(); }
    ;

/* The procedure call and instantiation actions open a region for the
   statement, closed at its semicolon. */
concurrent_statement
    : error SEMICOLON                           { dropAnchors(); }
    | block_statement
    | generate_statement
    | process_statement
    | concurrent_assertion_statement
    | concurrent_signal_assignment_statement
    | name SEMICOLON
            { proc_call_or_comp_inst(nullptr, $1, stmt_conc_proc_call, 0); }
                                                { pop_region(0); }
    | POSTPONED name SEMICOLON
            { proc_call_or_comp_inst(nullptr, $2, stmt_conc_proc_call, 1); }
                                                { pop_region(0); }
    | proc_call_or_comp_inst SEMICOLON          { pop_region(0); }
    | proc_call_or_comp_inst generic_map_aspect SEMICOLON
                                                { pop_region(0); }
    | proc_call_or_comp_inst port_map_aspect SEMICOLON
                                                { pop_region(0); }
    | proc_call_or_comp_inst generic_map_aspect port_map_aspect SEMICOLON
                                                { pop_region(0); }
    | proc_call_or_comp_inst error SEMICOLON    { pop_region(0); dropAnchors(); }
    ;

proc_call_or_comp_inst
    : IDENTIFIER COLON name
            { proc_call_or_comp_inst($1, $3, stmt_conc_proc_call, 0); }
    | IDENTIFIER COLON POSTPONED name
            { proc_call_or_comp_inst($1, $4, stmt_conc_proc_call, 1); }
    | IDENTIFIER COLON COMPONENT expanded_name
            { VHDL93_ONLY; component_instantiation(obj_component, $1, $4, nullptr); }
    | IDENTIFIER COLON ENTITY expanded_name
            { VHDL93_ONLY; component_instantiation(obj_entity, $1, $4, nullptr); }
    | IDENTIFIER COLON ENTITY expanded_name LEFT_PAREN IDENTIFIER RIGHT_PAREN
            { VHDL93_ONLY; component_instantiation(obj_arch_body, $1, $4, $6); }
    | IDENTIFIER COLON CONFIGURATION expanded_name
            { VHDL93_ONLY; component_instantiation(obj_configuration, $1, $4, nullptr); }
    ;

block_statement
    : IDENTIFIER COLON BLOCK
            { block_statement(take($1), nullptr); }
        block_header block_declarative_part block_statement_suffix
    | IDENTIFIER COLON BLOCK LEFT_PAREN condition RIGHT_PAREN
            { block_statement(take($1), $5); }
        block_header block_declarative_part block_statement_suffix
    ;

block_header
    : %empty
    | GENERIC error SEMICOLON                   { dropAnchors(); }
    | PORT error SEMICOLON                      { dropAnchors(); }
    | generic_clause
    | generic_clause generic_map_aspect SEMICOLON
    | port_clause
    | port_clause port_map_aspect SEMICOLON
    | generic_clause port_clause
    | generic_clause generic_map_aspect SEMICOLON port_clause
    | generic_clause port_clause port_map_aspect SEMICOLON
    | generic_clause generic_map_aspect SEMICOLON port_clause port_map_aspect SEMICOLON
    ;

block_declarative_part
    : %empty
    | block_declarative_part block_declarative_item
                                                { construct_parsed(); }
    ;

/* No error alternative here: an error at the start of an item recovers in
   an enclosing statement list, or nowhere in an architecture body. */
block_declarative_item
    : subprogram_declaration
    | subprogram_body
    | type_declaration
    | subtype_declaration
    | constant_declaration
    | signal_declaration
    | file_declaration
    | alias_declaration
    | component_declaration
    | attribute_declaration
    | attribute_specification
    | configuration_specification
    | disconnection_specification
    | USE use_clause SEMICOLON
    | SHARED variable_declaration
    | group_template_declaration
    | group_declaration
    ;

block_statement_suffix
    : BEGINN concurrent_statement_all END BLOCK SEMICOLON
                                                { block_statement_suffix(nullptr); }
    | BEGINN concurrent_statement_all END BLOCK IDENTIFIER SEMICOLON
                                                { block_statement_suffix($5); }
    ;

concurrent_assertion_statement
    : concurrent_assertion_label condition SEMICOLON
            { concurrent_assertion_statement($1, $2, nullptr, nullptr); }
    | concurrent_assertion_label condition REPORT expression SEMICOLON
            { concurrent_assertion_statement($1, $2, $4, nullptr); }
    | concurrent_assertion_label condition SEVERITY expression SEMICOLON
            { concurrent_assertion_statement($1, $2, nullptr, $4); }
    | concurrent_assertion_label condition REPORT expression SEVERITY expression SEMICOLON
            { concurrent_assertion_statement($1, $2, $4, $6); }
    ;

concurrent_assertion_label
    : ASSERT                                    { pushLine(errCtl.line); $$ = nullptr; }
    | POSTPONED ASSERT                          { pushLine(-errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON ASSERT                   { pushLine(errCtl.line); $$ = $1; }
    | IDENTIFIER COLON POSTPONED ASSERT         { pushLine(-errCtl.line); $$ = $1; }
    ;

concurrent_signal_assignment_statement
    : conditional_signal_assignment
    | selected_signal_assignment
    ;

conditional_signal_assignment
    : conditional_signal_assignment_label error SEMICOLON { delete[] $1; dropAnchors(); }
    | conditional_signal_assignment_label option conditional_waveforms SEMICOLON
            { conditional_signal_assignment($1, curTarget, nullptr, $2, $3); }
    | conditional_signal_assignment_label REJECTT expression INERTIAL conditional_waveforms SEMICOLON
            { conditional_signal_assignment($1, curTarget, $3, opt_inertial, $5); }
    | conditional_signal_assignment_label GUARDED REJECTT expression INERTIAL conditional_waveforms SEMICOLON
            { conditional_signal_assignment($1, curTarget, $4, opt_guarded_inertial, $6); }
    ;

conditional_signal_assignment_label
    : target SIGNAL_ASSMT
            { pushLine(errCtl.line); curTarget = $1; $$ = nullptr; }
    | POSTPONED target SIGNAL_ASSMT
            { pushLine(-errCtl.line); curTarget = $2; $$ = nullptr; }
    | IDENTIFIER COLON target SIGNAL_ASSMT
            { pushLine(errCtl.line); curTarget = $3; $$ = $1; }
    | IDENTIFIER COLON POSTPONED target SIGNAL_ASSMT
            { pushLine(-errCtl.line); curTarget = $4; $$ = $1; }
    ;

/* Right-recursive, so that each conditional waveform goes in front of the
   ones after it and the list ends in source order. */
conditional_waveforms
    : waveforms
            { $$ = conditional_waveforms($1, nullptr, new SLList<Basic *>); }
    | waveforms WHEN condition ELSE conditional_waveforms
            { $$ = conditional_waveforms($1, $3, $5); }
    ;

generate_statement
    : IDENTIFIER COLON generation_scheme GENERATE
            { generate_statement(take($1), $3); }
        generate_statement_suffix
    ;

generation_scheme
    : IF condition                              { $$ = generation_scheme(nullptr, $2); }
    | FOR IDENTIFIER IN discrete_range          { $$ = generation_scheme($2, $4); }
    ;

generate_statement_suffix
    : concurrent_statement_all END GENERATE SEMICOLON
            { generate_statement_suffix(nullptr); }
    | concurrent_statement_all END GENERATE IDENTIFIER SEMICOLON
            { generate_statement_suffix($4); }
    | block_declarative_part BEGINN concurrent_statement_all END GENERATE SEMICOLON
            { VHDL93_ONLY; generate_statement_suffix(nullptr); }
    | block_declarative_part BEGINN concurrent_statement_all END GENERATE IDENTIFIER SEMICOLON
            { VHDL93_ONLY; generate_statement_suffix($6); }
    ;

identifiers
    : IDENTIFIER
            { pushLine(errCtl.line); $$ = build_strings(new SLList<char *>, $1); }
    | identifiers COMMA IDENTIFIER
            { pushLine(errCtl.line); $$ = build_strings($1, $3); }
    ;

instantiation_list
    : instantiation_labels
    | OTHERS            { $$ = build_strings(new SLList<char *>, fixedText("Others")); }
    | ALL               { $$ = build_strings(new SLList<char *>, fixedText("All")); }
    ;

instantiation_labels
    : IDENTIFIER                                { $$ = build_strings(new SLList<char *>, $1); }
    | instantiation_labels COMMA IDENTIFIER     { $$ = build_strings($1, $3); }
    ;

mode
    : IN                                        { $$ = mode_in; }
    | OUT                                       { $$ = mode_out; }
    | INOUT                                     { $$ = mode_inout; }
    | BUFFER                                    { $$ = mode_buffer; }
    | LINKAGE                                   { $$ = mode_linkage; }
    ;

process_statement
    : process_statement_label
            { process_statement(take($1), new SLList<castNode *>); }
        process_declarative_part process_statement_suffix
    | process_statement_label LEFT_PAREN sensitivities RIGHT_PAREN
            { process_statement(take($1), take($3)); }
        process_declarative_part process_statement_suffix
    | process_statement_label IS
            { process_statement(take($1), new SLList<castNode *>); }
        process_declarative_part process_statement_suffix
    | process_statement_label LEFT_PAREN sensitivities RIGHT_PAREN IS
            { process_statement(take($1), take($3)); }
        process_declarative_part process_statement_suffix
    ;

process_statement_label
    : PROCESS                                   { pushLine(errCtl.line); $$ = nullptr; }
    | POSTPONED PROCESS                         { pushLine(-errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON PROCESS                  { pushLine(errCtl.line); $$ = $1; }
    | IDENTIFIER COLON POSTPONED PROCESS        { pushLine(-errCtl.line); $$ = $1; }
    ;

process_statement_suffix
    : BEGINN sequential_statement_all END PROCESS SEMICOLON
                                                { process_statement_suffix(nullptr); }
    | BEGINN sequential_statement_all END PROCESS IDENTIFIER SEMICOLON
                                                { process_statement_suffix($5); }
    ;

process_declarative_item
    : error SEMICOLON                           { dropAnchors(); }
    | subprogram_declaration
    | subprogram_body
    | type_declaration
    | subtype_declaration
    | constant_declaration
    | variable_declaration
    | file_declaration
    | alias_declaration
    | attribute_declaration
    | attribute_specification
    | USE use_clause SEMICOLON
    | group_template_declaration
    | group_declaration
    ;

process_declarative_part
    : %empty
    | process_declarative_part process_declarative_item
                                                { construct_parsed(); }
    ;

/* The target is made current before the statement is opened, so that the
   waveforms of every alternative are typed after it. */
selected_signal_assignment
    : selected_signal_assignment_label error SEMICOLON { delete[] $1; dropAnchors(); }
    | selected_signal_assignment_label expression SELECT target SIGNAL_ASSMT option
            { curTarget = $4; }
            { selected_signal_assignment(take($1), $2, $4, nullptr, $6); }
        selected_waveforms SEMICOLON            { pop_region(0); }
    | selected_signal_assignment_label expression SELECT target SIGNAL_ASSMT REJECTT expression INERTIAL
            { curTarget = $4; }
            { selected_signal_assignment(take($1), $2, $4, $7, opt_inertial); }
        selected_waveforms SEMICOLON            { pop_region(0); }
    | selected_signal_assignment_label expression SELECT target SIGNAL_ASSMT GUARDED REJECTT expression INERTIAL
            { curTarget = $4; }
            { selected_signal_assignment(take($1), $2, $4, $8, opt_guarded_inertial); }
        selected_waveforms SEMICOLON            { pop_region(0); }
    ;

selected_signal_assignment_label
    : WITH                                      { pushLine(errCtl.line); $$ = nullptr; }
    | POSTPONED WITH                            { pushLine(-errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON WITH                     { pushLine(errCtl.line); $$ = $1; }
    | IDENTIFIER COLON POSTPONED WITH           { pushLine(-errCtl.line); $$ = $1; }
    ;

selected_waveforms
    : error                                     { dropAnchors(); }
    | waveforms WHEN choices                    { selected_waveforms($1, $3); }
    | selected_waveforms COMMA waveforms WHEN choices
                                                { selected_waveforms($3, $5); }
    ;

waveforms
    : expression
            { $$ = waveforms(new SLList<Basic *>, $1, nullptr); }
    | expression AFTERR expression
            { $$ = waveforms(new SLList<Basic *>, $1, $3); }
    | waveforms COMMA expression
            { $$ = waveforms($1, $3, nullptr); }
    | waveforms COMMA expression AFTERR expression
            { $$ = waveforms($1, $3, $5); }
    | UNAFFECTED
            { $$ = waveforms(new SLList<Basic *>, nullptr, nullptr); }
    ;

/* Sequential statements. */

sequential_statement_all
    : %empty
    | sequential_statement_all sequential_statement
                                                { construct_parsed(); }
    ;

sequential_statement
    : error SEMICOLON                           { dropAnchors(); }
    | wait_statement
    | assertion_statement
    | signal_assignment_statement
    | variable_assignment_statement
    | name SEMICOLON
            { proc_call_or_comp_inst(nullptr, $1, stmt_proc_call, 0); }
                                                { pop_region(0); }
    | IDENTIFIER COLON name SEMICOLON
            { proc_call_or_comp_inst($1, $3, stmt_proc_call, 0); }
                                                { pop_region(0); }
    | if_statement
    | case_statement
    | loop_statement
    | next_statement
    | exit_statement
    | return_statement
    | null_statement
    | report_statement
    ;

report_statement
    : report_statement_label expression SEMICOLON
            { report_statement($1, $2, nullptr); }
    | report_statement_label expression SEVERITY expression SEMICOLON
            { report_statement($1, $2, $4); }
    ;

report_statement_label
    : REPORT                                    { pushLine(errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON REPORT                   { pushLine(errCtl.line); $$ = $1; }
    ;

assertion_statement
    : assertion_statement_label condition SEMICOLON
            { assertion_statement($1, $2, nullptr, nullptr); }
    | assertion_statement_label condition REPORT expression SEMICOLON
            { assertion_statement($1, $2, $4, nullptr); }
    | assertion_statement_label condition SEVERITY expression SEMICOLON
            { assertion_statement($1, $2, nullptr, $4); }
    | assertion_statement_label condition REPORT expression SEVERITY expression SEMICOLON
            { assertion_statement($1, $2, $4, $6); }
    ;

assertion_statement_label
    : ASSERT                                    { pushLine(errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON ASSERT                   { pushLine(errCtl.line); $$ = $1; }
    ;

case_statement
    : CASE expression IS
            { case_statement(nullptr, $2); }
        case_statement_alternative case_statement_suffix
    | IDENTIFIER COLON CASE expression IS
            { case_statement(take($1), $4); }
        case_statement_alternative case_statement_suffix
    ;

case_statement_alternative
    : WHEN choices ARROW
            { case_statement_alternative(take($2)); }
        sequential_statement_all                { pop_region(0); }
    | case_statement_alternative WHEN choices ARROW
            { case_statement_alternative(take($3)); }
        sequential_statement_all                { pop_region(0); }
    ;

case_statement_suffix
    : END CASE SEMICOLON                        { case_statement_suffix(nullptr); }
    | END CASE IDENTIFIER SEMICOLON             { case_statement_suffix($3); }
    ;

exit_statement
    : exit_statement_label SEMICOLON            { exit_statement($1, nullptr, nullptr); }
    | exit_statement_label IDENTIFIER SEMICOLON { exit_statement($1, $2, nullptr); }
    | exit_statement_label WHEN condition SEMICOLON
                                                { exit_statement($1, nullptr, $3); }
    | exit_statement_label IDENTIFIER WHEN condition SEMICOLON
                                                { exit_statement($1, $2, $4); }
    ;

exit_statement_label
    : EXIT                                      { pushLine(errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON EXIT                     { pushLine(errCtl.line); $$ = $1; }
    ;

next_statement
    : next_statement_label SEMICOLON            { next_statement($1, nullptr, nullptr); }
    | next_statement_label IDENTIFIER SEMICOLON { next_statement($1, $2, nullptr); }
    | next_statement_label WHEN condition SEMICOLON
                                                { next_statement($1, nullptr, $3); }
    | next_statement_label IDENTIFIER WHEN condition SEMICOLON
                                                { next_statement($1, $2, $4); }
    ;

next_statement_label
    : NEXTT                                     { pushLine(errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON NEXTT                    { pushLine(errCtl.line); $$ = $1; }
    ;

null_statement
    : NULLL SEMICOLON                           { null_statement(nullptr); }
    | IDENTIFIER COLON NULLL SEMICOLON          { null_statement($1); }
    ;

return_statement
    : RETURN SEMICOLON                          { return_statement(nullptr, nullptr); }
    | RETURN expression SEMICOLON               { return_statement(nullptr, $2); }
    | IDENTIFIER COLON RETURN SEMICOLON         { return_statement($1, nullptr); }
    | IDENTIFIER COLON RETURN expression SEMICOLON
                                                { return_statement($1, $4); }
    ;

/* Without a delay mechanism a signal assignment is inertial, or transport at
   the synthesis levels. */
signal_assignment_statement
    : signal_assignment_label waveforms SEMICOLON
            { signal_assignment($1, curTarget, nullptr,
                                synthesisFlag ? opt_transport : opt_inertial, $2); }
    | signal_assignment_label INERTIAL waveforms SEMICOLON
            { signal_assignment($1, curTarget, nullptr, opt_inertial, $3); }
    | signal_assignment_label TRANSPORT waveforms SEMICOLON
            { signal_assignment($1, curTarget, nullptr, opt_transport, $3); }
    | signal_assignment_label REJECTT expression INERTIAL waveforms SEMICOLON
            { signal_assignment($1, curTarget, $3, opt_inertial, $5); }
    ;

signal_assignment_label
    : target SIGNAL_ASSMT
            { pushLine(errCtl.line); curTarget = $1; $$ = nullptr; }
    | IDENTIFIER COLON target SIGNAL_ASSMT
            { pushLine(errCtl.line); curTarget = $3; $$ = $1; }
    ;

variable_assignment_statement
    : variable_assignment_label expression SEMICOLON
            { variable_assignment($1, curTarget, $2); }
    ;

variable_assignment_label
    : target VARIABLE_ASSMT
            { pushLine(errCtl.line); curTarget = $1; $$ = nullptr; }
    | IDENTIFIER COLON target VARIABLE_ASSMT
            { pushLine(errCtl.line); curTarget = $3; $$ = $1; }
    ;

wait_statement
    : wait_statement_label SEMICOLON
            { wait_statement($1, new SLList<castNode *>, nullptr, nullptr); }
    | wait_statement_label ON sensitivities SEMICOLON
            { wait_statement($1, $3, nullptr, nullptr); }
    | wait_statement_label UNTIL condition SEMICOLON
            { wait_statement($1, new SLList<castNode *>, $3, nullptr); }
    | wait_statement_label FOR expression SEMICOLON
            { wait_statement($1, new SLList<castNode *>, nullptr, $3); }
    | wait_statement_label ON sensitivities UNTIL condition SEMICOLON
            { wait_statement($1, $3, $5, nullptr); }
    | wait_statement_label ON sensitivities FOR expression SEMICOLON
            { wait_statement($1, $3, nullptr, $5); }
    | wait_statement_label UNTIL condition FOR expression SEMICOLON
            { wait_statement($1, new SLList<castNode *>, $3, $5); }
    | wait_statement_label ON sensitivities UNTIL condition FOR expression SEMICOLON
            { wait_statement($1, $3, $5, $7); }
    ;

wait_statement_label
    : WAIT                                      { pushLine(errCtl.line); $$ = nullptr; }
    | IDENTIFIER COLON WAIT                     { pushLine(errCtl.line); $$ = $1; }
    ;

/* Attribute and disconnection specifications. */

attribute_specification
    : ATTRIBUTE IDENTIFIER OF entity_name_list COLON entity_class IS expression SEMICOLON
            { $$ = attribute_specification($2, $4, $6, $8); }
    ;

entity_class
    : ENTITY                                    { $$ = fixedText("Entity"); }
    | ARCHITECTURE                              { $$ = fixedText("Arch_body"); }
    | CONFIGURATION                             { $$ = fixedText("Configuration"); }
    | PROCEDURE                                 { $$ = fixedText("Procedure"); }
    | FUNCTION                                  { $$ = fixedText("Function"); }
    | PACKAGE                                   { $$ = fixedText("Package"); }
    | TYPE                                      { $$ = fixedText("Type"); }
    | SUBTYPE                                   { $$ = fixedText("Subtype"); }
    | CONSTANT                                  { $$ = fixedText("Constant"); }
    | SIGNAL                                    { $$ = fixedText("Signal"); }
    | VARIABLE                                  { $$ = fixedText("Variable"); }
    | COMPONENT                                 { $$ = fixedText("Component"); }
    | LABEL                                     { $$ = fixedText("Statement"); }
    | LITERAL                                   { VHDL93_ONLY; $$ = fixedText("Literal"); }
    | UNITS                                     { VHDL93_ONLY; $$ = fixedText("Units"); }
    | GROUP                                     { VHDL93_ONLY; $$ = fixedText("Group"); }
    | FFILE                                     { VHDL93_ONLY; $$ = fixedText("File"); }
    ;

entity_name_list
    : entity_designators
    | OTHERS
            { $$ = build_cnods(new SLList<castNode *>,
                               name_signature(fixedText("Others"), new SLList<castNode *>)); }
    | ALL
            { $$ = build_cnods(new SLList<castNode *>,
                               name_signature(fixedText("All"), new SLList<castNode *>)); }
    ;

entity_designators
    : entity_tag
            { $$ = build_cnods(new SLList<castNode *>, name_signature($1, new SLList<castNode *>)); }
    | entity_tag signature
            { $$ = build_cnods(new SLList<castNode *>, name_signature($1, $2)); }
    | entity_designators COMMA entity_tag
            { $$ = build_cnods($1, name_signature($3, new SLList<castNode *>)); }
    | entity_designators COMMA entity_tag signature
            { $$ = build_cnods($1, name_signature($3, $4)); }
    ;

entity_tag
    : IDENTIFIER
    | CHARACTER_LITERAL
    | STRING_LITERAL
    ;

disconnection_specification
    : DISCONNECT error SEMICOLON                { $$ = nullptr; dropAnchors(); }
    | DISCONNECT sensitivities COLON type_mark AFTERR expression SEMICOLON
            { $$ = disconnection_specification($2, $4, $6); }
    | DISCONNECT OTHERS COLON type_mark AFTERR expression SEMICOLON
            { SLList<castNode *> *signals = build_cnods(new SLList<castNode *>,
                  name_signature(fixedText("Others"), new SLList<castNode *>));
              $$ = disconnection_specification(signals, $4, $6); }
    | DISCONNECT ALL COLON type_mark AFTERR expression SEMICOLON
            { SLList<castNode *> *signals = build_cnods(new SLList<castNode *>,
                  name_signature(fixedText("All"), new SLList<castNode *>));
              $$ = disconnection_specification(signals, $4, $6); }
    ;

/* Configurations. */

configuration_declaration
    : context_clause CONFIGURATION IDENTIFIER OF IDENTIFIER IS
            { configuration_declaration($1, take($3), nullptr, take($5)); }
        configuration_declaration_suffix
    | context_clause CONFIGURATION IDENTIFIER OF IDENTIFIER DOT IDENTIFIER IS
            { configuration_declaration($1, take($3), take($5), take($7)); }
        configuration_declaration_suffix
    ;

configuration_declaration_suffix
    : configuration_declarative_part block_configuration END SEMICOLON
            { configuration_declaration_suffix(nullptr); }
    | configuration_declarative_part block_configuration END IDENTIFIER SEMICOLON
            { configuration_declaration_suffix($4); }
    ;

configuration_declarative_part
    : %empty
    | configuration_declarative_part configuration_declarative_item
    ;

configuration_declarative_item
    : error SEMICOLON                           { dropAnchors(); }
    | attribute_specification
    | USE use_clause SEMICOLON
    | configuration_group group_declaration
    ;

/* A block, component or configuration specification that the actions could
   not resolve is a syntax error; the recovery alternatives close the region
   that was opened for it. */
block_configuration
    : FOR error SEMICOLON                       { pop_region(0); dropAnchors(); }
    | FOR block_specification
            { if (!$2) RAISE_SYNTAX_ERROR; }
        use_clause_list configuration_item_list END FOR SEMICOLON
                                                { pop_region(0); }
    ;

block_specification
    : IDENTIFIER
            { $$ = block_specification($1, nullptr); }
    | IDENTIFIER LEFT_PAREN expression RIGHT_PAREN
            { $$ = block_specification($1, $3); }
    | IDENTIFIER LEFT_PAREN simple_expression TO simple_expression RIGHT_PAREN
            { $$ = block_specification($1, range($3, op_to, $5)); }
    | IDENTIFIER LEFT_PAREN simple_expression DOWNTO simple_expression RIGHT_PAREN
            { $$ = block_specification($1, range($3, op_downto, $5)); }
    | IDENTIFIER LEFT_PAREN type_mark RANGE range RIGHT_PAREN
            { $$ = block_specification($1, discrete_range($3, $5)); }
    ;

configuration_item_list
    : %empty
    | configuration_item_list block_configuration
    | configuration_item_list component_configuration
    ;

component_configuration
    : FOR instantiation_list COLON name
            { if (!component_configuration(take($2), $4)) RAISE_SYNTAX_ERROR; }
        component_configuration_suffix
    ;

component_configuration_suffix
    : error SEMICOLON                           { pop_region(0); dropAnchors(); }
    | END FOR SEMICOLON                         { component_configuration_suffix(); }
    | binding_indication SEMICOLON END FOR SEMICOLON
                                                { component_configuration_suffix(); }
    | block_configuration END FOR SEMICOLON     { component_configuration_suffix(); }
    | binding_indication SEMICOLON block_configuration END FOR SEMICOLON
                                                { component_configuration_suffix(); }
    | incremental_binding SEMICOLON END FOR SEMICOLON
                                                { component_configuration_suffix(); }
    | incremental_binding SEMICOLON block_configuration END FOR SEMICOLON
                                                { component_configuration_suffix(); }
    ;

/* A binding indication without an entity aspect (VHDL-93): its maps
   complete the primary binding of a configuration specification. */
incremental_binding
    : incremental_binding_start generic_map_aspect
    | incremental_binding_start port_map_aspect
    | incremental_binding_start generic_map_aspect port_map_aspect
    ;

incremental_binding_start
    : %empty                                    { VHDL93_ONLY; incremental_binding(); }
    ;

configuration_specification
    : FOR instantiation_list COLON expanded_name
            { if (!configuration_specification(take($2), $4)) RAISE_SYNTAX_ERROR; }
        configuration_specification_suffix
    ;

configuration_specification_suffix
    : error SEMICOLON                           { pop_region(0); dropAnchors(); }
    | SEMICOLON                                 { configuration_specification_suffix(); }
    | binding_indication SEMICOLON              { configuration_specification_suffix(); }
    ;

binding_indication
    : USE error                                 { dropAnchors(); }
    | USE entity_aspect
    | USE entity_aspect generic_map_aspect
    | USE entity_aspect port_map_aspect
    | USE entity_aspect generic_map_aspect port_map_aspect
    ;

entity_aspect
    : ENTITY expanded_name                      { entity_aspect(obj_entity, $2, nullptr); }
    | ENTITY expanded_name LEFT_PAREN IDENTIFIER RIGHT_PAREN
                                                { entity_aspect(obj_arch_body, $2, $4); }
    | CONFIGURATION expanded_name               { entity_aspect(obj_configuration, $2, nullptr); }
    | OPEN                                      { entity_aspect(obj_invalid, nullptr, nullptr); }
    ;

expanded_name
    : IDENTIFIER                                { $$ = simple_name($1); }
    | expanded_name DOT suffix                  { $$ = selected_name($1, $3); }
    ;

/* Expressions, lowest precedence first. */

condition
    : expression
    ;

expression
    : relation
    | relation NAND relation                    { $$ = binary_operator($1, op_nand, $3); }
    | relation NOR relation                     { $$ = binary_operator($1, op_nor, $3); }
    | relation_and
    | relation_or
    | relation_xnor
    | relation_xor
    ;

relation_and
    : relation AND relation                     { $$ = binary_operator($1, op_and, $3); }
    | relation_and AND relation                 { $$ = binary_operator($1, op_and, $3); }
    ;

relation_or
    : relation OR relation                      { $$ = binary_operator($1, op_or, $3); }
    | relation_or OR relation                   { $$ = binary_operator($1, op_or, $3); }
    ;

relation_xnor
    : relation XNOR relation                    { $$ = binary_operator($1, op_xnor, $3); }
    | relation_xnor XNOR relation               { $$ = binary_operator($1, op_xnor, $3); }
    ;

relation_xor
    : relation XOR relation                     { $$ = binary_operator($1, op_xor, $3); }
    | relation_xor XOR relation                 { $$ = binary_operator($1, op_xor, $3); }
    ;

relation
    : shift_expression                          { $$ = $1; }
    | shift_expression EQUAL shift_expression   { $$ = binary_operator($1, op_eq, $3); }
    | shift_expression INEQUALITY shift_expression
                                                { $$ = binary_operator($1, op_ne, $3); }
    | shift_expression LESS_THAN shift_expression
                                                { $$ = binary_operator($1, op_lt, $3); }
    | shift_expression SIGNAL_ASSMT shift_expression
                                                { $$ = binary_operator($1, op_le, $3); }
    | shift_expression GREATER_THAN shift_expression
                                                { $$ = binary_operator($1, op_gt, $3); }
    | shift_expression GREATER_THAN_EQUAL shift_expression
                                                { $$ = binary_operator($1, op_ge, $3); }
    ;

shift_expression
    : simple_expression                         { $$ = $1; }
    | simple_expression SLL simple_expression   { $$ = binary_operator($1, op_sll, $3); }
    | simple_expression SRL simple_expression   { $$ = binary_operator($1, op_srl, $3); }
    | simple_expression SLA simple_expression   { $$ = binary_operator($1, op_sla, $3); }
    | simple_expression SRA simple_expression   { $$ = binary_operator($1, op_sra, $3); }
    | simple_expression ROL simple_expression   { $$ = binary_operator($1, op_rol, $3); }
    | simple_expression ROR simple_expression   { $$ = binary_operator($1, op_ror, $3); }
    ;

/* A sign applies to the first term only. */
simple_expression
    : term                                      { $$ = $1; }
    | PLUS term                                 { $$ = unary_operator(op_plus, $2); }
    | MINUS term                                { $$ = unary_operator(op_minus, $2); }
    | simple_expression PLUS term               { $$ = binary_operator($1, op_add, $3); }
    | simple_expression MINUS term              { $$ = binary_operator($1, op_sub, $3); }
    | simple_expression AMPERSAND term          { $$ = binary_operator($1, op_concat, $3); }
    ;

term
    : factor                                    { $$ = $1; }
    | term STAR factor                          { $$ = binary_operator($1, op_mul, $3); }
    | term SLASH factor                         { $$ = binary_operator($1, op_div, $3); }
    | term MOD factor                           { $$ = binary_operator($1, op_mod, $3); }
    | term REM factor                           { $$ = binary_operator($1, op_rem, $3); }
    ;

factor
    : primary                                   { $$ = $1; }
    | primary DOUBLE_STAR primary               { $$ = binary_operator($1, op_pow, $3); }
    | ABS primary                               { $$ = unary_operator(op_abs, $2); }
    | NOT primary                               { $$ = unary_operator(op_not, $2); }
    ;

primary
    : name
    | ABSTRACT_LITERAL                          { $$ = primary($1, nullptr); }
    | ABSTRACT_LITERAL name                     { $$ = primary($1, $2); }
    | CHARACTER_LITERAL                         { $$ = primary($1, nullptr); }
    | BIT_STRING_LITERAL                        { $$ = primary($1, nullptr); }
    | NULLL                                     { $$ = primary(nullptr, nullptr); }
    | aggregate
    | qualified_expression
    | allocator
    ;

allocator
    : NEW name                                  { $$ = allocator($2, nullptr); }
    | NEW name APOSTROPHE aggregate             { $$ = allocator($2, $4); }
    ;

qualified_expression
    : name APOSTROPHE aggregate                 { $$ = qualified_expression($1, $3); }
    ;

/* A parenthesized expression is an aggregate of one positional element. */
aggregate
    : LEFT_PAREN element_associations RIGHT_PAREN
                                                { $$ = aggregate($2); }
    ;

element_associations
    : expression
            { $$ = element_associations(new SLList<castNode *>, new SLList<castNode *>, $1); }
    | choices ARROW expression
            { $$ = element_associations(new SLList<castNode *>, $1, $3); }
    | element_associations COMMA expression
            { $$ = element_associations($1, new SLList<castNode *>, $3); }
    | element_associations COMMA choices ARROW expression
            { $$ = element_associations($1, $3, $5); }
    ;

target
    : name
    | aggregate
    ;

type_mark
    : name
    ;

name
    : IDENTIFIER                                { $$ = simple_name($1); }
    | STRING_LITERAL                            { $$ = operator_symbol($1); }
    | name DOT suffix                           { $$ = selected_name($1, $3); }
    | name APOSTROPHE RANGE
            { $$ = attribute_name($1, new SLList<castNode *>, fixedText("RANGE")); }
    | name APOSTROPHE IDENTIFIER
            { $$ = attribute_name($1, new SLList<castNode *>, $3); }
    | name signature APOSTROPHE RANGE
            { $$ = attribute_name($1, $2, fixedText("RANGE")); }
    | name signature APOSTROPHE IDENTIFIER
            { $$ = attribute_name($1, $2, $4); }
    | name LEFT_PAREN parenthesized_names RIGHT_PAREN
            { $$ = parenth_name($1, $3); }
    ;

parenthesized_names
    : parenthesized_name                        { $$ = build_cnods(new SLList<castNode *>, $1); }
    | parenthesized_names COMMA parenthesized_name
                                                { $$ = build_cnods($1, $3); }
    ;

parenthesized_name
    : expression
    | OPEN                                      { $$ = association_element(nullptr, nullptr); }
    | name ARROW expression                     { $$ = association_element($1, $3); }
    | name ARROW OPEN                           { $$ = association_element($1, nullptr); }
    | simple_expression TO simple_expression    { $$ = range($1, op_to, $3); }
    | simple_expression DOWNTO simple_expression
                                                { $$ = range($1, op_downto, $3); }
    | type_mark RANGE range                     { $$ = discrete_range($1, $3); }
    ;

choices
    : choice                                    { $$ = build_cnods(new SLList<castNode *>, $1); }
    | choices VERTICAL_BAR choice               { $$ = build_cnods($1, $3); }
    ;

choice
    : simple_expression TO simple_expression    { $$ = range($1, op_to, $3); }
    | simple_expression DOWNTO simple_expression
                                                { $$ = range($1, op_downto, $3); }
    | type_mark RANGE range                     { $$ = discrete_range($1, $3); }
    | simple_expression                         { $$ = $1; }
    | OTHERS                                    { $$ = nullptr; }
    ;

discrete_ranges
    : discrete_range                            { $$ = build_cnods(new SLList<castNode *>, $1); }
    | discrete_ranges COMMA discrete_range      { $$ = build_cnods($1, $3); }
    ;

discrete_range
    : name
    | type_mark RANGE range                     { $$ = discrete_range($1, $3); }
    | simple_expression TO simple_expression    { $$ = range($1, op_to, $3); }
    | simple_expression DOWNTO simple_expression
                                                { $$ = range($1, op_downto, $3); }
    ;

range
    : simple_expression TO simple_expression    { $$ = range($1, op_to, $3); }
    | simple_expression DOWNTO simple_expression
                                                { $$ = range($1, op_downto, $3); }
    | name                                      { $$ = range($1, op_invalid, nullptr); }
    ;

discrete_unconstraint_ranges
    : type_mark RANGE BOX
            { $$ = discrete_unconstraint_ranges(new SLList<Basic *>, $1); }
    | discrete_unconstraint_ranges COMMA type_mark RANGE BOX
            { $$ = discrete_unconstraint_ranges($1, $3); }
    ;

/* Map aspects and association lists. */

generic_map_aspect
    : GENERIC MAP LEFT_PAREN association_list RIGHT_PAREN
                                                { generic_map_aspect($4); }
    ;

port_map_aspect
    : PORT MAP LEFT_PAREN association_list RIGHT_PAREN
                                                { port_map_aspect($4); }
    ;

association_list
    : association_element                       { $$ = build_cnods(new SLList<castNode *>, $1); }
    | association_list COMMA association_element
                                                { $$ = build_cnods($1, $3); }
    ;

association_element
    : OPEN                                      { $$ = association_element(nullptr, nullptr); }
    | expression                                { $$ = association_element(nullptr, $1); }
    | name ARROW OPEN                           { $$ = association_element($1, nullptr); }
    | name ARROW expression                     { $$ = association_element($1, $3); }
    ;

/* Designators, enumeration literals and interface lists. */

designator
    : IDENTIFIER
    | STRING_LITERAL
    ;

enumeration_literal_list
    : enumeration_literal                       { $$ = build_strings(new SLList<char *>, $1); }
    | enumeration_literal_list COMMA enumeration_literal
                                                { $$ = build_strings($1, $3); }
    ;

enumeration_literal
    : IDENTIFIER
    | CHARACTER_LITERAL
    ;

formal_parameters
    : interface_declaration error               { anchLines.cut(interfaceAnchors); $$ = $1; }
    | interface_declaration                     { $$ = formal_parameters(new SLList<Basic *>, $1); }
    | formal_parameters SEMICOLON interface_declaration
                                                { $$ = formal_parameters($1, $3); }
    ;

generic_clause
    : GENERIC LEFT_PAREN generic_list RIGHT_PAREN SEMICOLON
    ;

generic_list
    : interface_constant_declaration
    | generic_list SEMICOLON interface_constant_declaration
    ;

/* Every interface declaration starts here: remember where its anchors begin. */
object_class
    : %empty            { interfaceAnchors = anchLines.depth(); $$ = obj_invalid; }
    | SIGNAL            { interfaceAnchors = anchLines.depth(); $$ = obj_signal; }
    | CONSTANT          { interfaceAnchors = anchLines.depth(); $$ = obj_constant; }
    | VARIABLE          { interfaceAnchors = anchLines.depth(); $$ = obj_variable; }
    ;

option
    : %empty                        { $$ = synthesisFlag ? opt_transport : opt_inertial; }
    | INERTIAL                      { $$ = opt_inertial; }
    | TRANSPORT                     { $$ = opt_transport; }
    | GUARDED                       { $$ = opt_guarded_inertial; }
    | GUARDED INERTIAL              { $$ = opt_guarded_inertial; }
    | GUARDED TRANSPORT             { $$ = opt_guarded_transport; }
    ;

port_clause
    : PORT LEFT_PAREN port_list RIGHT_PAREN SEMICOLON
    ;

port_list
    : interface_signal_declaration
    | port_list SEMICOLON interface_signal_declaration
    ;

sensitivities
    : name                                      { $$ = build_cnods(new SLList<castNode *>, $1); }
    | sensitivities COMMA name                  { $$ = build_cnods($1, $3); }
    ;

signal_kind
    : BUS                                       { $$ = sig_bus; }
    | REGISTER                                  { $$ = sig_register; }
    ;

/* Signatures and groups (VHDL-93). A signature list holds the return type
   mark, or null, in front of the parameter type marks; the empty signature
   holds a null alone. */

type_marks
    : type_mark
            { VHDL93_ONLY; $$ = build_cnods(new SLList<castNode *>, $1); }
    | type_marks COMMA type_mark
            { VHDL93_ONLY; $$ = build_cnods($1, $3); }
    ;

signature
    : LS_BRACKET RS_BRACKET
            { VHDL93_ONLY; $$ = build_cnods(new SLList<castNode *>, nullptr); }
    | LS_BRACKET type_marks RS_BRACKET
            { VHDL93_ONLY; $2->prepend(nullptr); $$ = $2; }
    | LS_BRACKET RETURN type_mark RS_BRACKET
            { VHDL93_ONLY; $$ = build_cnods(new SLList<castNode *>, $3); }
    | LS_BRACKET type_marks RETURN type_mark RS_BRACKET
            { VHDL93_ONLY; $2->prepend($4); $$ = $2; }
    ;

group_template_declaration
    : GROUP error SEMICOLON                     { dropAnchors(); }
    | GROUP IDENTIFIER IS LEFT_PAREN entity_class_entry_list RIGHT_PAREN SEMICOLON
            { VHDL93_ONLY; group_template_declaration($2, $5); }
    ;

/* Each entry adds the class word and "<>" or "". */
entity_class_entry_list
    : entity_class
            { $$ = build_strings(build_strings(new SLList<char *>, $1), fixedText("")); }
    | entity_class BOX
            { $$ = build_strings(build_strings(new SLList<char *>, $1), fixedText("<>")); }
    | entity_class_entry_list COMMA entity_class
            { $$ = build_strings(build_strings($1, $3), fixedText("")); }
    | entity_class_entry_list COMMA entity_class BOX
            { $$ = build_strings(build_strings($1, $3), fixedText("<>")); }
    ;

group_declaration
    : GROUP IDENTIFIER COLON expanded_name LEFT_PAREN group_constituent_list RIGHT_PAREN SEMICOLON
            { VHDL93_ONLY; group_declaration($2, $4, $6); }
    ;

group_constituent_list
    : expanded_name                             { $$ = build_cnods(new SLList<castNode *>, $1); }
    | CHARACTER_LITERAL
            { $$ = build_cnods(new SLList<castNode *>, primary($1, nullptr)); }
    | group_constituent_list COMMA expanded_name
                                                { $$ = build_cnods($1, $3); }
    | group_constituent_list COMMA CHARACTER_LITERAL
                                                { $$ = build_cnods($1, primary($3, nullptr)); }
    ;

/* The closing forms of VHDL-93 and its interface file declarations. They
   stand here, after every other rule, so that the rules above keep their
   numbers. Each form is gated by `vhdl93', an empty rule reduced with the
   form's first VHDL-93 token as look-ahead: at level 0 the syntax error is
   raised there, before that token, with the stack the automaton had when it
   found no action for the token, so the message and the recovery stay those
   of the grammar without the form. */

vhdl93
    : %empty                                    { VHDL93_ONLY; }
    ;

entity_declaration_suffix
    : END vhdl93 ENTITY SEMICOLON               { entity_declaration_suffix(nullptr); }
    | END vhdl93 ENTITY IDENTIFIER SEMICOLON    { entity_declaration_suffix($4); }
    | BEGINN entity_statement_part END vhdl93 ENTITY SEMICOLON
                                                { entity_declaration_suffix(nullptr); }
    | BEGINN entity_statement_part END vhdl93 ENTITY IDENTIFIER SEMICOLON
                                                { entity_declaration_suffix($6); }
    ;

architecture_body_suffix
    : BEGINN concurrent_statement_all END vhdl93 ARCHITECTURE SEMICOLON
                                                { architecture_body_suffix(nullptr); }
    | BEGINN concurrent_statement_all END vhdl93 ARCHITECTURE IDENTIFIER SEMICOLON
                                                { architecture_body_suffix($6); }
    ;

package_declaration_suffix
    : END vhdl93 PACKAGE SEMICOLON              { package_declaration_suffix(nullptr); }
    | END vhdl93 PACKAGE IDENTIFIER SEMICOLON   { package_declaration_suffix($4); }
    ;

package_body_suffix
    : END vhdl93 PACKAGE BODY SEMICOLON         { package_body_suffix(nullptr); }
    | END vhdl93 PACKAGE BODY IDENTIFIER SEMICOLON
                                                { package_body_suffix($5); }
    ;

configuration_declaration_suffix
    : configuration_declarative_part block_configuration END vhdl93 CONFIGURATION SEMICOLON
            { configuration_declaration_suffix(nullptr); }
    | configuration_declarative_part block_configuration END vhdl93 CONFIGURATION IDENTIFIER SEMICOLON
            { configuration_declaration_suffix($6); }
    ;

subprogram_body_suffix
    : BEGINN sequential_statement_all END vhdl93 FUNCTION SEMICOLON
                                                { subprogram_body_end(sub_function, nullptr); }
    | BEGINN sequential_statement_all END vhdl93 FUNCTION designator SEMICOLON
                                                { subprogram_body_end(sub_function, $6); }
    | BEGINN sequential_statement_all END vhdl93 PROCEDURE SEMICOLON
                                                { subprogram_body_end(sub_procedure, nullptr); }
    | BEGINN sequential_statement_all END vhdl93 PROCEDURE designator SEMICOLON
                                                { subprogram_body_end(sub_procedure, $6); }
    ;

/* `component c is': the IS comes after the component's region was opened,
   like the rest of the suffix. The name after END COMPONENT is checked
   before the region closes. */
component_declaration_suffix
    : vhdl93 IS END COMPONENT SEMICOLON
    | vhdl93 IS generic_clause END COMPONENT SEMICOLON
    | vhdl93 IS port_clause END COMPONENT SEMICOLON
    | vhdl93 IS generic_clause port_clause END COMPONENT SEMICOLON
    | END COMPONENT vhdl93 IDENTIFIER SEMICOLON { component_declaration_end($4); }
    | generic_clause END COMPONENT vhdl93 IDENTIFIER SEMICOLON
                                                { component_declaration_end($5); }
    | port_clause END COMPONENT vhdl93 IDENTIFIER SEMICOLON
                                                { component_declaration_end($5); }
    | generic_clause port_clause END COMPONENT vhdl93 IDENTIFIER SEMICOLON
                                                { component_declaration_end($6); }
    | vhdl93 IS END COMPONENT IDENTIFIER SEMICOLON
                                                { component_declaration_end($5); }
    | vhdl93 IS generic_clause END COMPONENT IDENTIFIER SEMICOLON
                                                { component_declaration_end($6); }
    | vhdl93 IS port_clause END COMPONENT IDENTIFIER SEMICOLON
                                                { component_declaration_end($6); }
    | vhdl93 IS generic_clause port_clause END COMPONENT IDENTIFIER SEMICOLON
                                                { component_declaration_end($7); }
    ;

type_declaration
    : TYPE IDENTIFIER IS RANGE range UNITS unit_declarations END UNITS vhdl93 IDENTIFIER SEMICOLON
            { type_definition_end(type_physical, $2, $11);
              physical_type_definition($2, $5, $7); }
    | TYPE IDENTIFIER IS RECORD field_declarations END RECORD vhdl93 IDENTIFIER SEMICOLON
            { type_definition_end(type_record, $2, $9);
              record_type_definition($2, $5); }
    ;

/* `file f : t' in a parameter list, only without another object class: a
   file parameter has no mode. */
interface_declaration
    : object_class interface_file_class FFILE identifiers COLON subtype_indication
            { $$ = interface_declaration(obj_file, $4, mode_invalid, $6, sig_null, nullptr); }
    ;

interface_file_class
    : %empty            { VHDL93_ONLY; if ($<objtype>0 != obj_invalid) RAISE_SYNTAX_ERROR; }
    ;

/* `b : block is' and `b : block (guard) is': IS opens the block header,
   after the block was opened as without it, so that a block keeps the line
   it had and the syntax error before `is' at level 0 leaves the automaton as
   it did. */
block_header
    : vhdl93 IS
    | vhdl93 IS GENERIC error SEMICOLON         { dropAnchors(); }
    | vhdl93 IS PORT error SEMICOLON            { dropAnchors(); }
    | vhdl93 IS generic_clause
    | vhdl93 IS generic_clause generic_map_aspect SEMICOLON
    | vhdl93 IS port_clause
    | vhdl93 IS port_clause port_map_aspect SEMICOLON
    | vhdl93 IS generic_clause port_clause
    | vhdl93 IS generic_clause generic_map_aspect SEMICOLON port_clause
    | vhdl93 IS generic_clause port_clause port_map_aspect SEMICOLON
    | vhdl93 IS generic_clause generic_map_aspect SEMICOLON port_clause port_map_aspect SEMICOLON
    ;

/* A condition on the last conditional waveform: when no condition holds,
   the signal assignment assigns nothing. */
conditional_waveforms
    : waveforms WHEN condition vhdl93
            { $$ = conditional_waveforms($1, $3, new SLList<Basic *>); }
    ;

/* Before a group declaration in a configuration's declarative part, which a
   program's variant of the actions may leave out: GROUP is then a syntax
   error there, found before the group is read. */
configuration_group
    : %empty            { if (!group_allowed_in_configuration()) RAISE_SYNTAX_ERROR; }
    ;

%%

/* The look-ahead that yyerror discards gives up its text; once shifted a
   token's text is on the value stack and yychar is empty. */
void yyerror(const char *message) {
    std::fprintf(stderr, "%s(%d): syntatic error: %s before `%s'.\n", errCtl.label, errCtl.line,
                 message, lexTokenText() ? lexTokenText() : "");
    ++errCtl.count;
    if (yychar >= IDENTIFIER && yychar <= STRING_LITERAL) {
        delete[] yylval.text;
        yylval.text = nullptr;
    }
    yychar = YYEMPTY;
}

/* Parses one file. Every construct of an accepted file pops the anchors it
   pushed, or a recovery point cuts them; an abandoned parse, or one left by
   an exception, leaves the anchor stack as it was before the file. */
#undef yyparse
int yyparse() {
    struct Restore {
        int depth;
        bool armed;
        ~Restore() {
            if (armed)
                anchLines.cut(depth);
        }
    } restore{anchLines.depth(), true};
    itemAnchors = restore.depth;
    const int result = parseDesignFile();
    restore.armed = result != 0;
    return result;
}

/* The stacks grow by copying their bytes. */
static_assert(std::is_trivially_copyable<YYSTYPE>::value, "parser values must be plain words");
