// The grammar actions: what the parser calls at its reductions to build the
// intermediate form. Texts are heap strings (new[]) that whoever keeps them
// owns; a list handed to an action belongs to it and is deleted by it, unless
// the action answers that same list. Null stands for an absent part.
#ifndef HOX_ACTION_H
#define HOX_ACTION_H

#include "ir/intrinsic.h"
#include "ir/sllist.h"

class Basic;
class castNode;

// The scanner hands every complete comment to `comment` (lexVHDL.h).
void comment(char *text);

// Region stack: the opening actions push the node they open (as scope too
// when `scope` is non-zero); pop_region closes the innermost region and
// answers the new current one. The argument of pop_region has no effect.
Basic *push_region(Basic *node, int scope);
Basic *pop_region(int);
// Called when a statement or a declarative item is complete: its parse nodes
// are done with, so the pool is emptied unless specifications of an open
// region still hold some or the program keeps them for the whole unit.
void construct_parsed();

// Design units.
void design_file(Basic *context);
// An empty list starts a new design unit; a LIBRARY clause pops one line
// anchor per name.
Basic *context_clause(SLList<char *> *names);
// A null first part is left out; a null second or third part stands for ALL.
Basic *use_clause_name(char *first, char *second, char *third);
Basic *entity_declaration(Basic *context, char *name);
void entity_declaration_suffix(char *endName);
Basic *architecture_body(Basic *context, char *name, char *library, char *entity);
void architecture_body_suffix(char *endName);
Basic *package_declaration(Basic *context, char *name);
void package_declaration_suffix(char *endName);
Basic *package_body(Basic *context, char *name);
void package_body_suffix(char *endName);
Basic *configuration_declaration(Basic *context, char *name, char *library, char *entity);
void configuration_declaration_suffix(char *endName);

// Configurations. A null answer of block_specification,
// component_configuration or configuration_specification makes the grammar
// raise a syntax error.
Basic *block_specification(char *name, castNode *index);
// 0 when the program's variant leaves out group declarations in a
// configuration's declarative part.
int group_allowed_in_configuration();
Basic *component_configuration(SLList<char *> *labels, castNode *component);
void component_configuration_suffix();
// Starts the maps of a component configuration without an entity aspect:
// they associate the formals of the entity its primary binding chose.
void incremental_binding();
Basic *configuration_specification(SLList<char *> *labels, castNode *component);
void configuration_specification_suffix();
void entity_aspect(object_type kind, castNode *name, char *architecture);

// Concurrent statements. The statement actions pop the line anchor of their
// label rule (negative: POSTPONED).
Basic *proc_call_or_comp_inst(char *label, castNode *name, stmt_kind kind, int postponed);
Basic *component_instantiation(object_type kind, char *label, castNode *unit, char *architecture);
Basic *block_statement(char *label, castNode *guard);
void block_statement_suffix(char *endLabel);
Basic *generation_scheme(char *parameter, castNode *range);
Basic *generate_statement(char *label, Basic *scheme);
void generate_statement_suffix(char *endLabel);
Basic *process_statement(char *label, SLList<castNode *> *sensitivity);
void process_statement_suffix(char *endLabel);
Basic *concurrent_assertion_statement(char *label, castNode *condition, castNode *report,
                                      castNode *severity);
Basic *conditional_signal_assignment(char *label, castNode *target, castNode *reject,
                                     assign_option option, SLList<Basic *> *waveforms);
// Puts one conditional waveform in front of `rest` and answers `rest`.
SLList<Basic *> *conditional_waveforms(SLList<Basic *> *waveforms, castNode *condition,
                                       SLList<Basic *> *rest);
Basic *selected_signal_assignment(char *label, castNode *selector, castNode *target,
                                  castNode *reject, assign_option option);
SLList<Basic *> *selected_waveforms(SLList<Basic *> *waveforms, SLList<castNode *> *choices);
// Appends one waveform element typed after curTarget; answers `list`.
SLList<Basic *> *waveforms(SLList<Basic *> *list, castNode *value, castNode *time);
void generic_map_aspect(SLList<castNode *> *associations);
void port_map_aspect(SLList<castNode *> *associations);
// Null formal: positional; null actual: OPEN.
castNode *association_element(castNode *formal, castNode *actual);

// Sequential statements.
Basic *wait_statement(char *label, SLList<castNode *> *sensitivity, castNode *condition,
                      castNode *timeout);
Basic *assertion_statement(char *label, castNode *condition, castNode *report,
                           castNode *severity);
Basic *report_statement(char *label, castNode *report, castNode *severity);
Basic *signal_assignment(char *label, castNode *target, castNode *reject, assign_option option,
                         SLList<Basic *> *waveforms);
Basic *variable_assignment(char *label, castNode *target, castNode *value);
Basic *exit_statement(char *label, char *loopLabel, castNode *condition);
Basic *next_statement(char *label, char *loopLabel, castNode *condition);
Basic *null_statement(char *label);
Basic *return_statement(char *label, castNode *value);
Basic *if_statement(char *label, castNode *condition);
// A null condition opens the ELSE alternative.
Basic *if_statement_elsif(castNode *condition);
void if_statement_suffix(char *endLabel);
Basic *case_statement(char *label, castNode *selector);
Basic *case_statement_alternative(SLList<castNode *> *choices);
void case_statement_suffix(char *endLabel);
Basic *iteration_scheme(char *parameter, castNode *range);
Basic *loop_statement(char *label, Basic *scheme);
void loop_statement_suffix(char *endLabel);

// Object declarations: one line anchor popped per name.
void constant_declaration(SLList<char *> *names, mode_kind mode, SLList<castNode *> *subtype,
                          castNode *value);
void signal_declaration(SLList<char *> *names, mode_kind mode, SLList<castNode *> *subtype,
                        signal_kind kind, castNode *value);
void variable_declaration(SLList<char *> *names, SLList<castNode *> *subtype, castNode *value);
void file_declaration(SLList<char *> *names, SLList<castNode *> *subtype, mode_kind mode,
                      castNode *fileName, castNode *openKind);
// Class obj_invalid: the mode chooses between constant and signal.
SLList<Basic *> *interface_declaration(object_type kind, SLList<char *> *names, mode_kind mode,
                                       SLList<castNode *> *subtype, signal_kind sigKind,
                                       castNode *value);
// Appends `more` to `list`, deletes `more`, answers `list`.
SLList<Basic *> *formal_parameters(SLList<Basic *> *list, SLList<Basic *> *more);
void interface_constant_declaration(SLList<char *> *names, mode_kind mode,
                                    SLList<castNode *> *subtype, castNode *value);
void interface_signal_declaration(SLList<char *> *names, mode_kind mode,
                                  SLList<castNode *> *subtype, signal_kind kind, castNode *value);

// Subprograms, components, aliases, attributes, subtypes; the subprogram
// actions pop the specification's line anchor (negative: IMPURE).
Basic *subprogram_declaration(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                              castNode *returnType);
Basic *subprogram_body(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                       castNode *returnType);
void subprogram_body_suffix(char *endDesignator);
// VHDL-93 `end function [f]' or `end procedure [p]': the keyword must be the
// subprogram's kind; then as subprogram_body_suffix.
void subprogram_body_end(subprog_kind kind, char *endDesignator);
Basic *component_declaration(char *name);
// The name after END COMPONENT (VHDL-93) must repeat the component's.
void component_declaration_end(char *endName);
Basic *alias_declaration(char *designator, SLList<castNode *> *subtype, castNode *name,
                         SLList<castNode *> *signature);
Basic *attribute_declaration(char *name, castNode *typeMark);
Basic *attribute_specification(char *attribute, SLList<castNode *> *entities, char *entityClass,
                               castNode *value);
Basic *disconnection_specification(SLList<castNode *> *signals, castNode *typeMark,
                                   castNode *time);
Basic *subtype_declaration(char *name, SLList<castNode *> *subtype);
// Answers a new list of three entries: resolution function or null, type
// mark, range constraint or null.
SLList<castNode *> *subtype_indication(castNode *resolution, castNode *typeMark,
                                       castNode *constraint);

// Type definitions.
Basic *access_type_definition(char *name, SLList<castNode *> *subtype);
Basic *file_type_definition(char *name, castNode *typeMark);
Basic *enumeration_type_definition(char *name, SLList<char *> *literals);
Basic *integer_float_type_definition(char *name, castNode *range);
Basic *physical_type_definition(char *name, castNode *range, SLList<Basic *> *units);
Basic *constrained_array_definition(char *name, SLList<castNode *> *indexes,
                                    SLList<castNode *> *element);
Basic *unconstrained_array_definition(char *name, SLList<Basic *> *indexes,
                                      SLList<castNode *> *element);
Basic *record_type_definition(char *name, SLList<Basic *> *fields);
// The name after END RECORD or END UNITS (VHDL-93, `kind' type_record or
// type_physical) must repeat the type's; called before the definition.
void type_definition_end(type_kind kind, const char *typeName, char *endName);
Basic *incomplete_type_definition(char *name);
SLList<Basic *> *unit_declarations(SLList<Basic *> *list, char *unit, char *value,
                                   char *baseUnit);
// One line anchor popped per name.
SLList<Basic *> *field_declaration(SLList<Basic *> *list, SLList<char *> *names,
                                   SLList<castNode *> *subtype);
SLList<Basic *> *discrete_unconstraint_ranges(SLList<Basic *> *list, castNode *typeMark);
Basic *group_template_declaration(char *name, SLList<char *> *entries);
Basic *group_declaration(char *name, castNode *templateName, SLList<castNode *> *constituents);

// List builders: append and answer the same list.
SLList<char *> *build_strings(SLList<char *> *list, char *text);
SLList<castNode *> *build_cnods(SLList<castNode *> *list, castNode *item);

// Names and expressions: parse-tree nodes awaiting resolution.
castNode *simple_name(char *text);
castNode *operator_symbol(char *text);
// A null suffix stands for ALL.
castNode *selected_name(castNode *prefix, char *suffix);
castNode *attribute_name(castNode *prefix, SLList<castNode *> *signature, char *designator);
castNode *parenth_name(castNode *prefix, SLList<castNode *> *items);
castNode *name_signature(char *designator, SLList<castNode *> *typeMarks);
// A null literal stands for NULL; a unit name makes a physical literal.
castNode *primary(char *literal, castNode *unit);
castNode *binary_operator(castNode *left, operator_kind kind, castNode *right);
castNode *unary_operator(operator_kind kind, castNode *operand);
castNode *aggregate(SLList<castNode *> *elements);
// A null choice stands for OTHERS; an empty choice list makes a positional element.
SLList<castNode *> *element_associations(SLList<castNode *> *list, SLList<castNode *> *choices,
                                         castNode *value);
castNode *qualified_expression(castNode *typeMark, castNode *operand);
castNode *allocator(castNode *indication, castNode *operand);
castNode *discrete_range(castNode *typeMark, castNode *range);
// Kind op_invalid: `left` is a range attribute name and `right` null.
castNode *range(castNode *left, operator_kind kind, castNode *right);

#endif
