// Type questions over the intermediate form: the type and base type of an
// expression, the declarations of package STANDARD, attribute result and
// parameter types, designators, index ranges and bound nodes, homographs and
// the lookup of specifications. Every walk that follows links is bounded, so
// a damaged unit whose links form a cycle answers null instead of looping.
#include "eval/glossary.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "eval/check_memo.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "ir/wendrel.h"

namespace {

// Bounds every recursion of this module, mutual ones included: the nesting
// depth of guarded calls and the number of guarded calls within one
// outermost call. Real IF chains stay far below both.
constexpr int kMaxDepth = 256;
constexpr long kMaxSteps = 200000;

class LinkGuard {
public:
    LinkGuard() : ok(enter()) {}
    ~LinkGuard() { --depth; }
    LinkGuard(const LinkGuard &) = delete;
    LinkGuard &operator=(const LinkGuard &) = delete;
    explicit operator bool() const { return ok; }

    // One more nested guarded call; false when it is one too many.
    static bool enter() {
        if (depth == 0)
            steps = 0;
        ++depth;
        ++steps;
        const bool within = depth <= kMaxDepth && steps <= kMaxSteps;
        if (!within)
            CheckMemo::noteCut();
        return within;
    }
    static void leave(int calls) { depth -= calls; }

private:
    static int depth;
    static long steps;
    bool ok;
};

int LinkGuard::depth = 0;
long LinkGuard::steps = 0;

// The guarded calls of a walk that follows links in a loop: each step taken
// counts as one more nested LinkGuard, and all are left when the walk ends.
class LinkSteps {
public:
    LinkSteps() = default;
    ~LinkSteps() { LinkGuard::leave(taken); }
    LinkSteps(const LinkSteps &) = delete;
    LinkSteps &operator=(const LinkSteps &) = delete;
    // False when the guard refuses the step.
    bool take() {
        ++taken;
        return LinkGuard::enter();
    }

private:
    int taken = 0;
};

// A loop bound for chains walked iteratively (subtype and access chains).
constexpr int kMaxChain = 256;

void illegal(const char *where) { errCtl.error(st_silent, where, "illegal appearance."); }
void Illegal(const char *where) { errCtl.error(st_silent, where, "Illegal appearance."); }

// The link of a typed node, null for a node that has none.
Basic *typeOf(const Basic *node) { return node && node->hasType() ? node->get_type() : nullptr; }

bool isAccess(const Basic *t) { return t && t->isRight(type_access); }

// The designated type behind an access type, repeatedly; t itself otherwise.
Basic *throughAccess(Basic *t) {
    for (int i = 0; isAccess(t); ++i) {
        if (i >= kMaxChain)
            return nullptr;
        t = t->get_type();
    }
    return t;
}

bool isArrayBased(Basic *node) {
    Basic *base = getBaseType(getExprType(node));
    return base && base->isRight(type_array);
}

// N of a range or index attribute: 1 without a parameter, else the
// parameter's first static value truncated toward zero; false when the
// parameter is not static, or is not finite or outside the range of int,
// which no conversion could honour.
bool dimensionOf(Basic *attr, int &n) {
    n = 1;
    Basic *parameter = attr->get_expression();
    if (!parameter)
        return true;
    Basic *value = getExprValue(parameter);
    if (!value)
        return false;
    const SLList<double> values = value->gen_values();
    if (values.empty())
        return false;
    const double v = std::trunc(values.front());
    if (!(v >= INT_MIN && v <= INT_MAX))
        return false;
    n = static_cast<int>(v);
    return true;
}

// The n-th element of a list counted from 1, null when there is none.
Basic *nth(const SLList<Basic *> &list, int n) {
    int i = 1;
    for (Basic *item : list)
        if (i++ == n)
            return item;
    return nullptr;
}

// The type of an index range: the type mark of a range node, the bounds'
// type of any other constraint.
Basic *indexType(Basic *index) {
    if (!index)
        return nullptr;
    if (index->isRight(op_range))
        return index->get_type();
    return getExprType(index);
}

Basic *typeOfIndexRange(Basic *attr) {
    Basic *t = throughAccess(getExprType(attr->get_prefix()));
    if (!t)
        return nullptr;
    Basic *base = getBaseType(t);
    if (!base || !base->isRight(type_array))
        return nullptr;
    int n = 1;
    if (!dimensionOf(attr, n))
        return nullptr;
    return indexType(getExprIndex(t, n));
}

Basic *exprTypeOfRange(Basic *range) {
    Basic *integer = getStandardType("integer");
    Basic *left = getExprType(range->get_left());
    if (left != integer)
        return left;
    Basic *right = getExprType(range->get_right());
    if (right != integer)
        return right;
    return integer;
}

Basic *exprTypeOfOperator(Basic *node) {
    switch (node->get_operator_kind()) {
    case op_aggregate:
    case op_qualified:
    case op_type_conv:
    case op_allocator:
    case op_range:
        return getExprType(node->get_type());
    case op_func_call: {
        Basic *f = node->get_function();
        return f ? getExprType(f->get_type()) : nullptr;
    }
    case op_physical:
        return getExprType(node->get_base_unit());
    case op_selected: {
        if (Basic *suffix = node->get_suffix())
            return getExprType(typeOf(suffix));
        Basic *t = getExprType(node->get_prefix());
        return isAccess(t) ? t->get_type() : t;
    }
    case op_indexed: {
        Basic *t = getExprType(node->get_prefix());
        if (isAccess(t))
            t = t->get_type();
        Basic *base = getBaseType(t);
        return typeOf(base);
    }
    case op_slice: {
        Basic *t = getExprType(node->get_prefix());
        return isAccess(t) ? t->get_type() : t;
    }
    case op_attribute: {
        if (node->get_attr_kind() != attr_user)
            return getResultType(node);
        Basic *decl = node->get_attribute();
        return decl ? getExprType(decl->get_type()) : nullptr;
    }
    case op_to:
    case op_downto:
        return exprTypeOfRange(node);
    default:
        break;
    }
    if (node->isArithmeticalOperator()) {
        Basic *f = node->get_function();
        return f ? getExprType(f->get_type()) : nullptr;
    }
    return nullptr;
}

Basic *exprTypeOfType(Basic *node) {
    switch (node->get_type_kind()) {
    case type_element:
    case type_unit:
        return node->get_scope();
    case type_field:
        return node->get_type();
    default:
        return node;
    }
}

// The constraint list a node declares itself; objects of a class without one
// (files) have none.
SLList<Basic *> ownRanges(Basic *node) {
    if (node->isRight(obj_file))
        return {};
    return node->gen_ranges();
}

// The declarations of STANDARD asked for by name are few (BOOLEAN, INTEGER,
// TIME, ...): at most this many are kept.
constexpr std::size_t kKnownStandardNames = 32;

// The standard package's search state, kept for the run.
struct StandardPackage {
    bool opened = false;
    Lib *lib = nullptr;
    Basic *top = nullptr;

    Basic *find() {
        if (!opened) {
            opened = true;
            static gLib handle;
            lib = handle.open("STD");
        }
        if (!top && lib) {
            if (Design *unit = lib->search("standard", "")) {
                if (Design *loaded = unit->load(0))
                    top = loaded->get_top();
            }
        }
        return top;
    }
};

StandardPackage &standardPackage() {
    static StandardPackage package;
    return package;
}

// The type mark behind an anonymous subtype made from a constrained subtype
// indication; every other type stands for itself.
Basic *behindDummy(Basic *type) {
    if (!type || !type->hasName())
        return type;
    const char *name = type->get_name();
    if (!name || std::strncmp(name, "DummyType", 9) != 0)
        return type;
    return type->hasType() ? type->get_type() : type;
}

// The name of a node, or null when it has none.
const char *nameOf(const Basic *node) { return node && node->hasName() ? node->get_name() : nullptr; }

bool sameName(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

// Keeps the items whose linked declaration (by `link`) has the name `name`.
template <typename Link>
SLList<Basic *> keepNamed(const SLList<Basic *> &items, const char *name, Link link) {
    SLList<Basic *> kept;
    for (Basic *item : items) {
        Basic *linked = link(item);
        if (linked && sameName(nameOf(linked), name))
            kept.append(item);
    }
    return kept;
}

// True when the entity list names p; an alias in the list stands for its
// aliased object.
bool namesEntity(Basic *spec, Basic *p) {
    for (Basic *entity : spec->gen_attr_objects()) {
        Basic *named = entity->isRight(obj_alias) ? entity->get_aliased_object() : entity;
        if (named == p)
            return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Expression and base types.

// The walks below follow type links in a loop; each step counts against the
// guard as one nested call would, so a cut comes where recursion would meet it.

namespace {
// The next link of a type walk: a node's type, or for an alias declared
// without a subtype indication (VHDL-93: the level of the unit at hand is
// not 0) the name it aliases, whose subtype it takes.
Basic *typeOrAliasedName(Basic *node) {
    Basic *type = node->get_type();
    if (!type && errCtl.spec >= 1 && node->isRight(obj_alias))
        return node->get_aliased_object();
    return type;
}
}  // namespace

Basic *getExprType(Basic *node) {
    LinkSteps steps;
    while (node) {
        // A type, an expression or a constraint: the object kind settles all
        // but operators, which the class questions answer, the most common
        // answer (an expression) first.
        const object_type kind = node->objectKind();
        constexpr unsigned long expressions = 1ul << obj_constant | 1ul << obj_file | 1ul << obj_signal |
                                              1ul << obj_variable | 1ul << obj_alias | 1ul << obj_literal;
        const bool asked = kind == obj_type ||
                           (kind == obj_operator ? node->isExpression() || node->isType() || node->isConstraint()
                                                 : static_cast<unsigned>(kind) < 32 && (expressions >> kind & 1));
        if (!asked)
            break;
        if (!steps.take())
            return nullptr;
        if (kind == obj_type)
            return exprTypeOfType(node);
        if (kind == obj_operator)
            return exprTypeOfOperator(node);
        if (!node->hasType())
            return nullptr;
        node = typeOrAliasedName(node);
    }
    illegal("getExprType()");
    return nullptr;
}

Basic *getBaseType(Basic *node) {
    LinkSteps steps;
    while (node) {
        const bool type = node->isRight(obj_type);
        if (!type && !node->hasType())
            break;
        if (!steps.take())
            return nullptr;
        if (type && node->get_type_kind() != type_subtype)
            return node;
        node = node->get_type();
    }
    illegal("getBaseType()");
    return nullptr;
}

Basic *getExprBaseType(Basic *node) {
    Basic *type = getExprType(node);
    return type ? getBaseType(type) : nullptr;
}

Basic *getStandardType(const char *name) {
    Basic *top = standardPackage().find();
    if (!top)
        return nullptr;
    // The package found stays for the run, so each name is searched once;
    // a name not found is searched (and reported) every time.
    struct Known {
        std::string text;
        Basic *declaration;
    };
    static std::vector<Known> known;
    static Basic *knownTop = nullptr;
    if (knownTop != top) {
        known.clear();
        knownTop = top;
    }
    if (name)
        for (const Known &entry : known)
            if (entry.text[0] == name[0] && std::strcmp(entry.text.c_str(), name) == 0)
                return entry.declaration;
    const SLList<Basic *> found = top->search(name, 0);
    if (found.empty()) {
        errCtl.error(st_silent, "getStandardType()", "`%s' is not declared in standard package.",
                     name ? name : "");
        return nullptr;
    }
    if (name && known.size() < kKnownStandardNames)
        known.push_back(Known{name, found.front()});
    return found.front();
}

Basic *getResultType(Basic *attr) {
    if (!attr || !attr->isRight(op_attribute)) {
        illegal("getResultType()");
        return nullptr;
    }
    LinkGuard guard;
    if (!guard)
        return nullptr;
    switch (attr->get_attr_kind()) {
    case attr_left:
    case attr_right:
    case attr_high:
    case attr_low:
        return getExprType(attr->get_prefix());
    case attr_ascending:
    case attr_ascending_:
    case attr_stable:
    case attr_quiet:
    case attr_event:
    case attr_active:
    case attr_driving:
    case attr_behavior:
    case attr_structure:
        return getStandardType("boolean");
    case attr_image:
    case attr_simple_name:
    case attr_instance_name:
    case attr_path_name:
        return getStandardType("string");
    case attr_pos:
    case attr_length:
        return getStandardType("integer");
    case attr_transaction:
        return getStandardType("bit");
    case attr_last_event:
    case attr_last_active:
        return getStandardType("time");
    case attr_left_:
    case attr_right_:
    case attr_high_:
    case attr_low_:
    case attr_range:
    case attr_reverse_range:
        return typeOfIndexRange(attr);
    case attr_base:
    case attr_value:
    case attr_val:
    case attr_succ:
    case attr_pred:
    case attr_leftof:
    case attr_rightof:
    case attr_delayed:
    case attr_last_value:
    case attr_driving_value:
        return getBaseType(getExprType(attr->get_prefix()));
    default:
        return nullptr;
    }
}

Basic *getParameterType(Basic *attr) {
    if (!attr || !attr->isRight(op_attribute)) {
        illegal("getParameterType()");
        return nullptr;
    }
    switch (attr->get_attr_kind()) {
    case attr_image:
    case attr_pos:
    case attr_succ:
    case attr_pred:
    case attr_leftof:
    case attr_rightof:
        return getExprType(attr->get_prefix());
    case attr_value:
        return getStandardType("string");
    case attr_val:
    case attr_left_:
    case attr_right_:
    case attr_high_:
    case attr_low_:
    case attr_ascending_:
    case attr_range:
    case attr_reverse_range:
    case attr_length:
        return getStandardType("integer");
    case attr_delayed:
    case attr_stable:
    case attr_quiet:
        return getStandardType("time");
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Designators, index ranges and bound nodes.

Basic *getFormalDesignator(Basic *part) {
    if (!part)
        return nullptr;
    if (part->isRight(op_func_call)) {
        const SLList<Basic *> maps = part->gen_parameter_maps();
        if (maps.length() == 1 && maps.front() && maps.front()->isRight(op_arrow))
            return maps.front()->get_actual();
        return part;
    }
    if (part->isRight(op_type_conv))
        return part->get_expression();
    return part;
}

Basic *getActualDesignator(Basic *part) { return getFormalDesignator(part); }

Basic *getRangeBound(Basic *constraint, bound_t bound) {
    if (!constraint || !constraint->isConstraint()) {
        illegal("getRangeBound()");
        return nullptr;
    }
    LinkGuard guard;
    if (!guard)
        return nullptr;
    const bool wantsLeft = bound == bound_left || bound == bound_low;
    switch (constraint->get_operator_kind()) {
    case op_to:
        return wantsLeft ? constraint->get_left() : constraint->get_right();
    case op_downto:
        return bound == bound_left || bound == bound_high ? constraint->get_left()
                                                           : constraint->get_right();
    case op_range: {
        if (Basic *range = constraint->get_range())
            return getRangeBound(range, bound);
        Basic *t = constraint->get_type();
        for (int i = 0; t && t->isRight(type_subtype) && t->gen_ranges().empty(); ++i) {
            if (i >= kMaxChain)
                return nullptr;
            t = t->get_type();
        }
        if (!t || !t->isRight(obj_type))
            return nullptr;
        if (t->isRight(type_subtype))
            return getRangeBound(t->gen_ranges().front(), bound);
        if (t->isRight(type_enum)) {
            const SLList<Basic *> literals = t->gen_elements();
            if (literals.empty())
                return nullptr;
            return wantsLeft ? literals.front() : literals.rear();
        }
        const type_kind k = t->get_type_kind();
        if (k != type_integer && k != type_float && k != type_physical)
            return nullptr;
        Basic *range = t->get_range();
        return range ? getRangeBound(range, bound) : nullptr;
    }
    default:
        break;
    }
    // 'RANGE or 'REVERSE_RANGE of an array prefix.
    int n = 1;
    if (!dimensionOf(constraint, n))
        return nullptr;
    Basic *index = getExprIndex(constraint->get_prefix(), n < 1 ? 1 : n);
    if (!index)
        return nullptr;
    if (constraint->get_attr_kind() == attr_reverse_range) {
        if (bound == bound_left)
            bound = bound_right;
        else if (bound == bound_right)
            bound = bound_left;
    }
    return getRangeBound(index, bound);
}

Basic *getExprIndex(Basic *node, int n) {
    if (!node)
        return nullptr;
    LinkGuard guard;
    if (!guard)
        return nullptr;
    if (n < 1)
        n = 1;
    if (!isArrayBased(node))
        return nullptr;
    SLList<Basic *> list;
    if (node->isObject() || node->isRight(obj_alias)) {
        list = ownRanges(node);
        if (list.length() < n)
            return getExprIndex(typeOrAliasedName(node), n);
    } else if (node->isRight(type_subtype)) {
        list = node->gen_ranges();
        if (list.length() < n)
            return getExprIndex(node->get_type(), n);
    } else if (node->isRight(type_array)) {
        list = node->gen_indexs();
        if (list.length() < n)
            return getExprIndex(node->get_type(), n - list.length());
    } else if (node->isRight(op_slice)) {
        return n == 1 ? node->get_range() : nullptr;
    } else {
        return getExprIndex(getExprType(node), n);
    }
    return nth(list, n);
}

Basic *getExprLength(Basic *node) {
    if (!node || !isArrayBased(node))
        return nullptr;
    if (node->isExpression() && getExprValue(node))
        return node;
    Basic *index = getExprIndex(node, 1);
    if (index && index->isRight(op_range) && index->get_range())
        return index;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Homographs and specification lookup.

int isSameSubprogram(Basic *a, Basic *b) {
    if (!a || !b) {
        illegal("isSameSubprogram()");
        return 1;
    }
    if (!a->isRight(obj_subprogram) || !b->isRight(obj_subprogram))
        return 0;
    if ((a->isFunction() && !b->isFunction()) || (a->isProcedure() && !b->isProcedure()))
        return 0;
    const char *nameA = a->get_name();
    const char *nameB = b->get_name();
    if (!iequal(nameA ? nameA : "", nameB ? nameB : ""))
        return 0;
    if (a->isFunction() && a->get_type() != b->get_type())
        return 0;
    const SLList<Basic *> paramsA = a->gen_parameters();
    const SLList<Basic *> paramsB = b->gen_parameters();
    if (paramsA.length() != paramsB.length())
        return 0;
    SLList<Basic *>::Pix pa = paramsA.first();
    SLList<Basic *>::Pix pb = paramsB.first();
    for (; pa && pb; paramsA.next(pa), paramsB.next(pb))
        if (behindDummy(typeOf(paramsA(pa))) != behindDummy(typeOf(paramsB(pb))))
            return 0;
    return 1;
}

Basic *getAttrSpec(Basic *attrName, Basic *attrDecl) {
    if (!attrName || !attrDecl) {
        Illegal("getAttrSpec()");
        return nullptr;
    }
    Basic *p = attrName->isNameOperator() ? attrName->get_prefix() : nullptr;
    if (!p || !p->hasScope())
        return nullptr;
    SLList<Basic *> candidates = genAttrSpecs(p->get_scope(), attrDecl);
    if (p->hasContext() || p->isRight(obj_subprogram))
        for (Basic *spec : genAttrSpecs(p, attrDecl))
            candidates.append(spec);
    if (p->isRight(obj_alias))
        p = p->get_aliased_object();
    if (!p)
        return nullptr;
    const int line = attrName->get_line_number();
    for (Basic *spec : candidates)
        if (spec->get_line_number() <= line && namesEntity(spec, p))
            return spec;
    return nullptr;
}

SLList<Basic *> genAttrSpecs(Basic *region, Basic *attrDecl) {
    if (!region || !attrDecl) {
        Illegal("genAttrSpecs()");
        return {};
    }
    if (!region->hasAttrSpecs())
        return {};
    return keepNamed(region->gen_attr_specs(), nameOf(attrDecl),
                     [](Basic *spec) { return spec->get_attribute(); });
}

SLList<Basic *> genConfSpecs(Basic *region, Basic *component) {
    if (!region || !component) {
        Illegal("genConfSpecs()");
        return {};
    }
    if (!region->hasConfSpecs())
        return {};
    return keepNamed(region->gen_conf_specs(), nameOf(component),
                     [](Basic *spec) { return spec->get_component(); });
}

SLList<Basic *> genCompConfs(Basic *blockConf, Basic *component) {
    if (!blockConf || !component) {
        Illegal("genCompConfs()");
        return {};
    }
    if (!blockConf->isRight(obj_block_conf))
        return {};
    return keepNamed(blockConf->gen_comp_confs(), nameOf(component),
                     [](Basic *conf) { return conf->get_component(); });
}

SLList<Basic *> genDiscSpecs(Basic *region, Basic *type) {
    if (!region || !type) {
        Illegal("genDiscSpecs()");
        return {};
    }
    SLList<Basic *> kept;
    if (!region->hasDiscSpecs())
        return kept;
    for (Basic *spec : region->gen_disc_specs())
        if (spec->get_type() == type)
            kept.append(spec);
    return kept;
}
