// Subprogram declaration matching: pairs the explicit subprogram declarations
// of a region (with those of its entity or package) with the bodies, leaving
// out subprograms named by attribute specifications. Homograph tests run only
// within groups of one designator, so the cost stays near linear.
#include "rules/tolvane.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "eval/glossary.h"

namespace {

// Return codes shared by the matchers below. Only kMatches counts as a pass for
// isDeclarationMatch, so kNoBody and kDuplicate both end as 0 there.
enum : int { kNoBody = 0, kMatches = 1, kDuplicate = 2 };

// ASCII-only upper-casing, so "foo" and "Foo" both group under "FOO". A null name becomes "", so
// every unnamed subprogram falls into one group.
std::string upper(const char *text) {
    std::string s = text ? text : "";
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Nodes with line number 0 or below are never taken as declarations, whatever their kind.
bool isDeclaration(Basic *s) {
    return s && s->isRight(obj_subprogram) && s->get_line_number() > 0 &&
           (s->get_subprog_kind() == sub_procedure || s->get_subprog_kind() == sub_function);
}

bool isBody(Basic *s) {
    return s && s->isRight(obj_subprogram) && s->get_line_number() > 0 &&
           (s->get_subprog_kind() == sub_proc_body || s->get_subprog_kind() == sub_func_body);
}

// The region's subprograms without those its attribute specifications name.
SLList<Basic *> filtered(Basic *region) {
    // A null region and a region without subprograms both give an empty list, which the callers
    // treat as nothing to check.
    if (!region || !region->hasSubprograms())
        return {};
    const SLList<Basic *> subprograms = region->gen_subprograms();
    if (!region->hasAttrSpecs())
        return subprograms;
    return attrSpec(subprograms, region->gen_attr_specs());
}

SLList<Basic *> ownSubprograms(Basic *region) {
    return region && region->hasSubprograms() ? region->gen_subprograms() : SLList<Basic *>();
}

// The tail shared by architecture bodies, package bodies and subprogram bodies.
int commonTail(const SLList<Basic *> &declarations, const SLList<Basic *> &bodies) {
    // Order decides the code. With no subprograms on either side, the result is kMatches.
    // Declarations without any body give kNoBody. Homograph declarations give kDuplicate. Only
    // then is each declaration counted against the bodies.
    if (declarations.empty() && bodies.empty())
        return kMatches;
    if (bodies.empty())
        return kNoBody;
    if (!isSubProgDups(declarations))
        return kDuplicate;
    return MatchingCount(declarations, bodies);
}

// Bodies counted per declaration: exact designator text and homograph.
int countBodies(const SLList<Basic *> &declarations, const SLList<Basic *> &bodies, bool needBody) {
    // Either side being empty gives kMatches even when needBody is set. commonTail has already
    // turned empty bodies into kNoBody.
    if (declarations.empty())
        return kMatches;
    if (bodies.empty())
        return kMatches;
    // Bodies are grouped by exact designator text, which is case-sensitive, unlike the upper-cased
    // groups of isSubProgDups. A declaration "f" therefore never counts a body named "F".
    std::unordered_map<std::string, std::vector<Basic *>> byName;
    for (Basic *body : bodies)
        if (body)
            byName[body->get_name() ? body->get_name() : ""].push_back(body);
    for (Basic *declaration : declarations) {
        if (!declaration)
            continue;
        int count = 0;
        auto found = byName.find(declaration->get_name() ? declaration->get_name() : "");
        if (found != byName.end())
            for (Basic *body : found->second)
                if (isSameSubprogram(declaration, body))
                    ++count;
        // With needBody false (entities), a declaration may have no body. More than one matching
        // body is still a duplicate.
        if (count == 0 && needBody)
            return kNoBody;
        // The first failing declaration in list order decides the code. A later declaration with a
        // different fault is never reached.
        if (count > 1)
            return kDuplicate;
    }
    return kMatches;
}

}  // namespace

// Removes every occurrence of that node from the list by pointer, and works on its own copy of the
// list.
SLList<Basic *> attrSpec(SLList<Basic *> list, Basic *node) {
    if (node)
        list.remove_all(node);
    return list;
}

// Only nodes of kind obj_attr_spec are looked into. Each object they name is dropped from the
// list, and null or other specs are ignored.
SLList<Basic *> attrSpec(SLList<Basic *> subprograms, const SLList<Basic *> &attrSpecs) {
    if (subprograms.empty() || attrSpecs.empty())
        return subprograms;
    for (Basic *spec : attrSpecs)
        if (spec && spec->isRight(obj_attr_spec))
            for (Basic *named : spec->gen_attr_objects())
                subprograms = attrSpec(subprograms, named);
    return subprograms;
}

// Keeps the accumulated entries first. MakeDecList(MakeDecList({}, own), inherited) therefore
// lists own declarations before inherited ones.
SLList<Basic *> MakeDecList(SLList<Basic *> accumulated, const SLList<Basic *> &subprograms) {
    for (Basic *s : subprograms)
        if (isDeclaration(s))
            accumulated.append(s);
    return accumulated;
}

SLList<Basic *> MakeDefList(SLList<Basic *> accumulated, const SLList<Basic *> &subprograms) {
    for (Basic *s : subprograms)
        if (isBody(s))
            accumulated.append(s);
    return accumulated;
}

// Returns 0 as soon as two different positions of one case-insensitive group are the same
// subprogram, and 1 otherwise. The comparison is quadratic only within a group, and each pair is
// tried in both orders.
int isSubProgDups(const SLList<Basic *> &subprograms) {
    // Homographs share their designator ignoring case: compare within groups.
    std::unordered_map<std::string, std::vector<Basic *>> groups;
    for (Basic *s : subprograms)
        if (s)
            groups[upper(s->get_name())].push_back(s);
    for (const auto &group : groups) {
        const std::vector<Basic *> &members = group.second;
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = 0; j < members.size(); ++j)
                if (i != j && isSameSubprogram(members[i], members[j]))
                    return 0;
    }
    return 1;
}

int MatchingCount(const SLList<Basic *> &declarations, const SLList<Basic *> &bodies) {
    return countBodies(declarations, bodies, true);
}

int MatchingCountInEntity(const SLList<Basic *> &declarations, const SLList<Basic *> &bodies) {
    return countBodies(declarations, bodies, false);
}

// For a package, bodies are checked only among themselves and declarations only among themselves.
// No declaration is matched to a body here.
int SubProgAtPackage(Basic *package) {
    const SLList<Basic *> all = filtered(package);
    if (all.empty())
        return kMatches;
    if (!isSubProgDups(MakeDefList({}, all)))
        return kDuplicate;
    if (!isSubProgDups(MakeDecList({}, all)))
        return kDuplicate;
    return kMatches;
}

int subprogMatchingCheckInEntity(const SLList<Basic *> &subprograms) {
    // An empty list gives kNoBody here. subprogInEntity never reaches this case, because it
    // answers kMatches for an empty list first.
    if (subprograms.empty())
        return kNoBody;
    const SLList<Basic *> declarations = MakeDecList({}, subprograms);
    const SLList<Basic *> bodies = MakeDefList({}, subprograms);
    if (declarations.empty() && bodies.empty())
        return kMatches;
    if (!isSubProgDups(declarations))
        return kNoBody;
    return MatchingCountInEntity(declarations, bodies);
}

int subprogInEntity(Basic *entity) {
    if (!entity)
        return kNoBody;
    const SLList<Basic *> all = filtered(entity);
    return all.empty() ? kMatches : subprogMatchingCheckInEntity(all);
}

// A null node gives kNoBody, while a node of another kind or an architecture without an entity
// gives kMatches.
int subprogInArchBody(Basic *archBody) {
    if (!archBody)
        return kNoBody;
    if (!archBody->isRight(obj_arch_body))
        return kMatches;
    Basic *entity = archBody->get_entity();
    if (!entity)
        return kMatches;
    const SLList<Basic *> own = filtered(archBody);
    const SLList<Basic *> inherited = filtered(entity);
    if (own.empty() && inherited.empty())
        return kMatches;
    // Declarations come from the architecture and then its entity, and bodies from the entity and
    // then the architecture. Both sides are filtered by their own attribute specifications.
    return commonTail(MakeDecList(MakeDecList({}, own), inherited),
                      MakeDefList(MakeDefList({}, inherited), own));
}

int subprogInPackage(Basic *packBody) {
    if (!packBody)
        return kNoBody;
    if (!packBody->isRight(obj_pack_body))
        return kMatches;
    Basic *package = packBody->get_package();
    if (!package)
        return kMatches;
    // The package body's own subprograms are not filtered by its attribute specifications, while
    // the package's are.
    const SLList<Basic *> own = ownSubprograms(packBody);
    const SLList<Basic *> declared = filtered(package);
    if (own.empty() && declared.empty())
        return kMatches;
    return commonTail(MakeDecList(MakeDecList({}, own), declared),
                      MakeDefList(MakeDefList({}, own), declared));
}

int subprogInSubprogram(Basic *subprogram) {
    if (!subprogram)
        return kNoBody;
    if (!subprogram->isRight(obj_subprogram))
        return kMatches;
    const subprog_kind kind = subprogram->get_subprog_kind();
    // Only subprogram bodies have nested subprograms to match. A declaration kind passes at once.
    if (kind != sub_proc_body && kind != sub_func_body)
        return kMatches;
    const SLList<Basic *> nested = filtered(subprogram);
    if (nested.empty())
        return kMatches;
    return commonTail(MakeDecList({}, nested), MakeDefList({}, nested));
}

int isDeclarationMatch(Basic *region) {
    if (!region)
        return 0;
    int code = kMatches;
    switch (region->objectKind()) {
    case obj_package: code = SubProgAtPackage(region); break;
    case obj_entity: code = subprogInEntity(region); break;
    case obj_arch_body: code = subprogInArchBody(region); break;
    case obj_pack_body: code = subprogInPackage(region); break;
    case obj_subprogram: code = subprogInSubprogram(region); break;
    default: break;
    }
    // A null region gives 0. A region kind not listed in the switch keeps kMatches and gives 1.
    return code == kMatches ? 1 : 0;
}
