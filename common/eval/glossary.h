// Static evaluation of the intermediate form: static values, expression and
// base types, designators, index ranges and bound nodes, homographs and
// specification lookup, static attribute values, type and class predicates,
// and static-ness. Free functions over `Basic` nodes; none changes a link or
// a kind, and only value lists (the evaluator's cache) are ever written.
//
// Misuse (a null argument or a node of the wrong kind) is reported through
// errCtl with where = "<function>()"; status 7 prints nothing and counts
// nothing. Not static is not misuse: such questions answer null silently.
#ifndef HOX_GLOSSARY_H
#define HOX_GLOSSARY_H

#include "eval/ranges.h"
#include "ir/ostrel.h"
#include "ir/sllist.h"

// Static values (glossary_values.cpp). The answer is the node when it is
// static, its value list filled, else null.
Basic *getExprValue(Basic *node);
// The first number of getExprValue's answer: false when there is no answer or
// its list is empty.
bool getFirstExprValue(Basic *node, double &value);
Basic *getExprLiteralValue(Basic *node);
Basic *getExprTypeValue(Basic *node);
Basic *getAggregateValue(Basic *node);
Basic *getQualifiedValue(Basic *node);
Basic *getTypeConversionValue(Basic *node);
Basic *getPhysicalLiteralValue(Basic *node);
Basic *getIndexedNameValue(Basic *node);
Basic *getSliceNameValue(Basic *node);
Basic *getConstantValue(Basic *node);
Basic *getAliasValue(Basic *node);

// Static attribute values (glossary_values.cpp).
Basic *getAttributeValue(Basic *attr);
Basic *getAttributeBoundValue(Basic *attr, Basic *prefix);
Basic *getAttributeArrayBoundValue(Basic *attr);
Basic *getAttributeLengthValue(Basic *attr);
Basic *getAttributeUserValue(Basic *attr);

// Expression and base types (glossary_types.cpp).
Basic *getExprType(Basic *node);
Basic *getBaseType(Basic *node);
Basic *getExprBaseType(Basic *node);
Basic *getStandardType(const char *name);
Basic *getResultType(Basic *attr);
Basic *getParameterType(Basic *attr);

// Designators, index ranges and bound nodes (glossary_types.cpp).
Basic *getFormalDesignator(Basic *part);
Basic *getActualDesignator(Basic *part);
Basic *getRangeBound(Basic *constraint, bound_t bound);
Basic *getExprIndex(Basic *node, int n);
Basic *getExprLength(Basic *node);

// Homographs and specification lookup (glossary_types.cpp).
int isSameSubprogram(Basic *a, Basic *b);
Basic *getAttrSpec(Basic *attrName, Basic *attrDecl);
SLList<Basic *> genAttrSpecs(Basic *region, Basic *attrDecl);
SLList<Basic *> genConfSpecs(Basic *region, Basic *component);
SLList<Basic *> genCompConfs(Basic *blockConf, Basic *component);
SLList<Basic *> genDiscSpecs(Basic *region, Basic *type);

// Type and class predicates (glossary_predicates.cpp). Misuse answers 1.
int isCharacterType(Basic *type);
int isStringType(Basic *type);
int isDiscreteType(Basic *type);
int isScalarType(Basic *type);
int isNumericType(Basic *type);
int isIncompleteType(Basic *type);
int isUnconstrainedType(Basic *type);
int isDiscreteArray(Basic *node);
int isDiscreteRange(Basic *constraint);
int isDiscreteRange(const SLList<Basic *> &constraints);
int isGuardedSignal(Basic *signal);
int isGuardedSignal(const SLList<Basic *> &signals);
int isGuardedTarget(Basic *target);
int isResolvedSignal(Basic *signal);
int isPassiveStatement(Basic *statement);
int isClassSignal(Basic *name);
int isClassVariable(Basic *name);
int isSignalName(const SLList<Basic *> &names);
int isSimpleName(Basic *name);
int isValueKind(Basic *attr);
int isTypeKind(Basic *attr);
int isRangeKind(Basic *attr);
int isSignalKind(Basic *attr);
int isFunctionKind(Basic *attr);

// Static expressions, names, ranges and types (glossary_predicates.cpp).
// level 0 asks for locally static, any other value for globally static.
int isStaticExpr(Basic *expr, int level);
int isStaticRange(Basic *constraint, int level);
int isStaticType(Basic *type, int level);
int isStaticName(Basic *name, int level);
int isStaticName(const SLList<Basic *> &names, int level);
int isStaticChoice(Basic *choice, int level);
int isStaticChoice(const SLList<Basic *> &choices, int level);

#endif
