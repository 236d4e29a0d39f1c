// Homographs of subprograms and the lookup of attribute, configuration and
// disconnection specifications and component configurations.
#include <gtest/gtest.h>

#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "ir/fennick.h"
#include "test_lib_support.h"

using evaltest::Builder;
using libtest::items;

namespace {

// Fixture whose helpers create nodes in the Builder's unit and attach them to b.top(), the region
// the lookups search. The member s is bound to b.std(), so b must stay declared before s: members
// are initialised in declaration order.
class Specs : public evaltest::SilentTest {
protected:
    // An attribute declaration of the package.
    Basic *attributeDecl(const char *name, Basic *type) {
        // The declaration takes the current b.line. It is added to b.top()'s attributes so that
        // specifications made by attrSpec can name it. Each set/add call reports success as 1,
        // which the helpers check.
        Basic *decl = b.unit().create_attribute(b.line, name);
        EXPECT_EQ(decl->set_type(type), 1);
        EXPECT_EQ(b.top()->add_attributes(decl), 1);
        return decl;
    }

    // An attribute specification at `line` in `region` for the entities.
    Basic *attrSpec(Basic *region, int line, Basic *decl, std::vector<Basic *> entities) {
        Basic *spec = b.unit().create_attr_spec(line);
        EXPECT_EQ(spec->set_attribute(decl), 1);
        for (Basic *e : entities)
            EXPECT_EQ(spec->add_attr_objects(e), 1);
        EXPECT_EQ(region->add_attr_specs(spec), 1);
        return spec;
    }

    // A use of the user attribute decl with prefix p, written at `line`.
    Basic *use(Basic *p, Basic *decl, int line) {
        // b.line is swapped in and restored so that only this attribute name gets the given line.
        // Nodes made afterwards keep the fixture's line.
        const int saved = b.line;
        b.line = line;
        Basic *name = b.attribute(p, attr_user);
        b.line = saved;
        // b.attribute builds an attr_user name. The link to the declaration is set here, and that
        // link is what getAttrSpec matches specifications against.
        EXPECT_EQ(name->set_attribute(decl), 1);
        return name;
    }

    // A parameter of `type` for a subprogram made with the factories.
    Basic *parameter(Basic *type, const char *name = "X") {
        // Parameters are mode_in constants. The name defaults to "X", and the tests show it plays
        // no part in the homograph comparison.
        Basic *p = b.unit().create_constant(b.line, name, mode_in);
        EXPECT_EQ(p->set_type(type), 1);
        return p;
    }

    // Unlike b.function and b.procedure, this lets the caller pick the subprogram kind, such as
    // sub_func_body, and pass parameter nodes already built. The result type is set only when one
    // is given, so procedures stay untyped.
    Basic *subprogram(subprog_kind kind, const char *name, std::vector<Basic *> parameters,
                      Basic *result = nullptr) {
        Basic *f = b.unit().create_subprogram(b.line, kind, name);
        for (Basic *p : parameters)
            EXPECT_EQ(f->add_parameters(p), 1);
        if (result) {
            EXPECT_EQ(f->set_type(result), 1);
        }
        return f;
    }

    Builder b;
    const evaltest::Standard &s = b.std();
};

}  // namespace

// Each row pairs two nodes with the result isSameSubprogram must give. Names compare without
// regard to letter case, while parameter and result types compare strictly. A null on either side
// answers 1, not 0.
TEST_F(Specs, HomographTable) {
    Basic *f = b.function("f", {s.integer}, s.bit);
    Basic *F = b.function("F", {s.integer}, s.bit);
    Basic *fNatural = b.function("f", {s.natural}, s.bit);
    Basic *fBoolean = b.function("f", {s.integer}, s.boolean);
    Basic *fTwo = b.function("f", {s.integer, s.integer}, s.bit);
    Basic *g = b.function("g", {s.integer}, s.bit);
    Basic *pf = b.procedure("f", {s.integer});
    Basic *pF = b.procedure("F", {s.integer});
    // This is a body built directly with sub_func_body. It matches the declaration f because it
    // has the same name, INTEGER parameter and BIT result.
    Basic *body = subprogram(sub_func_body, "f", {parameter(s.integer)}, s.bit);
    // Anonymous subtypes of BIT_VECTOR, as built for bit_vector(0 to 3) and (0 to 7).
    Basic *dummy1 = b.subtype("DummyType1", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    // DummyType1 and DummyType2 differ only in their index ranges (0 to 3 and 0 to 7), and the
    // table expects them to match each other and plain BIT_VECTOR. DummyType3 constrains NATURAL
    // to 0 to 3 and matches NATURAL but not INTEGER.
    Basic *dummy2 = b.subtype("DummyType2", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    Basic *dummyNat = b.subtype("DummyType3", s.natural, {b.to(0, 3)});
    // bv4 has exactly DummyType1's constraint but a user name. The table expects p4 and pNamed to
    // differ, so this subtype is not reduced to BIT_VECTOR.
    Basic *named = b.subtype("bv4", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    Basic *p4 = b.procedure("p", {dummy1});
    Basic *p8 = b.procedure("P", {dummy2});
    Basic *pBv = b.procedure("p", {s.bit_vector});
    Basic *pNamed = b.procedure("p", {named});
    Basic *pNat = b.procedure("p", {s.natural});
    Basic *pDummyNat = b.procedure("p", {dummyNat});
    Basic *pInt = b.procedure("p", {s.integer});
    // The parameter is an out signal of type NATURAL. The row against pNat (a constant of mode in)
    // expects 1, so only the types are compared.
    Basic *pSignal = subprogram(sub_procedure, "p", {[&] {
        Basic *sig = b.unit().create_signal(b.line, "Y", mode_out, sig_null);
        EXPECT_EQ(sig->set_type(s.natural), 1);
        return sig;
    }()});

    struct Case {
        const char *what;
        Basic *a, *b;
        int expected;
    } const cases[] = {
        {"same profile, names in another case", f, F, 1},
        {"a function is its own homograph", f, f, 1},
        {"declaration and body", f, body, 1},
        {"INTEGER against NATURAL", f, fNatural, 0},
        {"return types differ", f, fBoolean, 0},
        {"parameter counts differ", f, fTwo, 0},
        {"names differ", f, g, 0},
        {"function against procedure", f, pf, 0},
        {"procedure against function", pf, f, 0},
        {"procedures, names in another case", pf, pF, 1},
        {"anonymous subtypes of one type mark", p4, p8, 1},
        {"anonymous subtype against its type mark", p4, pBv, 1},
        {"a named subtype is not looked through", p4, pNamed, 0},
        {"anonymous subtype of NATURAL against NATURAL", pDummyNat, pNat, 1},
        {"anonymous subtype of NATURAL against INTEGER", pDummyNat, pInt, 0},
        {"parameter class and mode are not compared", pNat, pSignal, 1},
        {"not a subprogram", f, s.integer, 0},
        {"not a subprogram, first", s.integer, f, 0},
        {"null first", nullptr, f, 1},
        {"null second", f, nullptr, 1},
    };
    // The label c.what is streamed into the failure message, so a failing row names itself.
    for (const Case &c : cases)
        EXPECT_EQ(isSameSubprogram(c.a, c.b), c.expected) << c.what;
}

// Parameter types that are unusual nodes: a type with an empty name, a
// 'BASE attribute name as type mark, a parameter without type. None of them
// may be asked for something it lacks.
TEST_F(Specs, HomographsOfOddParameterTypes) {
    // A subtype node created with a null name. The homograph check must compare it without reading
    // a name from it.
    Basic *nameless = b.unit().create_type(b.line, type_subtype, nullptr);
    ASSERT_EQ(nameless->set_type(s.integer), 1);
    Basic *base = b.attribute(s.natural, attr_base);
    Basic *untyped = b.unit().create_constant(b.line, "U", mode_in);
    // pNameless and pNameless2 share the same nameless type node, so they match. Neither matches
    // the INTEGER procedure, even though the nameless subtype's type is INTEGER.
    Basic *pNameless = subprogram(sub_procedure, "q", {parameter(nameless)});
    Basic *pNameless2 = subprogram(sub_procedure, "q", {parameter(nameless)});
    Basic *pInt = subprogram(sub_procedure, "q", {parameter(s.integer)});
    // The 'BASE attribute node serves directly as the parameter's type mark. It is one shared
    // node, so the two procedures match, but neither matches INTEGER.
    Basic *pBase = subprogram(sub_procedure, "q", {parameter(base)});
    Basic *pBase2 = subprogram(sub_procedure, "q", {parameter(base)});
    // Both parameters are left without a type, because set_type is never called. Two untyped
    // parameters count as equal, while untyped against INTEGER does not.
    Basic *pUntyped = subprogram(sub_procedure, "q", {untyped});
    Basic *pUntyped2 = subprogram(sub_procedure, "q", {b.unit().create_constant(b.line, "V", mode_in)});

    EXPECT_EQ(isSameSubprogram(pNameless, pNameless2), 1);
    EXPECT_EQ(isSameSubprogram(pNameless, pInt), 0);
    EXPECT_EQ(isSameSubprogram(pBase, pBase2), 1);
    EXPECT_EQ(isSameSubprogram(pBase, pInt), 0);
    EXPECT_EQ(isSameSubprogram(pUntyped, pUntyped2), 1);
    EXPECT_EQ(isSameSubprogram(pUntyped, pInt), 0);
}

// A specification counts from its own line on; an alias stands for the
// object it names, in the entity list and as the prefix.
TEST_F(Specs, AttributeSpecificationByLineAndAlias) {
    Basic *code = attributeDecl("code", s.integer);
    Basic *tag = attributeDecl("tag", s.integer);
    Basic *sig = b.signal("s", s.bit);
    Basic *other = b.signal("t", s.bit);
    Basic *al = b.alias("al", sig, s.bit);
    Basic *at10 = attrSpec(b.top(), 10, code, {sig});
    Basic *at11 = attrSpec(b.top(), 11, code, {sig});
    // The entity list names the alias al. The table expects this specification to be found from
    // the aliased signal as well as from al itself.
    Basic *tagOfAlias = attrSpec(b.top(), 20, tag, {al});
    Basic *codeOfOther = attrSpec(b.top(), 5, code, {other});

    struct Case {
        const char *what;
        Basic *name;
        Basic *decl;
        Basic *expected;
    } const cases[] = {
        {"written after the specification", use(sig, code, 12), code, at10},
        {"on the specification's line", use(sig, code, 10), code, at10},
        {"before the specification", use(sig, code, 8), code, nullptr},
        {"the other attribute, before its specification", use(sig, tag, 12), tag, nullptr},
        {"specification of the alias applies to the object", use(sig, tag, 25), tag, tagOfAlias},
        {"and to the alias", use(al, tag, 25), tag, tagOfAlias},
        {"specification of the object applies to the alias", use(al, code, 12), code, at10},
        {"another object", use(other, code, 12), code, codeOfOther},
        {"another attribute name", use(other, tag, 30), tag, nullptr},
        {"null name", nullptr, code, nullptr},
        {"null declaration", use(sig, code, 12), nullptr, nullptr},
        {"prefix without scope", use(b.indexed(sig, {b.intLit(0)}), code, 12), code, nullptr},
        {"no prefix", use(nullptr, code, 12), code, nullptr},
    };
    // at11 never appears among the expected answers, so it is cast to void to mark it as used.
    for (const Case &c : cases)
        EXPECT_EQ(getAttrSpec(c.name, c.decl), c.expected) << c.what;
    (void)at11;
}

// A design unit and a subprogram search their own specifications after
// those of their scope.
TEST_F(Specs, OwnSpecificationsOfUnitsAndSubprograms) {
    Basic *code = attributeDecl("code", s.integer);
    Design d;
    Basic *entity = d.create_entity(1, "e");
    Basic *inEntity = d.create_attr_spec(3);
    ASSERT_EQ(inEntity->set_attribute(code), 1);
    ASSERT_EQ(inEntity->add_attr_objects(entity), 1);
    ASSERT_EQ(entity->add_attr_specs(inEntity), 1);
    EXPECT_EQ(getAttrSpec(use(entity, code, 4), code), inEntity);
    EXPECT_EQ(getAttrSpec(use(entity, code, 2), code), nullptr);

    Basic *fb = b.unit().create_subprogram(b.line, sub_func_body, "fb");
    ASSERT_EQ(fb->set_type(s.bit), 1);
    ASSERT_EQ(b.top()->add_subprograms(fb), 1);
    Basic *inBody = attrSpec(fb, 10, code, {fb});
    Basic *inPackage = attrSpec(b.top(), 10, code, {fb});
    // The scope's specifications come first.
    EXPECT_EQ(getAttrSpec(use(fb, code, 12), code), inPackage);
    // Once the package's specification is removed, the search falls through to fb's own list.
    ASSERT_EQ(b.top()->sub_attr_specs(inPackage), 1);
    EXPECT_EQ(getAttrSpec(use(fb, code, 12), code), inBody);

    // A signal searches its scope only.
    Basic *sig = b.signal("s", s.bit);
    // This specification sits inside fb but names sig, whose scope is the package. A signal does
    // not search another region's list, so the lookup answers null.
    attrSpec(fb, 10, code, {sig});
    EXPECT_EQ(getAttrSpec(use(sig, code, 12), code), nullptr);
}

// The list functions compare names exactly, letter case included; an
// attribute declaration of another unit with the same name matches.
TEST_F(Specs, AttributeSpecificationLists) {
    Basic *code = attributeDecl("code", s.integer);
    // CODE is a second declaration that differs only in letter case. genAttrSpecs keeps the two
    // apart, unlike the homograph check.
    Basic *CODE = attributeDecl("CODE", s.integer);
    Builder other;
    // foreignCode is declared in another Builder's unit under the same name "code". It selects the
    // same specifications as code, so matching is by name rather than by node.
    Basic *foreignCode = other.unit().create_attribute(1, "code");
    Basic *sig = b.signal("s", s.bit);
    Basic *first = attrSpec(b.top(), 10, code, {sig});
    Basic *upper = attrSpec(b.top(), 11, CODE, {sig});
    Basic *second = attrSpec(b.top(), 12, code, {sig});
    // unnamed is a specification with no attribute set. The list functions must skip it, and it
    // appears in no expected list.
    Basic *unnamed = b.unit().create_attr_spec(13);
    ASSERT_EQ(b.top()->add_attr_specs(unnamed), 1);

    EXPECT_EQ(items(genAttrSpecs(b.top(), code)), (std::vector<Basic *>{first, second}));
    EXPECT_EQ(items(genAttrSpecs(b.top(), CODE)), (std::vector<Basic *>{upper}));
    EXPECT_EQ(items(genAttrSpecs(b.top(), foreignCode)), (std::vector<Basic *>{first, second}));
    EXPECT_TRUE(genAttrSpecs(sig, code).empty());
    EXPECT_TRUE(genAttrSpecs(nullptr, code).empty());
    EXPECT_TRUE(genAttrSpecs(b.top(), nullptr).empty());
}

// Each gen* function lists a region's specifications for one component or type, in insertion order
// and with duplicates kept. Component names compare with letter case, so c1 and C1 differ. Any
// null argument, or a region that is of the wrong kind, gives an empty list.
TEST_F(Specs, ConfigurationAndDisconnectionLists) {
    Design d;
    Basic *arch = d.create_arch_body(1, "rtl");
    Basic *c1 = d.create_component(2, "c1");
    Basic *C1 = d.create_component(3, "C1");
    Basic *c2 = d.create_component(4, "c2");
    std::vector<Basic *> confs;
    // c1 is used twice: at positions 0 and 3. genConfSpecs(arch, c1) therefore returns both
    // entries in that order.
    for (Basic *component : {c1, C1, c2, c1}) {
        Basic *conf = d.create_conf_spec(5);
        ASSERT_EQ(conf->set_component(component), 1);
        ASSERT_EQ(arch->add_conf_specs(conf), 1);
        confs.push_back(conf);
    }
    // A configuration specification with no component set. It sits in arch's list, yet neither
    // lookup returns it.
    Basic *noComponent = d.create_conf_spec(6);
    ASSERT_EQ(arch->add_conf_specs(noComponent), 1);

    EXPECT_EQ(items(genConfSpecs(arch, c1)), (std::vector<Basic *>{confs[0], confs[3]}));
    EXPECT_EQ(items(genConfSpecs(arch, C1)), (std::vector<Basic *>{confs[1]}));
    EXPECT_TRUE(genConfSpecs(b.top(), c1).empty());  // a package holds none
    EXPECT_TRUE(genConfSpecs(nullptr, c1).empty());
    EXPECT_TRUE(genConfSpecs(arch, nullptr).empty());

    // Component configurations are read only from a block configuration. An architecture or a
    // component configuration passed as the region yields nothing.
    Basic *block = d.create_block_conf(7);
    std::vector<Basic *> compConfs;
    for (Basic *component : {c2, c1, c2}) {
        Basic *conf = d.create_comp_conf(8);
        ASSERT_EQ(conf->set_component(component), 1);
        ASSERT_EQ(block->add_comp_confs(conf), 1);
        compConfs.push_back(conf);
    }
    EXPECT_EQ(items(genCompConfs(block, c2)), (std::vector<Basic *>{compConfs[0], compConfs[2]}));
    EXPECT_TRUE(genCompConfs(block, C1).empty());
    EXPECT_TRUE(genCompConfs(arch, c1).empty());  // only a block configuration has them
    EXPECT_TRUE(genCompConfs(compConfs[0], c1).empty());
    EXPECT_TRUE(genCompConfs(nullptr, c1).empty());
    EXPECT_TRUE(genCompConfs(block, nullptr).empty());

    std::vector<Basic *> discs;
    // Disconnection specifications are matched on their type node itself. NATURAL returns only its
    // own two entries, INTEGER returns only discs[1], and POSITIVE finds none.
    for (Basic *type : {s.natural, s.integer, s.natural}) {
        Basic *disc = d.create_disc_spec(9);
        ASSERT_EQ(disc->set_type(type), 1);
        ASSERT_EQ(arch->add_disc_specs(disc), 1);
        discs.push_back(disc);
    }
    EXPECT_EQ(items(genDiscSpecs(arch, s.natural)), (std::vector<Basic *>{discs[0], discs[2]}));
    EXPECT_EQ(items(genDiscSpecs(arch, s.integer)), (std::vector<Basic *>{discs[1]}));
    EXPECT_TRUE(genDiscSpecs(arch, s.positive).empty());
    EXPECT_TRUE(genDiscSpecs(block, s.natural).empty());
    EXPECT_TRUE(genDiscSpecs(nullptr, s.natural).empty());
    EXPECT_TRUE(genDiscSpecs(arch, nullptr).empty());
}
