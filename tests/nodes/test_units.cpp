// The node classes of design units, context items, declarations,
// specifications, configuration items and subprograms: what each class
// answers of the node interface, which operations fall to Basic, and the
// validators of the links and lists the classes hold themselves.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "nodes/declarations.h"
#include "nodes/search.h"
#include "nodes/specifications.h"
#include "nodes/subprograms.h"
#include "nodes/units.h"
#include "test_nodes_support.h"

namespace {

using Ops = std::set<std::string>;

// The has-question that belongs to a list, where the list has one.
const std::map<std::string, std::string> kListHas = {
    {"aliases", "hasAliases"},         {"attributes", "hasAttributes"},
    {"attr_specs", "hasAttrSpecs"},    {"comments", "hasComments"},
    {"components", "hasComponents"},   {"conc_stmts", "hasConcStmts"},
    {"conf_specs", "hasConfSpecs"},    {"constants", "hasConstants"},
    {"disc_specs", "hasDiscSpecs"},    {"files", "hasFiles"},
    {"group_templs", "hasGroupTempls"}, {"groups", "hasGroups"},
    {"sequ_stmts", "hasSequStmts"},    {"signals", "hasSignals"},
    {"subprograms", "hasSubprograms"}, {"types", "hasTypes"},
    {"ranges", "hasRanges"},
    {"uses", "hasUses"},               {"variables", "hasVariables"},
};

// add_, gen_ and sub_ of each list, with its has-question.
Ops lists(std::initializer_list<const char *> names) {
    // Each name contributes its add_, gen_ and sub_ operations. A name without an entry in
    // kListHas contributes no has-question: lists({"ports"}) gives only add_ports, gen_ports and
    // sub_ports, while lists({"uses"}) also gives hasUses, four in all.
    Ops ops;
    // Taking each name as a std::string lets the prefixes concatenate. Because the result is a
    // set, a name passed twice adds nothing new.
    for (std::string n : names) {
        ops.insert({"add_" + n, "gen_" + n, "sub_" + n});
        auto has = kListHas.find(n);
        if (has != kListHas.end())
            ops.insert(has->second);
    }
    return ops;
}

// get_ and set_ of each link.
Ops links(std::initializer_list<const char *> names) {
    // links({"scope"}) yields get_scope and set_scope; no has-question is added here, so a row
    // that needs one, such as hasScope, names it itself.
    Ops ops;
    for (std::string n : names)
        ops.insert({"get_" + n, "set_" + n});
    return ops;
}

// The left operand is taken by value, so the union is built on a copy. Shared sets such as kNamed
// and kUnit stay unchanged however many rows combine them.
Ops operator+(Ops a, const Ops &b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Named declarations answer their name and scope questions and own the scope link, but hold no
// lists. Rows add their type, lists and other links on top of this set.
const Ops kNamed = Ops{"hasName", "hasScope", "get_name", "get_object_type"} + links({"scope"});

// Every design unit answers the symbol-table operations (gen_symbols, regist, cancel, hasSymbols)
// and search. It also answers comments and uses with their has-questions, and the context and
// scope links. Each unit row then adds its own declarative lists.
const Ops kUnit = Ops{"gen_symbols", "regist", "cancel", "search", "isRegion", "hasContext",
                      "hasName", "hasScope", "hasSymbols", "get_name", "get_object_type"} +
                  lists({"comments", "uses"}) + links({"context", "scope"});

// All four subprogram kinds share this set. "parameters" has no has-question in kListHas, so only
// add_, gen_ and sub_parameters appear.
const Ops kSubprogram =
    Ops{"search", "isRegion", "get_subprog_kind"} + kNamed + lists({"comments", "parameters"});
// Only the two body kinds add this: a symbol table of their own plus their declarative and
// statement lists. Procedure and function declarations answer regist as Basic does, which the last
// test relies on.
const Ops kSubprogramBody = Ops{"gen_symbols", "regist", "cancel", "hasSymbols"} +
                            lists({"uses", "aliases", "attr_specs", "attributes", "constants", "files",
                                   "groups", "group_templs", "sequ_stmts", "subprograms", "types",
                                   "variables"});
// Both function rows add kTyped and neither procedure row does, so a procedure leaves hasType,
// get_type and set_type to Basic.
const Ops kTyped = Ops{"hasType"} + links({"type"});

struct ClassRow {
    const char *name;
    std::function<Basic *(Design &)> make;
    std::function<bool(Basic *)> isClass;
    object_type object;
    Ops ops;  // what the class answers itself; everything else is Basic's
};

// The predicate uses dynamic_cast, so an instance of a class derived from T also passes. The row
// therefore checks that make returned at least a T.
template <class T>
std::function<bool(Basic *)> is() {
    return [](Basic *node) { return dynamic_cast<T *>(node) != nullptr; };
}

// The table is a function-local static, built once on the first call. Every test then reads the
// same rows through the returned reference.
const std::vector<ClassRow> &classRows() {
    static const std::vector<ClassRow> rows = {
        {"Entity", [](Design &d) { return d.create_entity(1, "e"); }, is<Entity>(), obj_entity,
         kUnit + lists({"generics", "ports", "subprograms", "types", "constants", "signals", "files",
                        "aliases", "attributes", "attr_specs", "disc_specs", "conc_stmts",
                        "variables", "group_templs", "groups"})},
        {"Arch_body", [](Design &d) { return d.create_arch_body(1, "a"); }, is<Arch_body>(),
         obj_arch_body,
         kUnit + links({"entity"}) +
             lists({"subprograms", "types", "constants", "signals", "files", "aliases", "components",
                    "attributes", "attr_specs", "conf_specs", "disc_specs", "conc_stmts", "variables",
                    "group_templs", "groups"})},
        {"Package", [](Design &d) { return d.create_package(1, "p"); }, is<Package>(), obj_package,
         kUnit + lists({"subprograms", "types", "constants", "signals", "files", "aliases",
                        "components", "attributes", "attr_specs", "disc_specs", "variables",
                        "group_templs", "groups"})},
        {"Pack_body", [](Design &d) { return d.create_pack_body(1, "p"); }, is<Pack_body>(),
         obj_pack_body,
         kUnit + links({"package"}) +
             lists({"subprograms", "types", "constants", "files", "aliases", "variables",
                    "group_templs", "groups"})},
        {"Configuration", [](Design &d) { return d.create_configuration(1, "c"); },
         is<Configuration>(), obj_configuration,
         kUnit + links({"entity", "block_conf"}) + lists({"attr_specs", "groups"})},

        {"Use", [](Design &d) { return d.create_use(1); }, is<Use>(), obj_use,
         Ops{"search", "isRegion", "get_object_type"} + links({"ext_ref"})},
        {"Context", [](Design &d) { return d.create_context(1); }, is<Context>(), obj_context,
         Ops{"search", "isRegion", "get_object_type"} + lists({"comments", "uses", "libraries"})},
        {"Alias", [](Design &d) { return d.create_alias(1, "al"); }, is<Alias>(), obj_alias,
         kNamed + kTyped + lists({"ranges"}) + links({"aliased_object"})},
        {"Attribute", [](Design &d) { return d.create_attribute(1, "at"); }, is<Attribute>(),
         obj_attribute, kNamed + kTyped},
        {"Component", [](Design &d) { return d.create_component(1, "co"); }, is<Component>(),
         obj_component, Ops{"search", "isRegion"} + kNamed + lists({"generics", "ports"})},
        {"Constant", [](Design &d) { return d.create_constant(1, "k", mode_null); }, is<Constant>(),
         obj_constant, Ops{"get_mode_kind"} + kNamed + kTyped + lists({"ranges"}) + links({"expression"})},
        {"File", [](Design &d) { return d.create_file(1, "f", mode_in); }, is<File>(), obj_file,
         Ops{"get_mode_kind"} + kNamed + kTyped + links({"expression", "open_expr"})},
        {"Signal", [](Design &d) { return d.create_signal(1, "s", mode_in, sig_bus); }, is<Signal>(),
         obj_signal,
         Ops{"get_mode_kind", "get_signal_kind"} + kNamed + kTyped + lists({"ranges"}) +
             links({"expression", "res_func"})},
        {"Variable", [](Design &d) { return d.create_variable(1, "v", mode_null); }, is<Variable>(),
         obj_variable, Ops{"get_mode_kind"} + kNamed + kTyped + lists({"ranges"}) + links({"expression"})},
        {"Group_templ", [](Design &d) { return d.create_group_templ(1, "gt", "signal, constant"); },
         is<Group_templ>(), obj_group_temp, kNamed + Ops{"get_entry"}},
        {"Group", [](Design &d) { return d.create_group(1, "g"); }, is<Group>(), obj_group,
         kNamed + lists({"constituents"}) + links({"group_templ"})},
        {"Comment", [](Design &d) { return d.create_comment(1, "--HOX note"); }, is<Comment>(),
         obj_comment, Ops{"get_object_type", "get_string"}},

        {"Attr_spec", [](Design &d) { return d.create_attr_spec(1); }, is<Attr_spec>(), obj_attr_spec,
         Ops{"hasScope", "get_object_type"} + links({"scope", "attribute", "expression"}) +
             lists({"attr_objects"})},
        {"Conf_spec", [](Design &d) { return d.create_conf_spec(1); }, is<Conf_spec>(), obj_conf_spec,
         Ops{"hasScope", "get_object_type"} + links({"scope", "component", "entity_aspect"}) +
             lists({"instances", "generic_maps", "port_maps"})},
        {"Disc_spec", [](Design &d) { return d.create_disc_spec(1); }, is<Disc_spec>(), obj_disc_spec,
         Ops{"hasScope", "get_object_type"} + kTyped + links({"scope", "time_expr"}) +
             lists({"guarded_signals"})},
        {"Block_conf", [](Design &d) { return d.create_block_conf(1); }, is<Block_conf>(),
         obj_block_conf,
         Ops{"search", "isRegion", "hasScope", "get_object_type"} +
             links({"scope", "block_spec", "index_spec"}) +
             lists({"comments", "uses", "block_confs", "comp_confs"})},
        {"Comp_conf", [](Design &d) { return d.create_comp_conf(1); }, is<Comp_conf>(), obj_comp_conf,
         Ops{"search", "isRegion", "hasScope", "get_object_type"} +
             links({"scope", "component", "entity_aspect", "block_conf"}) +
             lists({"instances", "generic_maps", "port_maps"})},

        {"procedure", [](Design &d) { return d.create_subprogram(1, sub_procedure, "p"); },
         is<procedure>(), obj_subprogram, kSubprogram},
        {"function", [](Design &d) { return d.create_subprogram(1, sub_function, "\"+\""); },
         is<function>(), obj_subprogram, kSubprogram + kTyped},
        {"proc_body", [](Design &d) { return d.create_subprogram(1, sub_proc_body, "p"); },
         is<proc_body>(), obj_subprogram, kSubprogram + kSubprogramBody},
        {"func_body", [](Design &d) { return d.create_subprogram(1, sub_func_body, "f"); },
         is<func_body>(), obj_subprogram, kSubprogram + kSubprogramBody + kTyped},
    };
    return rows;
}

// Of the operations the class answers itself: every question answers 1, every
// link of a new node is null and every list empty, all without a report.
void expectFreshAnswers(Basic &node, const Ops &ops, const char *cls) {
    // The take() at the end must come back empty, so no call made below may report anything.
    Reports reports;
    // Only operations named in ops are examined here; everything else is left to expectDefaults in
    // the caller.
    for (const BasicOp &op : basicOps()) {
        if (!ops.count(op.name))
            continue;
        const std::string name = op.name;
        // Every question the class owns must answer 1 on a fresh node. Of the other operations,
        // only gen_ lists (except gen_symbols) and node-answering get_ links are checked for
        // emptiness. Setters, adds, regist and non-node getters are not called here.
        if (op.kind == BasicOp::Ask) {
            EXPECT_EQ(op.ask(node), 1) << cls << " " << name;
        } else if (op.kind == BasicOp::Op &&
                   ((name.rfind("gen_", 0) == 0 && name != "gen_symbols") ||
                    (name.rfind("get_", 0) == 0 && op.answersNode))) {
            EXPECT_TRUE(op.callIsEmpty(node)) << cls << " " << name;
        }
    }
    EXPECT_EQ(reports.take(), "") << cls;
}

}  // namespace

// Each class answers exactly the operations its composition gives it; every
// other operation of the 260 is Basic's (0 for a question, else a report).
TEST(NodeClasses, EachClassAnswersItsOwnOperationsAndBasicTheRest) {
    // Each row gets a fresh Design, so every node is the first made in its own design and no row
    // sees another's nodes.
    for (const ClassRow &row : classRows()) {
        Design d;
        Reports reports;
        Basic *node = row.make(d);
        ASSERT_NE(node, nullptr) << row.name;
        EXPECT_TRUE(row.isClass(node)) << row.name;
        // The object_type is checked directly here as well, since get_object_type is also in most
        // rows' own set and is checked there only through expectFreshAnswers.
        EXPECT_EQ(node->get_object_type(), row.object) << row.name;
        // The line number is the 1 that every make lambda passes to the factory.
        EXPECT_EQ(node->get_line_number(), 1) << row.name;
        expectFreshAnswers(*node, row.ops, row.name);
        // Every node class has its own passes (VHDL text, dump, check),
        // tested with the printers and the checker.
        std::set<std::string> own = row.ops;
        // The three passes are owned by every class, so they are added to own here and kept out of
        // the defaults count.
        own.insert({"generate", "dump", "check"});
        // The owned count plus what expectDefaults returns must total 260, so each operation is
        // either owned or defaulted. For Comment, own holds get_object_type, get_string and the
        // three passes, five in all, so expectDefaults must account for 255.
        EXPECT_EQ(expectDefaults(*node, own, reports) + int(own.size()), 260) << row.name;
    }
}

// EXPECT_EQ on const char * compares addresses, not text. Each check therefore passes only if the
// node hands back the very pointer it was given.
TEST(NodeClasses, ConstructorArgumentsAreKeptByPointer) {
    Design d;
    Reports reports;
    const char *name = "Clock";
    const char *entry = "signal, constant";
    const char *text = "--HOX keep me";
    // The same name pointer is given to the entity, the signal and the subprogram below, and each
    // must return that same address.
    EXPECT_EQ(d.create_entity(3, name)->get_name(), name);
    EXPECT_EQ(d.create_signal(4, name, mode_inout, sig_register)->get_name(), name);
    // data(1) is expected to be the signal just created, since its mode and signal kind are read
    // back through it as a plain Basic.
    Basic *sig = d.data(1);
    EXPECT_EQ(sig->get_mode_kind(), mode_inout);
    EXPECT_EQ(sig->get_signal_kind(), sig_register);
    // Each declaration kind keeps whichever mode it was given, including mode_null for the file.
    EXPECT_EQ(d.create_constant(5, "k", mode_in)->get_mode_kind(), mode_in);
    EXPECT_EQ(d.create_variable(5, "v", mode_out)->get_mode_kind(), mode_out);
    EXPECT_EQ(d.create_file(5, "f", mode_null)->get_mode_kind(), mode_null);
    Basic *templ = d.create_group_templ(6, "gt", entry);
    EXPECT_EQ(templ->get_entry(), entry);
    EXPECT_EQ(d.create_comment(7, text)->get_string(), text);
    // A negative line number is stored and returned as given, with no report.
    Basic *sub = d.create_subprogram(-8, sub_func_body, name);
    EXPECT_EQ(sub->get_name(), name);
    EXPECT_EQ(sub->get_subprog_kind(), sub_func_body);
    EXPECT_EQ(sub->get_line_number(), -8);
    // Each of the four kinds round-trips through create_subprogram, matching the four subprogram
    // rows of classRows.
    for (subprog_kind k : {sub_procedure, sub_proc_body, sub_function, sub_func_body})
        EXPECT_EQ(d.create_subprogram(1, k, "x")->get_subprog_kind(), k);
    // A null name reads as the empty name.
    EXPECT_STREQ(d.create_alias(1, nullptr)->get_name(), "");
    EXPECT_EQ(reports.take(), "");
}

// The validators of the links and lists the classes hold themselves: the
// nodes each accepts, the ones it refuses, and the exact refusal.
TEST(NodeClasses, OwnSettersAndAddsAcceptAndRefuse) {
    // The Design d makes the unit and declaration nodes. The Pool p makes the library, name,
    // literal, operator, statement and type nodes that the validators are offered.
    Design d;
    Pool p;
    Basic *package = d.create_package(1, "pkg");
    Basic *signal = d.create_signal(1, "s", mode_in, sig_null);
    Basic *constant = d.create_constant(1, "k", mode_null);
    Basic *variable = d.create_variable(1, "v", mode_null);
    Basic *component = d.create_component(1, "c");
    Basic *blockConf = d.create_block_conf(1);
    Basic *compConf = d.create_comp_conf(1);
    Basic *templ = d.create_group_templ(1, "gt", "signal");
    Basic *group = d.create_group(1, "g");
    Basic *use = d.create_use(1);
    Basic *func = d.create_subprogram(1, sub_function, "f");
    Basic *procBody = d.create_subprogram(1, sub_proc_body, "pb");
    // A ScopedNode of obj_library is the only node Context::add_libraries accepts below.
    Basic *library = p.make<ScopedNode>(obj(obj_library));
    Basic *selected = p.make<NameNode>(opNode(op_selected));
    Basic *indexed = p.make<NameNode>(opNode(op_indexed));
    Basic *attrEvent = p.make<NameNode>(attrName(attr_event));
    Basic *literal = p.make<PlainNode>(litNode(lit_integer));
    Basic *aggregate = p.make<OperandNode>(op_aggregate);
    Basic *funcCall = p.make<OperandNode>(op_func_call);
    Basic *labelled = p.make<NamedNode>(stmtNode(stmt_block), "blk");
    Basic *range = p.make<PlainNode>(opNode(op_range));
    Basic *to = p.make<PlainNode>(opNode(op_to));
    Basic *intType = p.make<NamedNode>(typeNode(type_integer), "int");
    Basic *subtype = p.make<NamedNode>(typeNode(type_subtype), "sub");
    Basic *binary = p.make<ArithNode>(op_add);

    // Units of their own for the other top nodes.
    Design other, third, body;
    // The entity, the second package and the package body are each the unit of a separate Design,
    // apart from the package in d.
    Basic *entity = other.create_entity(1, "e");
    Basic *otherPackage = third.create_package(1, "q");
    Basic *packageBody = body.create_pack_body(1, "pkg");
    Basic *attrSpec = d.create_attr_spec(1);
    Basic *discSpec = d.create_disc_spec(1);
    Basic *context = d.create_context(1);
    Basic *alias = d.create_alias(1, "al");
    Basic *file = d.create_file(1, "f", mode_in);

    using Set = int (Basic::*)(Basic *);
    using Get = Basic *(Basic::*)() const;
    // Each row names a validator as a pointer to Basic's member. Called on owner, it must reach
    // the owner class's own version for the expected accept and refuse results to hold.
    struct Row {
        const char *op;
        Basic *owner;
        Set set;
        Get get;  // null for a list
        std::vector<Basic *> accepted;
        std::vector<Basic *> refused;
        const char *message;
    };
    // For a link row, every accepted node replaces the previous one, and after the refusals the
    // link must still hold the last accepted node. For a list row, get is null and every accepted
    // node is appended.
    const std::vector<Row> rows = {
        {"Pack_body::set_package", packageBody, &Basic::set_package, &Basic::get_package,
         {package, otherPackage}, {packageBody, entity, procBody}, "Illegal as package name."},
        {"Use::set_ext_ref", use, &Basic::set_ext_ref, &Basic::get_ext_ref,
         {package, signal, selected}, {indexed, literal}, "Illegal as use clause."},
        {"Context::add_libraries", context, &Basic::add_libraries, nullptr,
         {library}, {use, signal}, "Illegal as design library name."},
        {"Alias::set_aliased_object", alias, &Basic::set_aliased_object, &Basic::get_aliased_object,
         {signal, alias, func, indexed, selected, attrEvent},
         {labelled, literal, aggregate, funcCall}, "Illegal as an aliased name."},
        {"File::set_open_expr", file, &Basic::set_open_expr, &Basic::get_open_expr,
         {literal, constant, binary}, {intType, subtype, to}, "Illegal as a file_open expression."},
        {"Group::set_group_templ", group, &Basic::set_group_templ, &Basic::get_group_templ,
         {templ}, {group, signal}, "Illegal as group template."},
        {"Attr_spec::add_attr_objects", attrSpec, &Basic::add_attr_objects, nullptr,
         {signal, entity, component, labelled}, {selected, indexed, literal},
         "Illegal as an attributed name."},
        {"Disc_spec::add_guarded_signals", discSpec, &Basic::add_guarded_signals, nullptr,
         {signal, selected, indexed, attrEvent}, {constant, variable}, "Illegal as a guarded signal."},
        {"Block_conf::set_block_spec", blockConf, &Basic::set_block_spec, &Basic::get_block_spec,
         {entity, labelled, component}, {indexed, literal}, "Illegal as block specification."},
        {"Block_conf::set_index_spec", blockConf, &Basic::set_index_spec, &Basic::get_index_spec,
         {literal, range, binary}, {to, intType}, "Illegal as index specification."},
        {"Block_conf::add_block_confs", blockConf, &Basic::add_block_confs, nullptr,
         {d.create_block_conf(2)}, {compConf, entity}, "Illegal as block configuration."},
        {"Block_conf::add_comp_confs", blockConf, &Basic::add_comp_confs, nullptr,
         {compConf}, {d.create_block_conf(3)}, "Illegal as component configuration."},
    };

    Reports reports;
    for (const Row &r : rows) {
        Basic &owner = *r.owner;
        // Null is refused like any illegal node: the setter answers 0 and reports the row's own
        // relation message, not a separate null message.
        EXPECT_EQ((owner.*r.set)(nullptr), 0) << r.op;
        EXPECT_EQ(reports.take(), relation(r.message)) << r.op << "(null)";
        for (Basic *node : r.accepted) {
            // Each accepted node answers 1 silently. For a link row, the getter must then return
            // exactly that node, so each acceptance overwrites the last.
            EXPECT_EQ((owner.*r.set)(node), 1) << r.op;
            if (r.get) {
                EXPECT_EQ((owner.*r.get)(), node) << r.op;
            }
            EXPECT_EQ(reports.take(), "") << r.op << " accepting";
        }
        for (Basic *node : r.refused) {
            EXPECT_EQ((owner.*r.set)(node), 0) << r.op;
            // Every refusal must produce the row's exact relation message. For example, offering
            // literal to Use::set_ext_ref must report relation("Illegal as use clause.").
            EXPECT_EQ(reports.take(), relation(r.message)) << r.op << " refusing";
            if (r.get) {
                // A refusal leaves the link unchanged. For Alias, after six acceptances ending
                // with attrEvent, the link stays attrEvent through all four refused nodes.
                EXPECT_EQ((owner.*r.get)(), r.accepted.back()) << r.op << " keeps its link";
            }
        }
    }

    // The lists kept every accepted node, in order, and nothing refused.
    EXPECT_EQ(context->gen_libraries().length(), 1);
    // All four accepted attributed names were appended; the three refusals and the null added
    // nothing.
    EXPECT_EQ(attrSpec->gen_attr_objects().length(), 4);
    // front and rear check the order: signal was accepted first and attrEvent last of the four
    // guarded signals.
    EXPECT_EQ(discSpec->gen_guarded_signals().front(), signal);
    EXPECT_EQ(discSpec->gen_guarded_signals().rear(), attrEvent);
    EXPECT_EQ(blockConf->gen_block_confs().length(), 1);
    EXPECT_EQ(blockConf->gen_comp_confs().front(), compConf);
    EXPECT_EQ(reports.take(), "");
}

// Libraries and nested configuration items take their holder as scope; the
// attributed names, guarded signals and constituents keep their own.
TEST(NodeClasses, OwnListsSetTheScopeOnlyWhereTheyShould) {
    Design d;
    Pool p;
    Reports reports;
    Basic *arch = d.create_arch_body(1, "a");
    Basic *signal = d.create_signal(1, "s", mode_null, sig_null);
    // Adding the signal to the architecture sets its scope to arch. The three adds further down
    // must leave that scope in place.
    ASSERT_EQ(arch->add_signals(signal), 1);

    Basic *context = d.create_context(1);
    Basic *library = p.make<ScopedNode>(obj(obj_library));
    ASSERT_EQ(context->add_libraries(library), 1);
    // A library added to a context takes the context as its scope.
    EXPECT_EQ(library->get_scope(), context);

    Basic *outer = d.create_block_conf(1);
    Basic *inner = d.create_block_conf(2);
    Basic *comp = d.create_comp_conf(3);
    ASSERT_EQ(outer->add_block_confs(inner), 1);
    ASSERT_EQ(outer->add_comp_confs(comp), 1);
    // Both nested configuration items take the outer block configuration as scope, whichever of
    // the two lists they join.
    EXPECT_EQ(inner->get_scope(), outer);
    EXPECT_EQ(comp->get_scope(), outer);

    Basic *attrSpec = d.create_attr_spec(1);
    Basic *discSpec = d.create_disc_spec(1);
    Basic *group = d.create_group(1, "g");
    ASSERT_EQ(attrSpec->add_attr_objects(signal), 1);
    ASSERT_EQ(discSpec->add_guarded_signals(signal), 1);
    ASSERT_EQ(group->add_constituents(signal), 1);
    // The attribute spec, the disconnection spec and the group all accepted the signal, yet its
    // scope is still the architecture.
    EXPECT_EQ(signal->get_scope(), arch);
    EXPECT_EQ(reports.take(), "");
}

// The sub operations of the own lists remove every occurrence, keep the order
// of the rest, and answer 1 silently even for a node never added (or null).
TEST(NodeClasses, OwnSubOperationsRemoveEveryOccurrence) {
    Design d;
    Pool p;
    Reports reports;
    Basic *a = d.create_signal(1, "a", mode_null, sig_null);
    Basic *b = d.create_signal(1, "b", mode_null, sig_null);
    Basic *c = d.create_signal(1, "c", mode_null, sig_null);
    using Add = int (Basic::*)(Basic *);
    using Gen = SLList<Basic *> (Basic::*)();
    struct Row {
        const char *list;
        Basic *owner;
        Add add, sub;
        Gen gen;
        Basic *x, *y, *z;
    };
    // Each list gets three distinct nodes of the kind it accepts, so every add in the loop below
    // succeeds.
    Basic *bc1 = d.create_block_conf(1), *bc2 = d.create_block_conf(1), *bc3 = d.create_block_conf(1);
    Basic *cc1 = d.create_comp_conf(1), *cc2 = d.create_comp_conf(1), *cc3 = d.create_comp_conf(1);
    Basic *l1 = p.make<ScopedNode>(obj(obj_library)), *l2 = p.make<ScopedNode>(obj(obj_library)),
          *l3 = p.make<ScopedNode>(obj(obj_library));
    // The owners are created inline, one per row. block_confs and comp_confs each get a separate
    // block configuration, so their lists start empty.
    const Row rows[] = {
        {"libraries", d.create_context(1), &Basic::add_libraries, &Basic::sub_libraries,
         &Basic::gen_libraries, l1, l2, l3},
        {"constituents", d.create_group(1, "g"), &Basic::add_constituents, &Basic::sub_constituents,
         &Basic::gen_constituents, a, b, c},
        {"attr_objects", d.create_attr_spec(1), &Basic::add_attr_objects, &Basic::sub_attr_objects,
         &Basic::gen_attr_objects, a, b, c},
        {"guarded_signals", d.create_disc_spec(1), &Basic::add_guarded_signals,
         &Basic::sub_guarded_signals, &Basic::gen_guarded_signals, a, b, c},
        {"block_confs", d.create_block_conf(1), &Basic::add_block_confs, &Basic::sub_block_confs,
         &Basic::gen_block_confs, bc1, bc2, bc3},
        {"comp_confs", d.create_block_conf(1), &Basic::add_comp_confs, &Basic::sub_comp_confs,
         &Basic::gen_comp_confs, cc1, cc2, cc3},
    };
    for (const Row &r : rows) {
        Basic &o = *r.owner;
        // x is added three times, so the list holds x, y, x, z, x before the removal.
        for (Basic *n : {r.x, r.y, r.x, r.z, r.x})
            ASSERT_EQ((o.*r.add)(n), 1) << r.list;
        // The scope is recorded after the adds. Where an add sets the scope to the owner
        // (libraries, block_confs, comp_confs), sub must not reset it.
        Basic *scopeBefore = r.x->hasScope() ? r.x->get_scope() : nullptr;
        // One sub call removes all three occurrences of x, leaving y then z in their original
        // order.
        EXPECT_EQ((o.*r.sub)(r.x), 1) << r.list;
        SLList<Basic *> left = (o.*r.gen)();
        EXPECT_EQ(std::vector<Basic *>(left.begin(), left.end()), (std::vector<Basic *>{r.y, r.z}))
            << r.list;
        if (r.x->hasScope()) {
            EXPECT_EQ(r.x->get_scope(), scopeBefore) << r.list << " scope untouched";
        }
        // Removing a node that is no longer listed still answers 1 and reports nothing. The next
        // line checks the same for null.
        EXPECT_EQ((o.*r.sub)(r.x), 1) << r.list << " not listed";
        EXPECT_EQ((o.*r.sub)(nullptr), 1) << r.list << " null";
        // The list still has its two nodes after the two no-op removals.
        EXPECT_EQ((o.*r.gen)().length(), 2) << r.list;
        // A gen copy is the caller's: changing it leaves the list alone.
        SLList<Basic *> copy = (o.*r.gen)();
        copy.append(r.x);
        EXPECT_EQ((o.*r.gen)().length(), 2) << r.list;
    }
    EXPECT_EQ(reports.take(), "");
}

// The lists a unit holds register their names in the unit's own table as the
// list kind says; a list the unit lacks is Basic's and stores nothing.
TEST(NodeClasses, UnitListsRegisterNamesInTheUnitsTable) {
    Design d;
    Reports reports;
    Basic *entity = d.create_entity(1, "e");
    // The entity is its own symbol table, reached by casting to _symbols rather than through a
    // separate object.
    auto *table = dynamic_cast<_symbols *>(entity);
    ASSERT_NE(table, nullptr);
    Basic *port = d.create_signal(2, "Clk", mode_in, sig_null);
    Basic *generic = d.create_constant(3, "Width", mode_in);
    Basic *attrSpec = d.create_attr_spec(4);
    Basic *comment = d.create_comment(5, "--HOX");
    ASSERT_EQ(entity->add_ports(port), 1);
    ASSERT_EQ(entity->add_generics(generic), 1);
    ASSERT_EQ(entity->add_attr_specs(attrSpec), 1);
    ASSERT_EQ(entity->add_comments(comment), 1);
    // Lookup ignores case: the port named "Clk" is found under "CLK", and the generic named
    // "Width" under "width". front is the first entry found for that name.
    EXPECT_EQ(table->lookup("CLK").front(), port);
    EXPECT_EQ(table->lookup("width").front(), generic);
    EXPECT_EQ(port->get_scope(), entity);
    // An attribute spec added to the entity still gets the entity as its scope.
    EXPECT_EQ(attrSpec->get_scope(), entity);
    EXPECT_EQ(reports.take(), "");

    // Lists the class does not hold: a relation error naming Basic's operation.
    Design pkgUnit, bodyUnit, confUnit;
    Basic *pkg = pkgUnit.create_package(1, "p");
    // A package holds no ports, so add_ports falls to Basic, answers 0 and reports kNonexisting
    // rather than a validator message.
    EXPECT_EQ(pkg->add_ports(port), 0);
    EXPECT_EQ(reports.take(), kNonexisting);
    EXPECT_EQ(entity->add_components(d.create_component(1, "c")), 0);
    EXPECT_EQ(reports.take(), kNonexisting);
    Basic *packBody = bodyUnit.create_pack_body(1, "p");
    EXPECT_EQ(packBody->add_signals(port), 0);
    EXPECT_EQ(reports.take(), kNonexisting);
    // Even a null argument gets kNonexisting here. The operation is Basic's, so the
    // configuration's own null refusal never applies.
    EXPECT_EQ(confUnit.create_configuration(1, "c")->add_types(nullptr), 0);
    EXPECT_EQ(reports.take(), kNonexisting);
    // The refused adds left the port's scope at the entity that first took it.
    EXPECT_EQ(port->get_scope(), entity);
}

// A component's interface takes the component as scope but, having no symbol
// table, registers nothing; a subprogram body registers its parameters, a
// declaration only lists them.
TEST(NodeClasses, InterfaceListsRegisterOnlyWhereThereIsATable) {
    Design d;
    Reports reports;
    Basic *component = d.create_component(1, "c");
    Basic *port = d.create_signal(1, "p", mode_out, sig_null);
    // The component accepts the port and sets its scope, as the checks below show.
    ASSERT_EQ(component->add_ports(port), 1);
    EXPECT_EQ(port->get_scope(), component);
    EXPECT_EQ(component->gen_ports().front(), port);

    Basic *body = d.create_subprogram(1, sub_func_body, "f");
    Basic *decl = d.create_subprogram(1, sub_function, "f");
    Basic *param = d.create_constant(1, "x", mode_in);
    Basic *param2 = d.create_variable(1, "y", mode_inout);
    ASSERT_EQ(body->add_parameters(param), 1);
    EXPECT_EQ(param->get_scope(), body);
    // The function body registers its parameter, so the case-insensitive lookup finds x under "X".
    EXPECT_EQ(dynamic_cast<_symbols *>(body)->lookup("X").front(), param);
    ASSERT_EQ(decl->add_parameters(param2), 1);
    EXPECT_EQ(param2->get_scope(), decl);
    EXPECT_EQ(decl->gen_parameters().front(), param2);
    EXPECT_EQ(reports.take(), "");
    // A subprogram declaration has no symbol table of its own, so regist is Basic's and reports
    // kNonexisting.
    decl->regist("y", param2);
    EXPECT_EQ(reports.take(), kNonexisting);
    // A comment is refused as a parameter with the parameter validator's relation message.
    EXPECT_EQ(decl->add_parameters(d.create_comment(1, "--")), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as a parameter."));

    // Subprogram kinds as the predicates see them.
    for (subprog_kind k : {sub_procedure, sub_proc_body, sub_function, sub_func_body}) {
        Basic *s = d.create_subprogram(1, k, "s");
        EXPECT_EQ(s->isProcedure(), k == sub_procedure || k == sub_proc_body) << k;
        EXPECT_EQ(s->isFunction(), k == sub_function || k == sub_func_body) << k;
    }
    // A signal is not a subprogram, so isFunction falls to Basic, which answers 0.
    EXPECT_EQ(d.create_signal(1, "s", mode_null, sig_null)->isFunction(), 0);
    EXPECT_EQ(reports.take(), "");
}
