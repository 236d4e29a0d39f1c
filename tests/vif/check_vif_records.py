#!/usr/bin/env python3
"""Decodes every unit file of the sample design with its own description of
the records (written from the format, not from our tables) and checks each
node against the dump that the saving process printed of the units it built:
object kind, line, flag, name and kind codes from the attribute record, and
every link and list of the relation record, in the order of the format."""
import atexit
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

program = sys.argv[1]
root = tempfile.mkdtemp(prefix="hox_vif_records_")
atexit.register(shutil.rmtree, root, True)
dump = subprocess.run([program, "save", root], check=True, capture_output=True, text=True).stdout

# ---- the dump: unit label -> id -> text of the node's line
nodes = {}
unit = None
for line in dump.splitlines():
    if line.startswith("unit "):
        unit = line.split()[1]
        nodes[unit] = {}
    elif line.startswith("  #"):
        node_id = int(line.split()[0][1:])
        nodes[unit][node_id] = line

# ---- the format
LINK, LIST = "link", "list"


def record(spec):
    """'scope type ranges[] aliased_object' -> [(name, shape)]"""
    out = []
    for field in spec.split():
        out.append((field[:-2], LIST) if field.endswith("[]") else (field, LINK))
    return out


DECL = ("subprograms[] types[] constants[] signals[] files[] aliases[] attributes[] attr_specs[] "
        "components[] conf_specs[] disc_specs[] uses[] conc_stmts[] comments[] variables[] "
        "group_templs[] groups[]")
OBJECTS = {
    1: "scope type ranges[] aliased_object",
    2: "scope context entity " + DECL,
    3: "scope type",
    4: "scope attribute expression attr_objects[]",
    5: "scope uses[] block_spec index_spec block_confs[] comp_confs[] comments[]",
    6: "",
    7: "scope generics[] ports[]",
    8: "scope instances[] component entity_aspect generic_maps[] port_maps[] block_conf",
    9: "scope context entity attr_specs[] uses[] block_conf comments[] groups[]",
    10: "scope instances[] component entity_aspect generic_maps[] port_maps[]",
    11: "scope type ranges[] expression",
    12: "libraries[] uses[] comments[]",
    13: "scope type time_expr guarded_signals[]",
    14: "scope context generics[] ports[] subprograms[] types[] constants[] signals[] files[] "
        "aliases[] attributes[] attr_specs[] disc_specs[] uses[] conc_stmts[] comments[] "
        "variables[] group_templs[] groups[]",
    15: "scope type open_expr expression",
    16: "scope",
    17: "type",
    19: "scope context subprograms[] types[] constants[] signals[] files[] aliases[] "
        "components[] attributes[] attr_specs[] disc_specs[] uses[] comments[] variables[] "
        "group_templs[] groups[]",
    20: "scope context package subprograms[] types[] constants[] files[] aliases[] uses[] "
        "comments[] variables[] group_templs[] groups[]",
    21: "scope res_func type ranges[] expression",
    25: "ext_ref",
    26: "scope type ranges[] expression",
    27: "",
    28: "group_templ constituents[]",
}
BODY = ("subprograms[] types[] constants[] variables[] files[] aliases[] attributes[] "
        "attr_specs[] uses[] sequ_stmts[] comments[] group_templs[] groups[]")
SUBPROGRAMS = {
    1: "scope parameters[] comments[]",
    2: "scope parameters[] " + BODY,
    3: "scope type parameters[] comments[]",
    4: "scope type parameters[] " + BODY,
}
TYPES = {
    1: "scope res_func type ranges[]", 2: "scope elements[]", 3: "scope", 4: "scope range",
    5: "scope range", 6: "scope range units[]", 7: "scope literal base_unit", 8: "scope",
    9: "scope indexs[] res_func type ranges[]", 10: "scope fields[]",
    11: "scope res_func type ranges[]", 12: "scope type ranges[]", 13: "scope type",
}
STATEMENTS = {
    1: "scope condition generics[] generic_maps[] ports[] port_maps[] subprograms[] types[] "
       "constants[] signals[] files[] aliases[] attributes[] attr_specs[] components[] "
       "conf_specs[] disc_specs[] uses[] conc_stmts[] comments[] variables[] group_templs[] groups[]",
    2: "scope sensitivities[] subprograms[] types[] constants[] variables[] files[] aliases[] "
       "attributes[] attr_specs[] uses[] sequ_stmts[] comments[] group_templs[] groups[]",
    3: "scope procedure parameter_maps[]",
    4: "scope condition report severity",
    5: "scope target time_expr cond_waves[]",
    6: "scope expression target time_expr sel_waves[]",
    7: "scope component generic_maps[] port_maps[]",
    8: "scope scheme subprograms[] types[] constants[] signals[] files[] aliases[] attributes[] "
       "attr_specs[] components[] conf_specs[] disc_specs[] uses[] conc_stmts[] comments[] "
       "variables[] group_templs[] groups[]",
    9: "scope sensitivities[] condition time_expr",
    10: "scope condition report severity",
    11: "scope target time_expr waveforms[]",
    12: "scope target value_expr",
    13: "scope procedure parameter_maps[]",
    14: "scope if_alts[] comments[]",
    15: "scope expression case_alts[] comments[]",
    16: "scope scheme sequ_stmts[] comments[]",
    17: "scope loop condition",
    18: "scope loop condition",
    19: "scope expression",
    20: "scope",
    21: "scope waveforms[] condition",
    22: "scope waveforms[] choices[]",
    23: "scope condition sequ_stmts[] comments[]",
    24: "scope choices[] sequ_stmts[] comments[]",
    25: "scope value_expr time_expr",
}
OPERATORS = {
    31: "type elements[]", 32: "function parameter_maps[]", 33: "type expression",
    34: "type expression", 35: "type expression indexs[]", 36: "literal base_unit",
    37: "formal actual", 38: "choices[] expression", 39: "type range", 40: "left right",
    41: "left right", 42: "prefix suffix", 43: "prefix indexs[]", 44: "prefix range",
    45: "prefix attribute expression",
}
UNARY = {22, 23, 29, 30}


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, fmt):
        value = struct.unpack_from(fmt, self.data, self.pos)[0]
        self.pos += struct.calcsize(fmt)
        return value

    def word(self):
        return self.take(">i")

    def byte(self):
        return self.take(">b")

    def string(self):
        if self.data[self.pos] != 0x22:
            self.pos += 1
            return None
        end = self.data.index(b"\0", self.pos)
        text = self.data[self.pos + 1:end].decode("latin-1")
        self.pos = end + 1
        return text


failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s: file has %r, dump has %r" % (what, got, want))


def decode(path):
    r = Reader(open(path, "rb").read())
    assert r.word() == 0x01030507 and r.string() == "2.8"
    r.string()
    r.byte()
    primary, secondary = r.string(), r.string()
    r.string(), r.string()
    count = r.word()
    r.pos = 512
    assert r.word() == -1
    library = os.path.basename(os.path.dirname(path)).upper()
    label = "%s.%s.%s" % (library, primary.upper(), (secondary if os.path.basename(path).count("__") else "").upper())
    if label not in nodes:
        failures.append("no dump of " + label)
        return
    shown = nodes[label]

    def value(node_id, key):
        m = re.search(r' %s=("[^"]*"|\S+)' % key, shown[node_id])
        return m.group(1) if m else None

    attrs = []
    for node_id in range(count):
        kind, line = r.byte(), r.word()
        check("%s#%d object kind" % (label, node_id), str(kind), value(node_id, "get_object_type"))
        check("%s#%d line" % (label, node_id), str(line), value(node_id, "line"))
        code = None
        name = None
        if kind == 17:
            lit = r.byte()
            code = lit
            check("%s#%d literal kind" % (label, node_id), str(lit), value(node_id, "get_literal_kind"))
            r.string()
            if lit in (1, 2):
                number = r.take(">d")
                check("%s#%d value" % (label, node_id), "%.17g" % number,
                      value(node_id, "get_abstract_value"))
            elif lit in (3, 4):
                r.string()
        elif kind == 18:
            code, attr = r.byte(), r.byte()
            check("%s#%d operator kind" % (label, node_id), str(code), value(node_id, "get_operator_kind"))
            if code == 45:
                check("%s#%d attribute kind" % (label, node_id), str(attr), value(node_id, "get_attr_kind"))
            else:
                check("%s#%d attribute byte" % (label, node_id), attr, 0)
        elif kind == 22:
            code = r.byte()
            name = r.string()
            option = r.byte()
            check("%s#%d statement kind" % (label, node_id), str(code), value(node_id, "get_stmt_kind"))
            if code in (5, 6, 11):
                check("%s#%d option" % (label, node_id), str(option), value(node_id, "get_assign_option"))
            if code >= 21:
                check("%s#%d label of a statement part" % (label, node_id), name, "")
                name = None
        elif kind in (23, 24):
            code = r.byte()
            name = r.string()
            key = "get_subprog_kind" if kind == 23 else "get_type_kind"
            check("%s#%d kind" % (label, node_id), str(code), value(node_id, key))
        elif kind == 6:
            r.string()
        elif kind in (4, 5, 8, 10, 12, 13, 25):
            pass
        else:
            name = r.string()
            if kind in (11, 15, 21, 26):
                check("%s#%d mode" % (label, node_id), str(r.byte()), value(node_id, "get_mode_kind"))
            if kind == 21:
                check("%s#%d signal kind" % (label, node_id), str(r.byte()), value(node_id, "get_signal_kind"))
            if kind == 27:
                check("%s#%d entry" % (label, node_id), '"%s"' % r.string(), value(node_id, "get_entry"))
        if name is not None:
            check("%s#%d name" % (label, node_id), '"%s"' % name, value(node_id, "get_name"))
        attrs.append((kind, code))
    assert r.word() == -1

    links = []

    def reference(w):
        if w == -2:
            lib, prim, sec, _, ident = r.string(), r.string(), r.string(), r.string(), r.word()
            links.append("%s.%s.%s#%d" % (lib.upper(), prim.upper(), sec.upper(), ident))
            return links[-1]
        if w <= -3:
            return links[-3 - w]
        return "%s#%d" % (label, w)

    for node_id, (kind, code) in enumerate(attrs):
        flag = r.word()
        check("%s#%d flag" % (label, node_id), str(flag), value(node_id, "flag"))
        if kind == 18:
            if code in OPERATORS:
                fields = record(OPERATORS[code])
            else:
                fields = record("function right" if code in UNARY else "function left right")
        elif kind == 22:
            fields = record(STATEMENTS.get(code, ""))
        elif kind == 23:
            fields = record(SUBPROGRAMS.get(code, ""))
        elif kind == 24:
            fields = record(TYPES.get(code, ""))
        else:
            fields = record(OBJECTS[kind])
        for name, shape in fields:
            if shape == LINK:
                w = r.word()
                got = "-" if w == -1 else reference(w)
                check("%s#%d %s" % (label, node_id, name), got, value(node_id, "get_" + name))
            else:
                items = []
                while True:
                    w = r.word()
                    if w == -1:
                        break
                    items.append(reference(w))
                check("%s#%d %s[]" % (label, node_id, name), "[%s]" % ",".join(items),
                      value(node_id, "gen_" + name))
    assert r.word() == -1
    check(path + " fully decoded", r.pos, len(r.data))
    return count


units = 0
total = 0
for library in ("liba", "libb"):
    for name in sorted(os.listdir(os.path.join(root, library))):
        total += decode(os.path.join(root, library, name)) or 0
        units += 1
check("units decoded", units, len(nodes))
if failures:
    print("\n".join(failures[:40]))
    sys.exit(1)
print("%d unit files, %d nodes: every record agrees with the units that were saved" % (units, total))
