#!/usr/bin/env python3
"""Runs the built mordane and quillop on VHDL designs: the designs are
analysed into a fresh work library, then quillop -w converts their stored
architectures.

usage: check_vif.py MORDANE QUILLOP BUILD_TREE DATA_DIR MODE
MODE golden   outputs, messages and statuses against DATA_DIR/golden
MODE oracle   the written machines, the hand-written KISS2 machines and a
              GHDL simulation of the VHDL agree on random inputs (77: no ghdl)
MODE bench    times a generated design of about 2,000 branches (not a test)
BUILD_TREE holds etc/.HOXRC and the analysed STD and IEEE libraries. Golden
files are rewritten from the programs' output with QUILLOP_BLESS=1.
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quillop_sim  # noqa: E402

SKIP = 77
MORDANE = QUILLOP = BUILD = DATA = None

# Source files and the level mordane analyses them at.
SOURCES = [('detector.vhd', '0'), ('traffic.vhd', '0'), ('vending.vhd', '0'),
           ('waits.vhd', '0'), ('edges.vhd', '0'), ('xnor93.vhd', '1'),
           ('registry.vhd', '0'), ('refused.vhd', '0'), ('sticky.vhd', '0')]


def make_tree():
    """A HOX tree naming the build's STD and IEEE and a work library below the
    run directory, with every design analysed into it."""
    root = tempfile.mkdtemp(prefix='hox_quillop_vif_')
    os.makedirs(os.path.join(root, 'etc'))
    os.makedirs(os.path.join(root, 'run', 'work'))
    with open(os.path.join(root, 'etc', '.HOXRC'), 'w') as f:
        f.write('LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n'
                % (BUILD, BUILD))
    run_dir = os.path.join(root, 'run')
    for source, level in SOURCES:
        shutil.copy(os.path.join(DATA, source), run_dir)
        proc = subprocess.run([MORDANE, '-s', level, source], cwd=run_dir, capture_output=True,
                              text=True, env=dict(os.environ, HOX=root))
        if proc.returncode != 0 or 'Errors: 0' not in proc.stderr:
            raise RuntimeError('mordane failed on %s:\n%s' % (source, proc.stderr))
    return root


def quillop(root, args):
    """quillop on the tree's work library (-w WORK unless the arguments name one)."""
    if '-w' not in args:
        args = ['-w', 'WORK'] + args
    proc = subprocess.run([QUILLOP] + args, cwd=os.path.join(root, 'run'), capture_output=True,
                          text=True, env=dict(os.environ, HOX=root))
    return proc.returncode, proc.stdout, proc.stderr


# ---------------------------------------------------------------- golden
# name, arguments, status. Each case has name.out and name.err in
# DATA/golden; standard error is compared after the banner.
GOLDEN = [
    # The three machines at level 0 in KISS form, and the detector in every
    # form and at the other levels.
    ('detector_kiss', ['-f', 'k', 'detector'], 0),
    ('detector_blif', ['detector'], 0),
    ('detector_stable', ['-f', 's', 'detector'], 0),
    ('detector_espresso', ['-f', 'e', 'detector'], 0),
    ('detector_level2', ['-l', '2', '-f', 'k', 'detector'], 0),
    ('detector_level3', ['-l', '3', '-f', 'k', 'detector'], 0),
    ('detector_verbose', ['-v', '-l', '2', '-f', 'k', 'detector'], 0),
    ('traffic_kiss', ['-f', 'k', 'traffic'], 0),
    ('traffic_level2', ['-l', '2', '-f', 'k', 'traffic'], 0),
    ('vending_kiss', ['-f', 'k', 'vending'], 0),
    ('vending_level3', ['-l', '3', '-f', 'k', 'vending'], 0),
    ('sticky_kiss', ['-f', 'k', 'sticky'], 0),
    # An entity name leads to its last architecture; so does the pair given
    # as the primary name of the architecture itself.
    ('waitnot_kiss', ['-f', 'k', 'waitnot'], 0),
    ('waiton', ['-f', 'k', 'waiton'], 1),
    ('strings', ['-f', 'k', 'strings'], 1),
    ('xnors', ['-f', 'k', 'xnors'], 1),
    ('unread', ['-f', 'k', 'unread'], 1),
    ('outsider', ['-f', 'k', 'outsider'], 1),
    ('overlap', ['-f', 'k', 'overlap'], 0),
    ('blocks', ['-f', 'b', 'blocks'], 0),
    ('widths', ['-f', 'b', 'widths'], 0),
    ('noprocess', ['-f', 'k', 'noprocess'], 1),
    # Units that are no architecture, or cannot be found or read.
    ('package', ['globals'], 1),
    ('lonely', ['lonely'], 1),
    ('absent', ['nosuch'], 1),
    ('nolibrary', ['-w', 'NOLIB', 'detector'], 1),
    # Objects the machine cannot hold are fatal.
    ('inout', ['twoway'], 1),
    ('subtyped', ['subtyped'], 1),
    ('integer', ['counted'], 1),
    ('unconstrained', ['unsized'], 1),
    ('bounds', ['sized'], 1),
    ('initial', ['-f', 'k', 'initial'], 0),
    # A -s position outside the machine stops the run before anything is written.
    ('seq_outside', ['-s', '9', '-f', 'k', 'detector'], 1),
    ('seq_output', ['-l', '2', '-s', '4', '-f', 'k', 'traffic'], 0),
]

BANNER_END = 'Reads a finite state machine and writes its state table.\n\n'


def check_golden():
    failures = []
    bless = os.environ.get('QUILLOP_BLESS') == '1'
    root = make_tree()
    try:
        for name, args, status in GOLDEN:
            rc, out, err = quillop(root, args)
            err = err.replace(QUILLOP, 'quillop')
            if BANNER_END in err:
                err = err.split(BANNER_END, 1)[1]
            base = os.path.join(DATA, 'golden', name)
            if bless:
                with open(base + '.out', 'w') as f:
                    f.write(out)
                with open(base + '.err', 'w') as f:
                    f.write(err)
                if rc != status:
                    failures.append('%s: status %d, expected %d' % (name, rc, status))
                continue
            with open(base + '.out') as f:
                want_out = f.read()
            with open(base + '.err') as f:
                want_err = f.read()
            if rc != status:
                failures.append('%s: status %d, expected %d' % (name, rc, status))
            if out != want_out:
                failures.append('%s: standard output differs:\n%s' % (name, out))
            if err != want_err:
                failures.append('%s: standard error differs:\n%s' % (name, err))
    finally:
        shutil.rmtree(root)
    return failures


# ---------------------------------------------------------------- oracle
# Each design: its ports in entity order (name, mode, type), the clock, and
# the written machines to compare.
DESIGNS = {
    'detector': [('clk', 'in', 'BIT'), ('x', 'in', 'BIT'), ('y', 'out', 'BIT')],
    'traffic': [('clk', 'in', 'BIT'), ('car', 'in', 'BIT'), ('timer', 'in', 'BIT'),
                ('green', 'out', 'BIT'), ('red', 'out', 'BIT')],
    'vending': [('clk', 'in', 'BIT'), ('rst', 'in', 'BIT'), ('coin', 'in', 'BIT'),
                ('vend', 'out', 'BIT')],
    'waitnot': [('clk', 'in', 'BOOLEAN'), ('a', 'in', 'BOOLEAN'), ('b', 'in', 'BOOLEAN'),
                ('y', 'out', 'BIT')],
    'overlap': [('clk', 'in', 'BIT'), ('a', 'in', 'BIT'), ('b', 'in', 'BIT'), ('y', 'out', 'BIT')],
    'blocks': [('clk', 'in', 'BIT'), ('a', 'in', 'BIT'), ('y', 'out', 'BIT')],
    'sticky': [('clk', 'in', 'BIT'), ('a', 'in', 'BIT'), ('y', 'out', 'BIT')],
}
SOURCE_OF = {'waitnot': 'waits.vhd', 'overlap': 'edges.vhd', 'blocks': 'registry.vhd'}
HAND_KISS = ['detector', 'traffic', 'vending']
# '-s' is followed by the first output position of the design.
LEVELS = [['-l', '0'], ['-l', '2'], ['-l', '3'], ['-l', '5'], ['-l', '1'],
          ['-l', '2', '-f', 'b'], ['-l', '2', '-s']]
STEPS = 250


def width(vhdl_type):
    m = re.match(r'BIT_VECTOR\((\d+) (?:downto|to) (\d+)\)', vhdl_type)
    return abs(int(m.group(1)) - int(m.group(2))) + 1 if m else 1


def literal(vhdl_type, bits):
    if vhdl_type == 'BOOLEAN':
        return 'TRUE' if bits == '1' else 'FALSE'
    if vhdl_type == 'BIT':
        return "'%s'" % bits
    return 'B"%s"' % bits


def testbench(entity, ports, stimuli):
    """VHDL-87 testbench: per step the inputs change, the clock rises and
    falls, and the outputs are written as one line after the falling edge."""
    clock = ports[0]
    inputs = [p for p in ports[1:] if p[1] == 'in']
    outputs = [p for p in ports if p[1] == 'out']
    lines = ['use std.textio.all;', 'entity tb is end tb;', 'architecture t of tb is',
             '  component %s' % entity,
             '    port (%s);' % '; '.join('%s : %s %s' % p for p in ports),
             '  end component;']
    lines += ['  signal %s : %s;' % (p[0], p[2]) for p in ports]
    lines += ['  for dut : %s use entity work.%s(fsm);' % (entity, entity)]
    lines += ['begin', '  dut : %s port map (%s);' % (entity, ', '.join(p[0] for p in ports)),
              '  process', '    variable l : line;', '  begin']
    high, low = literal(clock[2], '1'), literal(clock[2], '0')
    for bits in stimuli:
        k = 0
        for name, _, vhdl_type in inputs:
            w = width(vhdl_type)
            lines.append('    %s <= %s;' % (name, literal(vhdl_type, bits[k:k + w])))
            k += w
        lines.append('    wait for 1 ns; %s <= %s; wait for 1 ns; %s <= %s; wait for 1 ns;'
                     % (clock[0], high, clock[0], low))
        for name, _, _ in outputs:
            lines.append("    write(l, %s); write(l, ' ');" % name)
        lines.append('    writeline(output, l);')
    lines += ['    wait;', '  end process;', 'end t;']
    return '\n'.join(lines) + '\n'


def ghdl_outputs(ghdl, source, entity, ports, stimuli):
    with tempfile.TemporaryDirectory() as work:
        shutil.copy(os.path.join(DATA, source), work)
        with open(os.path.join(work, 'tb.vhd'), 'w') as f:
            f.write(testbench(entity, ports, stimuli))
        for args in (['-a', '--std=87', source], ['-a', '--std=87', 'tb.vhd'],
                     ['-e', '--std=87', 'tb']):
            subprocess.run([ghdl] + args, cwd=work, check=True, capture_output=True)
        proc = subprocess.run([ghdl, '-r', '--std=87', 'tb'], cwd=work, check=True,
                              capture_output=True, text=True)
    rows = []
    for line in proc.stdout.splitlines():
        words = line.split()
        if len(words) == len([p for p in ports if p[1] == 'out']):
            rows.append(''.join({'TRUE': '1', 'FALSE': '0'}.get(w, w) for w in words))
    return rows


STATE_FIELD = re.compile(r's([01\-?]*)<(\d+)>')


class VifMachine:
    """The transition lines quillop writes for a stored design. The machine
    starts with every state bit 0 (each signal and variable at its leftmost
    value) in clone 0; a "?" next state bit keeps its value; an output "?"
    keeps the value the output had, 0 at the start."""

    def __init__(self, text, outputs):
        self.rows = []
        body = False
        for line in text.splitlines():
            if line.startswith('#inputs'):
                body = True
                continue
            if not body or line.startswith('.end_kiss') or not line.strip():
                continue
            fields = line.split(' ')
            inp = fields[0]
            cur = STATE_FIELD.search(line, len(inp))
            nxt = STATE_FIELD.search(line, cur.end())
            out = line.split()[-1] if outputs else ''
            self.rows.append((inp, cur.group(1), int(cur.group(2)), nxt.group(1),
                              int(nxt.group(2)), out))
        self.bits = len(self.rows[0][1]) if self.rows else 0
        self.state = ('0' * self.bits, 0)
        self.held = ['0'] * outputs

    def step(self, inputs):
        bits, clone = self.state
        hits = [r for r in self.rows
                if r[2] == clone and quillop_sim._cube_matches(r[0], inputs)
                and all(c in '-?' or c == b for c, b in zip(r[1], bits))]
        if not hits:
            raise AssertionError('no transition from %s<%d> on %s' % (bits, clone, inputs))
        if len({(r[3], r[4], r[5]) for r in hits}) != 1:
            raise AssertionError('contradicting transitions from %s<%d> on %s: %r'
                                 % (bits, clone, inputs, hits))
        r = hits[0]
        self.state = (''.join(b if c in '-?' else c for c, b in zip(r[3], bits)), r[4])
        for j, c in enumerate(r[5]):
            if c in '01':
                self.held[j] = c
        return ''.join(self.held)


def output_positions(ports):
    positions, pos = [], 0
    for name, mode, vhdl_type in ports:
        w = width(vhdl_type)
        if mode == 'out':
            positions += list(range(pos, pos + w))
        pos += w
    return positions


def check_oracle():
    ghdl = shutil.which('ghdl')
    if not ghdl:
        print('ghdl not installed: skipped')
        return None
    failures = []
    root = make_tree()
    try:
        for entity, ports in DESIGNS.items():
            source = SOURCE_OF.get(entity, entity + '.vhd')
            inputs = sum(width(t) for _, m, t in ports[1:] if m == 'in')
            outputs = output_positions(ports)
            for seed in (1, 2):
                rng = random.Random(seed)
                # A vending machine needs its reset rarely to show its credit.
                stimuli = [''.join(rng.choice('01') for _ in range(inputs)) for _ in range(STEPS)]
                if entity == 'vending':
                    stimuli = [('1' if rng.random() < 0.1 else '0') + s[1:] for s in stimuli]
                expected = ghdl_outputs(ghdl, source, entity, ports, stimuli)
                if len(expected) != STEPS:
                    failures.append('%s: ghdl wrote %d lines' % (entity, len(expected)))
                    continue
                if entity in HAND_KISS:
                    with open(os.path.join(DATA, entity + '.kiss2')) as f:
                        hand = quillop_sim.SourceMachine(f.read())
                    state = hand.reset
                    for t, bits in enumerate(stimuli):
                        state, out = hand.step(state, bits)
                        if out != expected[t]:
                            failures.append('%s hand KISS2 seed %d step %d input %s: %s, ghdl %s'
                                            % (entity, seed, t, bits, out, expected[t]))
                            break
                for args in LEVELS:
                    if args[-1] == '-s':
                        args = args + [str(outputs[0])]
                    rc, text, err = quillop(root, args + ['-f', 'k', entity] if '-f' not in args
                                            else args + [entity])
                    if rc != 0:
                        failures.append('%s %s: status %d\n%s' % (entity, args, rc, err))
                        continue
                    delayed = [outputs.index(int(p)) for p in
                               re.findall(r'Delay output\((\d+)\) \.\.\.', err)]
                    machine = VifMachine(text, len(outputs))
                    try:
                        previous = None
                        for t, bits in enumerate(stimuli):
                            got = machine.step(bits)
                            for j in range(len(outputs)):
                                want = expected[t][j] if j not in delayed else (
                                    previous[j] if previous else None)
                                if want is not None and got[j] != want:
                                    raise AssertionError('step %d input %s output %d: %s, ghdl %s'
                                                         % (t, bits, j, got[j], want))
                            previous = expected[t]
                    except AssertionError as e:
                        failures.append('%s %s seed %d: %s\n%s' % (entity, args, seed, e, text))
    finally:
        shutil.rmtree(root)
    return failures


# ---------------------------------------------------------------- bench
def nested_design(selectors, depth, holes=False, flat=False):
    """A process whose state signal st (an enumeration of `selectors`
    literals) is cased on, with `depth` nested ifs on inputs in every
    alternative: selectors * 2**depth branches. With holes every third path
    leaves st unassigned, so its next state bits are settled from the
    branches that precede it. Flat: the nested ifs alone, without the case."""
    names = ['s%d' % k for k in range(selectors)]
    ins = ['i%d' % k for k in range(depth)]
    out = ['entity big is',
           '  port (clk : in BIT; %s : in BIT; y : out BIT_VECTOR(3 downto 0));' % ', '.join(ins),
           'end big;', '', 'architecture fsm of big is',
           '  type state_t is (%s);' % ', '.join(names), '  signal st : state_t;', 'begin',
           '  process', '  begin', "    wait until clk = '0';", '    case st is']

    def nest(level, k, indent):
        pad = ' ' * indent
        if level == depth:
            target = names[(k * 7 + level) % selectors]
            hold = holes and k % 3 == 0
            return ([] if hold else [pad + 'st <= %s;' % target]) + [
                pad + 'y <= B"%s";' % format((k * 5) % 16, '04b')]
        lines = [pad + "if %s = '1' then" % ins[level]]
        lines += nest(level + 1, 2 * k + 1, indent + 2)
        lines.append(pad + 'else')
        lines += nest(level + 1, 2 * k, indent + 2)
        lines.append(pad + 'end if;')
        return lines

    if flat:
        # No case on st: every branch leaves st free, the holes undetermined.
        out.pop()
        out += nest(0, 0, 4)
    else:
        for k, name in enumerate(names):
            out.append('      when %s =>' % name)
            out += nest(0, k, 8)
        out.append('    end case;')
    out += ['  end process;', 'end fsm;']
    return '\n'.join(out) + '\n'


def bench():
    root = tempfile.mkdtemp(prefix='hox_quillop_bench_')
    try:
        os.makedirs(os.path.join(root, 'etc'))
        os.makedirs(os.path.join(root, 'run', 'work'))
        with open(os.path.join(root, 'etc', '.HOXRC'), 'w') as f:
            f.write('LIBRARY STD %s/lib/std\nLIBRARY WORK work\n' % BUILD)
        run_dir = os.path.join(root, 'run')
        for selectors, depth, holes, flat in (
                (16, 7, False, False), (32, 6, False, False), (16, 8, False, False),
                (16, 7, True, False), (16, 8, True, False),
                (16, 11, True, True), (8, 11, True, True), (16, 12, True, True)):
            with open(os.path.join(run_dir, 'big.vhd'), 'w') as f:
                f.write(nested_design(selectors, depth, holes, flat))
            subprocess.run([MORDANE, 'big.vhd'], cwd=run_dir, check=True, capture_output=True,
                           env=dict(os.environ, HOX=root))
            for level in ('0', '3'):
                start = time.time()
                proc = subprocess.run([QUILLOP, '-w', 'WORK', '-l', level, '-f', 'k', 'big'], cwd=run_dir,
                                      capture_output=True, text=True,
                                      env=dict(os.environ, HOX=root))
                elapsed = time.time() - start
                branches = re.search(r'\.p (\d+)', proc.stdout)
                print('%2d states, depth %d%s%s, level %s: %s transitions written, %.2f s, '
                      'status %d' % (selectors, depth, ', holes' if holes else '',
                                     ', flat' if flat else '', level,
                                     branches.group(1) if branches else '?', elapsed,
                                     proc.returncode))
    finally:
        shutil.rmtree(root)
    return []


def main():
    global MORDANE, QUILLOP, BUILD, DATA
    MORDANE, QUILLOP, BUILD, DATA = (os.path.abspath(a) for a in sys.argv[1:5])
    mode = sys.argv[5]
    failures = {'golden': check_golden, 'oracle': check_oracle, 'bench': bench}[mode]()
    if failures is None:
        return SKIP
    for f in failures:
        print('FAIL ' + f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
