// The actions that tessaly's grammar calls in place of the front end's of the
// same name (without the prefix): each notes what the unit uses, or its stored
// version, and hands the rest to the front end's action.
#ifndef HOX_TESSALY_GRAMMAR_ACTIONS_H
#define HOX_TESSALY_GRAMMAR_ACTIONS_H

#include "ir/intrinsic.h"

class Basic;
class castNode;

Basic *tessaly_use_clause_name(char *first, char *second, char *third);
Basic *tessaly_block_specification(char *name, castNode *index);
void tessaly_entity_aspect(object_type kind, castNode *unit, char *architecture);
Basic *tessaly_entity_declaration(Basic *context, char *name);
Basic *tessaly_package_declaration(Basic *context, char *name);
Basic *tessaly_architecture_body(Basic *context, char *name, char *library, char *entity);

#endif
