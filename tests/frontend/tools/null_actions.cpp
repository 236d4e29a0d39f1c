// Grammar actions that build nothing: each consumes its arguments as the real
// action would and answers a placeholder. Placeholders are opaque addresses
// the parser only passes on; while tracing, each one carries a description of
// the name, expression or node it stands for, so that a traced call shows
// the whole parse tree it received.
#include "null_actions.h"

#include <climits>
#include <deque>
#include <initializer_list>
#include <set>
#include <string>

#include "action.h"
#include "ir/globals.h"
#include "parse_state.h"

namespace {

// Each placeholder the parser receives is the address of one of these, cast to castNode or Basic.
// The text is read back only through str, and only when tracing.
struct Placeholder {
    std::string text;
};

// Non-null exactly while tracing. Each traced call appends one line to the string it points to.
std::string *sink = nullptr;
// Names of actions that answer null instead of a placeholder. Only the block, component
// configuration and configuration specification actions consult it.
std::set<std::string> refused;
// Name of the one action that throws Abandon on entry. Only architecture_body and primary compare
// against it.
std::string thrower;
// Regions opened minus regions closed. open_regions reports it so a test can check that opens and
// closes balance.
int regions = 0;
// A deque is used because push_back keeps the addresses of earlier elements valid, and those
// addresses are the placeholders already handed to the parser.
std::deque<Placeholder> described;
// Shared by every placeholder made while not tracing. Its text is never set, so untraced
// placeholders are all one address and carry no description.
Placeholder anonymous;

bool tracing() { return sink != nullptr; }

// Answers a fresh described placeholder while tracing, else the shared anonymous one. The text is
// moved in, so callers build it only when tracing.
template <class T>
T *placeholder(std::string text) {
    if (!tracing())
        return reinterpret_cast<T *>(&anonymous);
    described.push_back({std::move(text)});
    return reinterpret_cast<T *>(&described.back());
}
// Thin typed wrappers, so each action states which kind of placeholder it answers.
castNode *cnode(std::string text) { return placeholder<castNode>(std::move(text)); }
Basic *node(std::string text) { return placeholder<Basic>(std::move(text)); }

// Descriptions of argument values.
std::string str(const char *text) { return text ? text : "null"; }
// Reverses the cast made by placeholder, so the pointer must be null or one this file handed out
// since the last trace_to.
std::string str(castNode *n) { return n ? reinterpret_cast<Placeholder *>(n)->text : "null"; }
std::string str(Basic *n) { return n ? reinterpret_cast<Placeholder *>(n)->text : "null"; }
// Describes any list whose element type has a str overload, for example "[a, b]"; a null list
// shows as "null". The first-item check keeps ", " from leading the output.
template <class T>
std::string str(SLList<T> *list) {
    if (!list)
        return "null";
    std::string out = "[";
    for (T item : *list) {
        if (out.size() > 1)
            out += ", ";
        out += str(item);
    }
    return out + "]";
}
// Each enum is shown by indexing its name table, so the value must lie within that table.
std::string str(object_type k) { return objectType[k]; }
std::string str(mode_kind k) { return modeKind[k]; }
std::string str(signal_kind k) { return signalKind[k]; }
std::string str(assign_option k) { return assignOption[k]; }
std::string str(stmt_kind k) { return stmtKind[k]; }
std::string str(subprog_kind k) { return subprogKind[k]; }
std::string str(int n) { return std::to_string(n); }

// What the grammar hands over is released here, after it was described.
void release(char *text) { delete[] text; }
// Every string in the list is freed with delete[] before the list itself, so each must have been
// allocated with new[].
void release(SLList<char *> *names) {
    if (!names)
        return;
    for (char *text : *names)
        delete[] text;
    delete names;
}
// Deletes only the list. Its items are placeholders owned by described or anonymous and must not
// be deleted.
void release(SLList<castNode *> *list) { delete list; }
void release(SLList<Basic *> *list) { delete list; }

// Marks a pop from an empty anchor stack; lineText shows it as "?".
constexpr int noAnchor = INT_MIN;

// Pops one line anchor; an empty stack is shown, not a crash.
int popAnchor() { return anchLines.empty() ? noAnchor : anchLines.pop(); }
std::string lineText(int line) { return line == noAnchor ? "?" : std::to_string(line); }

// Pops the line anchor of a statement or subprogram: " @line" while tracing.
std::string anchor() {
    // The anchor is popped whether or not tracing, so the anchor stack ends in the same state
    // either way.
    int line = popAnchor();
    return tracing() ? " @" + lineText(line) : std::string();
}

// Pops one anchor per name, the last name's on top, and releases the names:
// "[a@3, b@4]" while tracing.
std::string anchored(SLList<char *> *names) {
    // The count is taken up front because names is released at the end.
    int count = names ? names->length() : 0;
    std::deque<int> lines;
    // push_front reverses the pop order so lines[i] belongs to the i-th name. With names [a, b]
    // and anchors 4 on top of 3: pop 4 gives [4], pop 3 gives [3, 4], and the result is "[a@3,
    // b@4]".
    for (int i = 0; i < count; ++i)
        lines.push_front(popAnchor());
    std::string out;
    if (tracing()) {
        out = "[";
        int i = 0;
        for (char *name : *names) {
            if (i)
                out += ", ";
            out += str(name) + "@" + lineText(lines[i++]);
        }
        out += "]";
    }
    // Released even when not tracing, so ownership does not depend on tracing.
    release(names);
    return out;
}

// Appends one trace line: the action name, its arguments joined by ", ", then the tail. For
// example emit("wait_statement", {"null", "[clk]", "null", "null"}, " @7") adds
// "wait_statement(null, [clk], null, null) @7".
void emit(const char *action, std::initializer_list<std::string> args,
          const std::string &tail = std::string()) {
    std::string line = action;
    line += "(";
    bool first = true;
    for (const std::string &arg : args) {
        if (!first)
            line += ", ";
        line += arg;
        first = false;
    }
    *sink += line + ")" + tail + "\n";
}

// The arguments are evaluated only while tracing. Any step that must happen regardless, such as
// popping an anchor, is done before TRACE rather than inside it. The do/while lets TRACE(...);
// stand as one statement.
#define TRACE(...)             \
    do {                       \
        if (tracing())         \
            emit(__VA_ARGS__); \
    } while (0)

// Answers its argument so an action can count the region and return its placeholder in one
// expression.
Basic *openRegion(Basic *region) {
    ++regions;
    return region;
}
void closeRegion() { --regions; }

}  // namespace

namespace null_actions {

// Passing null stops tracing. The descriptions and the region count are cleared either way, so
// placeholders made before this call must not be described afterwards.
void trace_to(std::string *target) {
    sink = target;
    described.clear();
    regions = 0;
}

// A null name clears every refusal; otherwise the name is added and stays until cleared.
void refuse(const char *action) {
    if (action)
        refused.insert(action);
    else
        refused.clear();
}

// Only one action can throw at a time; a null name clears it.
void throw_from(const char *action) { thrower = action ? action : ""; }

int open_regions() { return regions; }

}  // namespace null_actions

// Freed untraced, as a comment yields no call worth showing.
void comment(char *text) { release(text); }

// The line number is ignored. The region is counted and passed back unchanged.
Basic *push_region(Basic *region, int) { return openRegion(region); }

// Traced with no arguments; it closes one region and answers null.
Basic *pop_region(int) {
    TRACE("pop_region", {});
    closeRegion();
    return nullptr;
}

// Nothing is built, so nothing is released; not traced, as it is no
// construct of the source.
void construct_parsed() {}

// The context is shown as the whole description it carries.
void design_file(Basic *context) { TRACE("design_file", {str(context)}); }

// Starts a unit (empty list) or adds library clauses; answers the context.
Basic *context_clause(SLList<char *> *names) {
    // The anchors for the library names are popped inside anchored, which also frees the names.
    std::string lines = anchored(names);
    TRACE("context_clause", {lines});
    return node("context");
}

Basic *use_clause_name(char *first, char *second, char *third) {
    TRACE("use_clause_name", {str(first), str(second), str(third)});
    release(first);
    release(second);
    release(third);
    return node("use");
}

// The region opened here is closed by entity_declaration_suffix.
Basic *entity_declaration(Basic *context, char *name) {
    TRACE("entity_declaration", {str(context), str(name)});
    release(name);
    return openRegion(node("entity"));
}

void entity_declaration_suffix(char *endName) {
    TRACE("entity_declaration_suffix", {str(endName)});
    release(endName);
    closeRegion();
}

Basic *architecture_body(Basic *context, char *name, char *library, char *entity) {
    // Throws before anything is traced, released or counted, so the trace and the region count
    // stay as they were.
    if (thrower == "architecture_body")
        throw null_actions::Abandon();
    TRACE("architecture_body", {str(context), str(name), str(library), str(entity)});
    release(name);
    release(library);
    release(entity);
    return openRegion(node("architecture"));
}

void architecture_body_suffix(char *endName) {
    TRACE("architecture_body_suffix", {str(endName)});
    release(endName);
    closeRegion();
}

Basic *package_declaration(Basic *context, char *name) {
    TRACE("package_declaration", {str(context), str(name)});
    release(name);
    return openRegion(node("package"));
}

void package_declaration_suffix(char *endName) {
    TRACE("package_declaration_suffix", {str(endName)});
    release(endName);
    closeRegion();
}

Basic *package_body(Basic *context, char *name) {
    TRACE("package_body", {str(context), str(name)});
    release(name);
    return openRegion(node("package body"));
}

void package_body_suffix(char *endName) {
    TRACE("package_body_suffix", {str(endName)});
    release(endName);
    closeRegion();
}

Basic *configuration_declaration(Basic *context, char *name, char *library, char *entity) {
    TRACE("configuration_declaration", {str(context), str(name), str(library), str(entity)});
    release(name);
    release(library);
    release(entity);
    return openRegion(node("configuration"));
}

void configuration_declaration_suffix(char *endName) {
    TRACE("configuration_declaration_suffix", {str(endName)});
    release(endName);
    closeRegion();
}

// A block or component that does not resolve still opens a region, as the
// real actions do; a configuration specification that does not opens none.
Basic *block_specification(char *name, castNode *index) {
    TRACE("block_specification", {str(name), str(index)});
    // The text is built before release, which frees name.
    std::string text = tracing() ? "for " + str(name) : std::string();
    release(name);
    openRegion(nullptr);
    return refused.count("block_specification") ? nullptr : node(text);
}

// As with block_specification, the region is counted even when the answer is refused.
Basic *component_configuration(SLList<char *> *labels, castNode *component) {
    TRACE("component_configuration", {str(labels), str(component)});
    release(labels);
    openRegion(nullptr);
    return refused.count("component_configuration") ? nullptr : node("component configuration");
}

void component_configuration_suffix() {
    TRACE("component_configuration_suffix", {});
    closeRegion();
}

void incremental_binding() { TRACE("incremental_binding", {}); }

Basic *configuration_specification(SLList<char *> *labels, castNode *component) {
    TRACE("configuration_specification", {str(labels), str(component)});
    release(labels);
    // Unlike the two actions above, a refusal returns before any region is opened.
    if (refused.count("configuration_specification"))
        return nullptr;
    return openRegion(node("configuration specification"));
}

void configuration_specification_suffix() {
    TRACE("configuration_specification_suffix", {});
    closeRegion();
}

void entity_aspect(object_type kind, castNode *name, char *architecture) {
    TRACE("entity_aspect", {str(kind), str(name), str(architecture)});
    release(architecture);
}

// postponed is shown as a plain number.
Basic *proc_call_or_comp_inst(char *label, castNode *name, stmt_kind kind, int postponed) {
    TRACE("proc_call_or_comp_inst", {str(label), str(name), str(kind), str(postponed)});
    release(label);
    return openRegion(node("call"));
}

Basic *component_instantiation(object_type kind, char *label, castNode *unit,
                               char *architecture) {
    TRACE("component_instantiation", {str(kind), str(label), str(unit), str(architecture)});
    release(label);
    release(architecture);
    return openRegion(node("instance"));
}

Basic *block_statement(char *label, castNode *guard) {
    TRACE("block_statement", {str(label), str(guard)});
    release(label);
    return openRegion(node("block"));
}

void block_statement_suffix(char *endLabel) {
    TRACE("block_statement_suffix", {str(endLabel)});
    release(endLabel);
    closeRegion();
}

Basic *generation_scheme(char *parameter, castNode *range) {
    // A null parameter marks an if scheme. For parameter "i" and range "0 to 3" the text is "for i
    // in 0 to 3"; with no parameter and condition "c" it is "if c".
    std::string text =
        tracing() ? (parameter ? "for " + str(parameter) + " in " : "if ") + str(range) : "";
    release(parameter);
    return node(text);
}

Basic *generate_statement(char *label, Basic *scheme) {
    TRACE("generate_statement", {str(label), str(scheme)});
    release(label);
    return openRegion(node("generate"));
}

void generate_statement_suffix(char *endLabel) {
    TRACE("generate_statement_suffix", {str(endLabel)});
    release(endLabel);
    closeRegion();
}

Basic *process_statement(char *label, SLList<castNode *> *sensitivity) {
    // The statement's anchor is popped before TRACE, which would skip it when not tracing.
    std::string at = anchor();
    TRACE("process_statement", {str(label), str(sensitivity)}, at);
    release(label);
    release(sensitivity);
    return openRegion(node("process"));
}

void process_statement_suffix(char *endLabel) {
    TRACE("process_statement_suffix", {str(endLabel)});
    release(endLabel);
    closeRegion();
}

Basic *concurrent_assertion_statement(char *label, castNode *condition, castNode *report,
                                      castNode *severity) {
    std::string at = anchor();
    TRACE("concurrent_assertion_statement",
          {str(label), str(condition), str(report), str(severity)}, at);
    release(label);
    return node("assertion");
}

Basic *conditional_signal_assignment(char *label, castNode *target, castNode *reject,
                                     assign_option option, SLList<Basic *> *waveforms) {
    std::string at = anchor();
    TRACE("conditional_signal_assignment",
          {str(label), str(target), str(reject), str(option), str(waveforms)}, at);
    release(label);
    release(waveforms);
    return node("assignment");
}

SLList<Basic *> *conditional_waveforms(SLList<Basic *> *waveforms, castNode *condition,
                                       SLList<Basic *> *rest) {
    // The described waveforms and condition go to the front of rest, so alternatives keep source
    // order. For example "[x<=1] when c". rest must be non-null.
    std::string text = tracing() ? str(waveforms) + " when " + str(condition) : "";
    release(waveforms);
    rest->prepend(node(text));
    return rest;
}

Basic *selected_signal_assignment(char *label, castNode *selector, castNode *target,
                                  castNode *reject, assign_option option) {
    std::string at = anchor();
    TRACE("selected_signal_assignment",
          {str(label), str(selector), str(target), str(reject), str(option)}, at);
    release(label);
    return openRegion(node("selected assignment"));
}

SLList<Basic *> *selected_waveforms(SLList<Basic *> *waveforms, SLList<castNode *> *choices) {
    TRACE("selected_waveforms", {str(waveforms), str(choices)});
    release(waveforms);
    release(choices);
    // The waveforms and choices are only traced and freed; the answer is null, not a list.
    return nullptr;
}

// Each element shows the target it was typed after.
SLList<Basic *> *waveforms(SLList<Basic *> *list, castNode *value, castNode *time) {
    std::string text;
    if (tracing()) {
        // For target "x", value "1" and time "5 ns" the text is "x<=1 after 5 ns"; a null value
        // shows as "unaffected". list must be non-null.
        text = str(curTarget) + "<=" + (value ? str(value) : "unaffected");
        if (time)
            text += " after " + str(time);
    }
    list->append(node(text));
    return list;
}

void generic_map_aspect(SLList<castNode *> *associations) {
    TRACE("generic_map_aspect", {str(associations)});
    release(associations);
}

void port_map_aspect(SLList<castNode *> *associations) {
    TRACE("port_map_aspect", {str(associations)});
    release(associations);
}

castNode *association_element(castNode *formal, castNode *actual) {
    // Without a formal only the actual is shown, and a null actual shows as "open": for example "a
    // => b", "a => open" or "b".
    if (!tracing())
        return cnode("");
    std::string value = actual ? str(actual) : "open";
    return cnode(formal ? str(formal) + " => " + value : value);
}

Basic *wait_statement(char *label, SLList<castNode *> *sensitivity, castNode *condition,
                      castNode *timeout) {
    std::string at = anchor();
    TRACE("wait_statement", {str(label), str(sensitivity), str(condition), str(timeout)}, at);
    release(label);
    release(sensitivity);
    return node("wait");
}

Basic *assertion_statement(char *label, castNode *condition, castNode *report,
                           castNode *severity) {
    std::string at = anchor();
    TRACE("assertion_statement", {str(label), str(condition), str(report), str(severity)}, at);
    release(label);
    return node("assertion");
}

Basic *report_statement(char *label, castNode *report, castNode *severity) {
    std::string at = anchor();
    TRACE("report_statement", {str(label), str(report), str(severity)}, at);
    release(label);
    return node("report");
}

Basic *signal_assignment(char *label, castNode *target, castNode *reject, assign_option option,
                         SLList<Basic *> *waveforms) {
    std::string at = anchor();
    TRACE("signal_assignment", {str(label), str(target), str(reject), str(option), str(waveforms)},
          at);
    release(label);
    release(waveforms);
    return node("assignment");
}

Basic *variable_assignment(char *label, castNode *target, castNode *value) {
    std::string at = anchor();
    TRACE("variable_assignment", {str(label), str(target), str(value)}, at);
    release(label);
    return node("assignment");
}

Basic *exit_statement(char *label, char *loopLabel, castNode *condition) {
    std::string at = anchor();
    TRACE("exit_statement", {str(label), str(loopLabel), str(condition)}, at);
    release(label);
    release(loopLabel);
    return node("exit");
}

Basic *next_statement(char *label, char *loopLabel, castNode *condition) {
    std::string at = anchor();
    TRACE("next_statement", {str(label), str(loopLabel), str(condition)}, at);
    release(label);
    release(loopLabel);
    return node("next");
}

// Pops no anchor, unlike the statements above that call anchor.
Basic *null_statement(char *label) {
    TRACE("null_statement", {str(label)});
    release(label);
    return node("null");
}

Basic *return_statement(char *label, castNode *value) {
    TRACE("return_statement", {str(label), str(value)});
    release(label);
    return node("return");
}

// The if statement and its first alternative are two regions.
Basic *if_statement(char *label, castNode *condition) {
    // The first region is counted under a null placeholder; the second answers the "if" node.
    // if_statement_suffix closes only one of them.
    TRACE("if_statement", {str(label), str(condition)});
    release(label);
    openRegion(nullptr);
    return openRegion(node("if"));
}

// Each elsif alternative opens one more region.
Basic *if_statement_elsif(castNode *condition) {
    TRACE("if_statement_elsif", {str(condition)});
    return openRegion(node("alternative"));
}

void if_statement_suffix(char *endLabel) {
    TRACE("if_statement_suffix", {str(endLabel)});
    release(endLabel);
    closeRegion();
}

Basic *case_statement(char *label, castNode *selector) {
    TRACE("case_statement", {str(label), str(selector)});
    release(label);
    return openRegion(node("case"));
}

// Each alternative opens one more region, alongside the one opened by case_statement.
Basic *case_statement_alternative(SLList<castNode *> *choices) {
    TRACE("case_statement_alternative", {str(choices)});
    release(choices);
    return openRegion(node("alternative"));
}

void case_statement_suffix(char *endLabel) {
    TRACE("case_statement_suffix", {str(endLabel)});
    release(endLabel);
    closeRegion();
}

// As generation_scheme, but a null parameter reads "while", so a while loop on c gives "while c".
Basic *iteration_scheme(char *parameter, castNode *range) {
    std::string text =
        tracing() ? (parameter ? "for " + str(parameter) + " in " : "while ") + str(range) : "";
    release(parameter);
    return node(text);
}

Basic *loop_statement(char *label, Basic *scheme) {
    TRACE("loop_statement", {str(label), str(scheme)});
    release(label);
    return openRegion(node("loop"));
}

void loop_statement_suffix(char *endLabel) {
    TRACE("loop_statement_suffix", {str(endLabel)});
    release(endLabel);
    closeRegion();
}

// anchored frees the names. Releasing subtype frees only its list, not the placeholders in it.
void constant_declaration(SLList<char *> *names, mode_kind mode, SLList<castNode *> *subtype,
                          castNode *value) {
    std::string lines = anchored(names);
    TRACE("constant_declaration", {lines, str(mode), str(subtype), str(value)});
    release(subtype);
}

void signal_declaration(SLList<char *> *names, mode_kind mode, SLList<castNode *> *subtype,
                        signal_kind kind, castNode *value) {
    std::string lines = anchored(names);
    TRACE("signal_declaration", {lines, str(mode), str(subtype), str(kind), str(value)});
    release(subtype);
}

void variable_declaration(SLList<char *> *names, SLList<castNode *> *subtype, castNode *value) {
    std::string lines = anchored(names);
    TRACE("variable_declaration", {lines, str(subtype), str(value)});
    release(subtype);
}

void file_declaration(SLList<char *> *names, SLList<castNode *> *subtype, mode_kind mode,
                      castNode *fileName, castNode *openKind) {
    std::string lines = anchored(names);
    TRACE("file_declaration", {lines, str(subtype), str(mode), str(fileName), str(openKind)});
    release(subtype);
}

// One interface object per name, described as the whole declaration.
SLList<Basic *> *interface_declaration(object_type kind, SLList<char *> *names, mode_kind mode,
                                       SLList<castNode *> *subtype, signal_kind sigKind,
                                       castNode *value) {
    // The count is taken before anchored, which deletes names.
    int count = names ? names->length() : 0;
    std::string lines = anchored(names);
    auto *objects = new SLList<Basic *>;
    std::string text;
    if (tracing())
        text = "interface(" + str(kind) + ", " + lines + ", " + str(mode) + ", " + str(subtype) +
               ", " + str(sigKind) + ", " + str(value) + ")";
    // Each name gets its own entry carrying the same description. Untraced entries all share the
    // anonymous address.
    for (int i = 0; i < count; ++i)
        objects->append(node(text));
    release(subtype);
    return objects;
}

// The objects in more are moved into list, and only more's list is deleted.
SLList<Basic *> *formal_parameters(SLList<Basic *> *list, SLList<Basic *> *more) {
    for (Basic *object : *more)
        list->append(object);
    release(more);
    return list;
}

void interface_constant_declaration(SLList<char *> *names, mode_kind mode,
                                    SLList<castNode *> *subtype, castNode *value) {
    std::string lines = anchored(names);
    TRACE("interface_constant_declaration", {lines, str(mode), str(subtype), str(value)});
    release(subtype);
}

void interface_signal_declaration(SLList<char *> *names, mode_kind mode,
                                  SLList<castNode *> *subtype, signal_kind kind, castNode *value) {
    std::string lines = anchored(names);
    TRACE("interface_signal_declaration", {lines, str(mode), str(subtype), str(kind), str(value)});
    release(subtype);
}

Basic *subprogram_declaration(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                              castNode *returnType) {
    // Subprogram declarations and bodies each pop their own anchor.
    std::string at = anchor();
    TRACE("subprogram_declaration", {str(kind), str(designator), str(parameters), str(returnType)},
          at);
    release(designator);
    release(parameters);
    return node("subprogram");
}

Basic *subprogram_body(subprog_kind kind, char *designator, SLList<Basic *> *parameters,
                       castNode *returnType) {
    std::string at = anchor();
    TRACE("subprogram_body", {str(kind), str(designator), str(parameters), str(returnType)}, at);
    release(designator);
    release(parameters);
    return openRegion(node("subprogram body"));
}

void subprogram_body_suffix(char *endDesignator) {
    TRACE("subprogram_body_suffix", {str(endDesignator)});
    release(endDesignator);
    closeRegion();
}

// Closes one region on its own, just as subprogram_body_suffix does.
void subprogram_body_end(subprog_kind kind, char *endDesignator) {
    TRACE("subprogram_body_end", {str(kind), str(endDesignator)});
    release(endDesignator);
    closeRegion();
}

void component_declaration_end(char *endName) {
    TRACE("component_declaration_end", {str(endName)});
    release(endName);
}

void type_definition_end(type_kind kind, const char *typeName, char *endName) {
    // type_kind has no name table here, so it is shown as its number.
    TRACE("type_definition_end", {std::to_string(kind), str(typeName), str(endName)});
    release(endName);
}

// Always answers 1.
int group_allowed_in_configuration() { return 1; }

Basic *component_declaration(char *name) {
    TRACE("component_declaration", {str(name)});
    release(name);
    return openRegion(node("component"));
}

Basic *alias_declaration(char *designator, SLList<castNode *> *subtype, castNode *name,
                         SLList<castNode *> *signature) {
    TRACE("alias_declaration", {str(designator), str(subtype), str(name), str(signature)});
    release(designator);
    release(subtype);
    release(signature);
    return node("alias");
}

Basic *attribute_declaration(char *name, castNode *typeMark) {
    TRACE("attribute_declaration", {str(name), str(typeMark)});
    release(name);
    return node("attribute");
}

Basic *attribute_specification(char *attribute, SLList<castNode *> *entities, char *entityClass,
                               castNode *value) {
    TRACE("attribute_specification",
          {str(attribute), str(entities), str(entityClass), str(value)});
    release(attribute);
    release(entities);
    release(entityClass);
    return node("attribute specification");
}

Basic *disconnection_specification(SLList<castNode *> *signals, castNode *typeMark,
                                   castNode *time) {
    TRACE("disconnection_specification", {str(signals), str(typeMark), str(time)});
    release(signals);
    return node("disconnection specification");
}

Basic *subtype_declaration(char *name, SLList<castNode *> *subtype) {
    TRACE("subtype_declaration", {str(name), str(subtype)});
    release(name);
    release(subtype);
    return node("subtype");
}

// The result always has three entries, any of which may be null. For example "[null, integer,
// null]" when there is no resolution or constraint.
SLList<castNode *> *subtype_indication(castNode *resolution, castNode *typeMark,
                                       castNode *constraint) {
    auto *indication = new SLList<castNode *>;
    indication->append(resolution);
    indication->append(typeMark);
    indication->append(constraint);
    return indication;
}

Basic *access_type_definition(char *name, SLList<castNode *> *subtype) {
    TRACE("access_type_definition", {str(name), str(subtype)});
    release(name);
    release(subtype);
    return node("type");
}

Basic *file_type_definition(char *name, castNode *typeMark) {
    TRACE("file_type_definition", {str(name), str(typeMark)});
    release(name);
    return node("type");
}

Basic *enumeration_type_definition(char *name, SLList<char *> *literals) {
    TRACE("enumeration_type_definition", {str(name), str(literals)});
    release(name);
    release(literals);
    return node("type");
}

Basic *integer_float_type_definition(char *name, castNode *range) {
    TRACE("integer_float_type_definition", {str(name), str(range)});
    release(name);
    return node("type");
}

Basic *physical_type_definition(char *name, castNode *range, SLList<Basic *> *units) {
    TRACE("physical_type_definition", {str(name), str(range), str(units)});
    release(name);
    release(units);
    return node("type");
}

Basic *constrained_array_definition(char *name, SLList<castNode *> *indexes,
                                    SLList<castNode *> *element) {
    TRACE("constrained_array_definition", {str(name), str(indexes), str(element)});
    release(name);
    release(indexes);
    release(element);
    return node("type");
}

Basic *unconstrained_array_definition(char *name, SLList<Basic *> *indexes,
                                      SLList<castNode *> *element) {
    TRACE("unconstrained_array_definition", {str(name), str(indexes), str(element)});
    release(name);
    release(indexes);
    release(element);
    return node("type");
}

Basic *record_type_definition(char *name, SLList<Basic *> *fields) {
    TRACE("record_type_definition", {str(name), str(fields)});
    release(name);
    release(fields);
    return node("type");
}

Basic *incomplete_type_definition(char *name) {
    TRACE("incomplete_type_definition", {str(name)});
    release(name);
    return node("type");
}

// With a base unit the text is "ns = 1000 ps", or "u = ps" without a value; with no base unit it
// is just the unit name. list must be non-null.
SLList<Basic *> *unit_declarations(SLList<Basic *> *list, char *unit, char *value,
                                   char *baseUnit) {
    std::string text;
    if (tracing()) {
        text = str(unit);
        if (baseUnit)
            text += " = " + (value ? str(value) + " " : std::string()) + str(baseUnit);
    }
    release(unit);
    release(value);
    release(baseUnit);
    list->append(node(text));
    return list;
}

// Appends one entry per name, each described as "[a@3, b@4] : [null, integer, null]"; the count is
// taken before anchored frees the names.
SLList<Basic *> *field_declaration(SLList<Basic *> *list, SLList<char *> *names,
                                   SLList<castNode *> *subtype) {
    int count = names ? names->length() : 0;
    std::string lines = anchored(names);
    std::string text = tracing() ? lines + " : " + str(subtype) : "";
    for (int i = 0; i < count; ++i)
        list->append(node(text));
    release(subtype);
    return list;
}

// A typeMark "natural" gives "natural range <>".
SLList<Basic *> *discrete_unconstraint_ranges(SLList<Basic *> *list, castNode *typeMark) {
    list->append(node(tracing() ? str(typeMark) + " range <>" : ""));
    return list;
}

Basic *group_template_declaration(char *name, SLList<char *> *entries) {
    TRACE("group_template_declaration", {str(name), str(entries)});
    release(name);
    release(entries);
    return node("group template");
}

Basic *group_declaration(char *name, castNode *templateName, SLList<castNode *> *constituents) {
    TRACE("group_declaration", {str(name), str(templateName), str(constituents)});
    release(name);
    release(constituents);
    return node("group");
}

// The string is kept, not copied; it is freed with the list by release.
SLList<char *> *build_strings(SLList<char *> *list, char *text) {
    list->append(text);
    return list;
}

SLList<castNode *> *build_cnods(SLList<castNode *> *list, castNode *item) {
    list->append(item);
    return list;
}

// The name is described before release frees it.
castNode *simple_name(char *text) {
    std::string name = tracing() ? str(text) : "";
    release(text);
    return cnode(name);
}

// Same as simple_name.
castNode *operator_symbol(char *text) { return simple_name(text); }

castNode *selected_name(castNode *prefix, char *suffix) {
    // A null suffix stands for "all", so prefix "work.pkg" gives "work.pkg.all".
    std::string text = tracing() ? str(prefix) + "." + (suffix ? suffix : "all") : "";
    release(suffix);
    return cnode(text);
}

castNode *attribute_name(castNode *prefix, SLList<castNode *> *signature, char *designator) {
    std::string text;
    // signature must be non-null while tracing. An empty signature is left out, giving
    // "clk'event"; otherwise "f[integer]'x".
    if (tracing())
        text = str(prefix) + (signature->empty() ? "" : str(signature)) + "'" + str(designator);
    release(signature);
    release(designator);
    return cnode(text);
}

castNode *parenth_name(castNode *prefix, SLList<castNode *> *items) {
    std::string text;
    if (tracing()) {
        text = str(items);
        // The list's brackets are stripped and replaced by parentheses: items "[1, 2]" becomes "1,
        // 2", so prefix "a" gives "a(1, 2)".
        text = str(prefix) + "(" + text.substr(1, text.size() - 2) + ")";
    }
    release(items);
    return cnode(text);
}

castNode *name_signature(char *designator, SLList<castNode *> *typeMarks) {
    std::string text;
    if (tracing())
        text = str(designator) + (typeMarks->empty() ? "" : str(typeMarks));
    release(designator);
    release(typeMarks);
    return cnode(text);
}

castNode *primary(char *literal, castNode *unit) {
    // Throws before describing or releasing the literal.
    if (thrower == "primary")
        throw null_actions::Abandon();
    std::string text;
    if (tracing())
        text = unit ? str(literal) + " " + str(unit) : str(literal);
    release(literal);
    return cnode(text);
}

castNode *binary_operator(castNode *left, operator_kind kind, castNode *right) {
    if (!tracing())
        return cnode("");
    // Every binary operation is fully parenthesized, so the trace shows how the parser nested
    // them: "((a + b) * c)".
    return cnode("(" + str(left) + " " + operatorKind[kind] + " " + str(right) + ")");
}

castNode *unary_operator(operator_kind kind, castNode *operand) {
    if (!tracing())
        return cnode("");
    // The operator name comes from operatorKind, so kind must index that table.
    return cnode("(" + std::string(operatorKind[kind]) + " " + str(operand) + ")");
}

castNode *aggregate(SLList<castNode *> *elements) {
    std::string text;
    if (tracing()) {
        text = str(elements);
        // As in parenth_name, the list's brackets become parentheses: "[1, 2]" gives "(1, 2)".
        text = "(" + text.substr(1, text.size() - 2) + ")";
    }
    release(elements);
    return cnode(text);
}

// A named element shows its choices, OTHERS as "others".
SLList<castNode *> *element_associations(SLList<castNode *> *list, SLList<castNode *> *choices,
                                         castNode *value) {
    // choices must be non-null. With no choices the value is positional and its own placeholder is
    // appended unchanged.
    if (choices->empty()) {
        list->append(value);
    } else {
        std::string text;
        if (tracing()) {
            for (castNode *choice : *choices)
                text += (text.empty() ? "" : " | ") + (choice ? str(choice) : "others");
            text += " => " + str(value);
        }
        list->append(cnode(text));
    }
    release(choices);
    return list;
}

castNode *qualified_expression(castNode *typeMark, castNode *operand) {
    // The operand is shown as its own description, so an aggregate operand reads "t'(1, 2)".
    return cnode(tracing() ? str(typeMark) + "'" + str(operand) : "");
}

castNode *allocator(castNode *indication, castNode *operand) {
    if (!tracing())
        return cnode("");
    // Without an operand only the subtype is shown, as "new t"; with one, "new t'x".
    return cnode("new " + str(indication) + (operand ? "'" + str(operand) : ""));
}

castNode *discrete_range(castNode *typeMark, castNode *range) {
    // A typeMark "integer" with range "0 to 7" gives "integer range 0 to 7".
    return cnode(tracing() ? str(typeMark) + " range " + str(range) : "");
}

castNode *range(castNode *left, operator_kind kind, castNode *right) {
    if (!tracing())
        return cnode("");
    // op_invalid marks a range given by a single operand, such as an attribute; only left is shown
    // and right is ignored.
    if (kind == op_invalid)
        return cnode(str(left));
    return cnode(str(left) + " " + operatorKind[kind] + " " + str(right));
}
