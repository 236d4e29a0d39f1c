#!/usr/bin/env python3
"""Runs the built quillop on KISS2 files and checks what it writes.

usage: check_quillop.py QUILLOP DATA_DIR MODE
MODE golden     outputs and messages against the files in DATA_DIR/golden
MODE reader     reader messages, their lines and the run's status
MODE cli        command line: usage, statuses, -o, -s, -w
MODE fixpoint   KISS written, read and written again gives the same bytes
MODE simulate   written machines behave as their sources on random inputs
MODE reset      a machine reset in its second state, written at every level,
                read back and simulated from its reset state
Golden files are rewritten from the program's output with QUILLOP_BLESS=1.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quillop_sim  # noqa: E402

QUILLOP = DATA = None
MACHINES = ['detector', 'traffic', 'vending', 'wide', 'hub', 'nextonly']


def run(args, cwd, stdin=None):
    proc = subprocess.run([QUILLOP] + args, cwd=cwd, capture_output=True, text=True,
                          input=stdin)
    return proc.returncode, proc.stdout, proc.stderr


def banner_and_usage(program):
    return ("Sequential Network Optimizer (HOX version 2.8)\n\n"
            "Reads a finite state machine and writes its state table.\n\n" + usage(program))


def usage(program):
    return ("Usage: %s [options] -w string vif-design             \n"
            "   or  %s [options] kiss-file\n\noptions :\n"
            "\t-w string  : specify working library. [default WORK]\n"
            "\t-o string  : specify output filename. [default STDOUT]\n"
            "\t-f string  : specify output format. [default blif]\n"
            "\t\t\tallowed formats are stable, kiss, blif, and espresso.\n"
            "\t-l value   : specify optimization level [0-2]. [default 0]\n"
            "\t\t\t0 - without transformation\n"
            "\t\t\t1 - starts timing adjustment\n"
            "\t\t\t2 - starts state splitting\n"
            "\t\t\t5 - without timing adjustment\n"
            "\t-s string  : position list of outputs for transformation.\n"
            "\t-v         : turn on the verbose mode.\n"
            "\t-h         : print help messages.\n") % (program, program)


# ---------------------------------------------------------------- golden
# name, arguments (the fixture last), status. Each case has name.out and
# name.err in DATA/golden.
GOLDEN = [
    ('detector_blif', ['-f', 'b', 'detector.kiss2'], 0),
    ('detector_stable', ['-f', 'stable', 'detector.kiss2'], 0),
    ('detector_kiss', ['-f', 'kiss', 'detector.kiss2'], 0),
    ('detector_espresso', ['-f', 'e', 'detector.kiss2'], 0),
    ('detector_default', ['detector.kiss2'], 0),
    ('detector_level1', ['-l', '1', '-f', 'k', 'detector.kiss2'], 0),
    ('detector_level2', ['-l', '2', '-f', 'k', 'detector.kiss2'], 0),
    ('detector_level5', ['-l', '5', '-f', 'k', 'detector.kiss2'], 0),
    ('detector_verbose', ['-v', '-l', '2', '-f', 'k', 'detector.kiss2'], 0),
    ('detector_seq', ['-l', '2', '-s', '0 1', '-f', 'k', 'detector.kiss2'], 0),
    ('traffic_blif', ['traffic.kiss2'], 0),
    ('traffic_level2', ['-l', '2', '-f', 'k', 'traffic.kiss2'], 0),
    ('vending_espresso', ['-l', '2', '-f', 'e', 'vending.kiss2'], 0),
    ('vending_stable', ['-l', '5', '-f', 's', 'vending.kiss2'], 0),
    ('nextonly_kiss', ['-f', 'k', 'nextonly.kiss2'], 0),
    ('wide_kiss', ['-f', 'k', 'wide.kiss2'], 0),
    # A "*" next state enters no state: reported, and written with "-" bits.
    ('starnext_kiss', ['-f', 'k', 'starnext.kiss2'], 0),
    ('anystate_level2', ['-l', '2', '-f', 'k', 'anystate.kiss2'], 0),
    ('hub_level2', ['-l', '2', '-f', 'k', 'hub.kiss2'], 0),
    ('hub_verbose', ['-v', '-l', '6', '-f', 'b', 'hub.kiss2'], 0),
]


def check_golden():
    failures = []
    bless = os.environ.get('QUILLOP_BLESS') == '1'
    for name, args, status in GOLDEN:
        rc, out, err = run(args, DATA)
        base = os.path.join(DATA, 'golden', name)
        if bless:
            with open(base + '.out', 'w') as f:
                f.write(out)
            with open(base + '.err', 'w') as f:
                f.write(err.replace(QUILLOP, 'quillop'))
            continue
        with open(base + '.out') as f:
            want_out = f.read()
        with open(base + '.err') as f:
            want_err = f.read()
        if rc != status:
            failures.append('%s: status %d, expected %d' % (name, rc, status))
        if out != want_out:
            failures.append('%s: standard output differs:\n%s' % (name, out))
        if err.replace(QUILLOP, 'quillop') != want_err:
            failures.append('%s: standard error differs:\n%s' % (name, err))
    return failures


# ---------------------------------------------------------------- reader
# KISS2 text, the reader's lines on standard error, the run's status. Lines
# of failures found in the header or the first pass are those of the
# offending line; header checks and second-pass failures carry the count of
# reads, one more than the file's lines after its end.
LONG_NAME = 'state_' + 'x' * 300
MIN_HASH_NAME = 'baaaaaaaaaaaaaaaaaaaaaaaabbaaaab'  # h = 2h + c reaches -2**31
LONG_ROW = '1' * 40 + ' ' + LONG_NAME + ' ' + LONG_NAME + ' ' + '0' * 40
READER = [
    ('.x 3\n', ["Invalid header option `.x'."], [1], 1),
    ('.i 0\n', ["Missing/bad argument to header option `.i'."], [1], 1),
    ('# a comment\n\n.i\n', ["Missing/bad argument to header option `.i'."], [3], 1),
    ('.i 1\n.o 1\n.o 2\n', ["Header option `.o' specified twice."], [3], 1),
    ('.i 1\n.r\n', ["Missing argument to header option `.r'."], [2], 1),
    ('.o 1\n0 a a 0\n', ['Inputs not specified in header.'], [2], 1),
    ('.i 1\n0 a a 0\n', ['Outputs not specified in header.'], [2], 1),
    ('.i 1\n.o 1\n', ['No transition found.'], [3], 1),
    ('.i 1\n.o 1\n0 a b 0\n\n1 b a 1\n', ['Invalid syntax: .'], [4], 1),
    ('.i 1\n.o 1\n0 a b 0 x\n', ['Invalid syntax: 0 a b 0 x.'], [3], 1),
    ('.i 1\n.o 1\n0 a b 0\n.names\n',
     ['Kiss input must end with .end_kiss, reading aborted.'], [4], 1),
    ('.i 1\n.o 1\n0 a b 0\n10 b a 1\n', ['Invalid number of inputs: 10 b a 1.'], [4], 1),
    ('.i 1\n.o 1\n0 a b 0\n1 b a 11\n', ['Invalid number of outputs: 1 b a 11.'], [4], 1),
    # A late bad character fails the whole run: nothing is written.
    ('.i 1\n.o 1\n0 a b 0\n1 b a 1\n2 b b 0\n', ['Invalid inputs syntax: 2'], [6], 1),
    ('.i 1\n.o 1\n0 a b 0\n1 b a x\n.e\nignored\n', ['Invalid outputs syntax: x'], [5], 1),
    # Header checks report and the run goes on.
    ('.i 2\n.o 1\n.s 4\n.p 3\n10 st0 st1 0\n1- st1 st2 1\n01 st2 st0 0\n',
     ['Number of states given is not correct, .s line ignored.'], [8], 0),
    ('.i 2\n.o 2\n.p 1\n1 a a 0\n.e\n',
     ['Number of inputs given is not correct, .i line ignored.',
      'Number of outputs given is not correct, .o line ignored.'], [5, 5], 0),
    # A next state that never leaves gets a number of its own, counted in
    # the state bits but not in the .s check.
    ('.i 1\n.o 1\n.s 2\n0 a b 0\n1 a c 1\n0 b a 0\n1 b d 0\n',
     ["Next state `c' is never a current state; it is numbered 2.",
      "Next state `d' is never a current state; it is numbered 3."], [5, 7], 0),
    # A state name whose hash is the lowest 32-bit integer.
    ('.i 1\n.o 1\n0 ' + MIN_HASH_NAME + ' b 0\n1 b ' + MIN_HASH_NAME + ' 1\n', [], [], 0),
    # No limit on line, field or name lengths; no line end after the last line.
    ('.i 40\n.o 40\n.r ' + LONG_NAME + '\n' + LONG_ROW, [], [], 0),
    ('.i 1\n.o 1\n0 a b 0 ' + 'y' * 300 + '\n', ['Invalid syntax: 0 a b 0 ' + 'y' * 300 + '.'],
     [3], 1),
    # A reset state the machine cannot start in: nothing is written.
    ('.i 1\n.o 1\n.r x\n0 a b 0\n1 b a 1\n', ["Reset state `x' is not a state."], [3], 1),
    ('# c is only entered\n.i 1\n.r c\n.o 1\n0 a b 0\n1 b c 1\n',
     ["Reset state `c' is never a current state."], [3], 1),
    ('.i 1\n.o 1\n.r *\n0 * a 0\n1 a a 1\n', ["Reset state `*' is not a state."], [3], 1),
    # Names compare exactly: .r A is not the state a.
    ('.i 1\n.o 1\n.r A\n0 a a 0\n', ["Reset state `A' is not a state."], [3], 1),
]


def check_reader():
    failures = []
    work = tempfile.mkdtemp(prefix='quillop_reader_')
    try:
        for k, (text, messages, lines, status) in enumerate(READER):
            path = os.path.join(work, 'm%d.kiss2' % k)
            with open(path, 'w') as f:
                f.write(text)
            rc, out, err = run(['-f', 'k', 'm%d.kiss2' % k], work)
            got = [l for l in err.splitlines() if l.startswith('m%d.kiss2(line ' % k)]
            want = ['m%d.kiss2(line %d): %s' % (k, n, m) for n, m in zip(lines, messages)]
            label = 'case %d %r' % (k, text[:40])
            if got != want:
                failures.append('%s: reader lines\n%s\nexpected\n%s' % (label, got, want))
            if rc != status:
                failures.append('%s: status %d, expected %d' % (label, rc, status))
            if status == 1:
                if out:
                    failures.append('%s: output written after a failure: %r' % (label, out))
                if not err.endswith(usage('quillop').replace('quillop', QUILLOP)):
                    failures.append('%s: no usage text after the failure' % label)
            elif not out.startswith('.i '):
                failures.append('%s: no machine written' % label)
        # The long machine is written whole.
        k = next(k for k, case in enumerate(READER) if LONG_ROW in case[0])
        rc, out, _ = run(['-f', 'k', 'm%d.kiss2' % k], work)
        if '1' * 40 + ' s0<0>  s0<0>  ' + '0' * 40 not in out.splitlines():
            failures.append('long fields: transition line missing in\n' + out)
        # Next-only states: four codes, no false transition into state 0.
        k = next(k for k, case in enumerate(READER) if 'never a current' in str(case[1]))
        rc, out, err = run(['-f', 'k', 'm%d.kiss2' % k], work)
        for line in ['1 s00<0>  s10<0>  1', '1 s01<0>  s11<0>  0']:
            if line not in out.splitlines():
                failures.append('next-only states: missing %r in\n%s' % (line, out))
        if err.count('Error (not unique transition): ') != 2:
            failures.append('next-only states: two transitions without a state expected\n' + err)
    finally:
        shutil.rmtree(work)
    return failures


# ---------------------------------------------------------------- cli
def check_cli():
    failures = []
    work = tempfile.mkdtemp(prefix='quillop_cli_')
    shutil.copy(os.path.join(DATA, 'detector.kiss2'), work)
    head = banner_and_usage(QUILLOP)
    phases = ("Reading `detector.kiss2' file ...\n\n1: branch extraction phase ...\n")
    created = os.path.join(work, 'out.kiss')
    # arguments, status, exact standard error (None: only the status and the
    # checks below), exact standard output
    cases = [
        ([], 1, head, ''),
        (['detector.kiss2', 'detector.kiss2'], 1, head, ''),
        (['-f', 'x', 'detector.kiss2'], 1, head, ''),
        (['-q', 'detector.kiss2'], 1, head, ''),
        (['-l'], 1, head, ''),
        (['-h', 'detector.kiss2'], 1, head, ''),
        # Options come before the argument.
        (['detector.kiss2', '-f', 'k'], 1, head, ''),
        (['-o', 'no/such/dir/x', 'detector.kiss2'], 1,
         head.replace(usage(QUILLOP), '') + "Error: can't open output file `no/such/dir/x'.\n"
         + usage(QUILLOP), ''),
        (['absent.kiss2'], 1, head.replace(usage(QUILLOP), '')
         + "Error: can't open input file `absent.kiss2'.\n" + usage(QUILLOP), ''),
        # The stored-design road reads the library configuration (its runs
        # are checked by check_vif.py); no unit of that name is found here.
        (['-w', 'WORK', 'counter'], 1, None, ''),
        # A bad -s list stops the run before anything is built or written.
        (['-s', '1 x', 'detector.kiss2'], 1, head.replace(usage(QUILLOP), '') + phases
         + "Error: `x' in the position list is not a decimal integer.\n" + usage(QUILLOP),
         '1 x\n'),
        (['-s', '4', 'detector.kiss2'], 1, head.replace(usage(QUILLOP), '') + phases
         + "Error: position 4 is outside the bit vector (0 to 3).\n" + usage(QUILLOP), '4\n'),
        (['-s', '-1', 'detector.kiss2'], 1, None, '-1\n'),
        # State bits are refused: converting one would rewrite the state codes.
        (['-l', '1', '-s', '2', 'detector.kiss2'], 1, head.replace(usage(QUILLOP), '') + phases
         + "Error: position 2 is the state bit State<1>: converting it would rewrite the "
         "state codes.\n" + usage(QUILLOP), '2\n'),
        (['-l', '2', '-s', '1 3', '-f', 'k', 'detector.kiss2'], 1, head.replace(usage(QUILLOP), '')
         + phases + "Error: position 3 is the state bit State<0>: converting it would rewrite "
         "the state codes.\n" + usage(QUILLOP), '1 3\n'),
    ]
    try:
        for args, status, err_want, out_want in cases:
            rc, out, err = run(args, work)
            if rc != status:
                failures.append('%s: status %d, expected %d' % (args, rc, status))
            if err_want is not None and err != err_want:
                failures.append('%s: standard error\n%r\nexpected\n%r' % (args, err, err_want))
            if out != out_want:
                failures.append('%s: standard output %r, expected %r' % (args, out, out_want))
        # -s text goes to the terminal's output, the machine into the -o file.
        rc, out, err = run(['-s', '1', '-o', created, '-f', 'k', 'detector.kiss2'], work)
        with open(created) as f:
            written = f.read()
        if rc != 0 or out != '1\n' or not written.startswith('.i 1\n.o 1\n.p 6\n.s 3\n'):
            failures.append('-s with -o: status %d, output %r, file %r' % (rc, out, written))
        if not err.endswith("States(3): \n\n`%s' is created.\n" % created):
            failures.append('-o: created message missing: %r' % err[-80:])
        # The input is never truncated by an output file naming it.
        rc, out, err = run(['-o', './detector.kiss2', 'detector.kiss2'], work)
        with open(os.path.join(DATA, 'detector.kiss2')) as f, \
                open(os.path.join(work, 'detector.kiss2')) as g:
            kept = f.read() == g.read()
        if rc != 1 or not kept or "Error: output file `./detector.kiss2' is the input file.\n" \
                not in err:
            failures.append('-o naming the input: status %d, input kept %s' % (rc, kept))
        # A failed run with -o leaves the file empty.
        rc, out, err = run(['-s', 'x', '-o', created, 'detector.kiss2'], work)
        if rc != 1 or os.path.getsize(created) != 0:
            failures.append('-s x with -o: status %d, file size %d'
                            % (rc, os.path.getsize(created)))
        # A write that fails is a failed run, never a created file.
        if os.path.exists('/dev/full'):
            rc, out, err = run(['-o', '/dev/full', '-f', 'k', 'detector.kiss2'], work)
            if rc != 1 or "\nError: can't write output file `/dev/full'.\n" not in err \
                    or 'is created' in err or not err.endswith(usage(QUILLOP)):
                failures.append('-o /dev/full: status %d\n%s' % (rc, err))
            with open('/dev/full', 'w') as full:
                proc = subprocess.run([QUILLOP, '-f', 'k', 'detector.kiss2'], cwd=work,
                                      stdout=full, stderr=subprocess.PIPE, text=True)
            if proc.returncode != 1 or "\nError: can't write standard output.\n" not in proc.stderr:
                failures.append('> /dev/full: status %d\n%s' % (proc.returncode, proc.stderr))
        # A level that is not a number leaves level 0; a number with a tail counts.
        for level, splits in (('abc', False), ('2x', True)):
            rc, out, err = run(['-l', level, '-f', 'k', 'detector.kiss2'], work)
            if rc != 0 or (' S0' in err) != splits:
                failures.append('-l %s: status %d, split %s' % (level, rc, ' S0' in err))
    finally:
        shutil.rmtree(work)
    return failures


# ---------------------------------------------------------------- fixpoint
def check_fixpoint():
    failures = []
    work = tempfile.mkdtemp(prefix='quillop_fix_')
    try:
        for m in MACHINES:
            rc1, first, _ = run(['-f', 'k', os.path.join(DATA, m + '.kiss2')], work)
            path = os.path.join(work, m + '.kiss')
            with open(path, 'w') as f:
                f.write(first)
            rc2, second, err = run(['-f', 'k', path], work)
            if rc1 or rc2 or first != second:
                failures.append('%s: written again differs (%d, %d)\n%s\n%s\n%s'
                                % (m, rc1, rc2, first, second, err))
    finally:
        shutil.rmtree(work)
    return failures


# ---------------------------------------------------------------- simulate
def delayed_positions(err):
    return [int(x) for x in re.findall(r'Delay output\((\d+)\) \.\.\.', err)]


def check_simulate():
    failures = []
    runs = [['-l', '0'], ['-l', '1'], ['-l', '2'], ['-l', '5'], ['-l', '3', '-f', 'b'],
            ['-l', '2', '-f', 'e']]
    # -s lists: the second output only, and an input position with the outputs.
    seq = {'detector': ['0 1'], 'traffic': ['3', '0 4 2'], 'vending': ['3 2'],
           'wide': ['4 2'], 'hub': ['2', '2 1']}

    for m in ['detector', 'traffic', 'vending', 'wide', 'hub']:
        with open(os.path.join(DATA, m + '.kiss2')) as f:
            source = f.read()
        inputs = quillop_sim.SourceMachine(source).inputs
        cases = runs + [['-l', '2', '-s', s] for s in seq[m]]
        for args in cases:
            rc, out, err = run(args + [m + '.kiss2'], DATA)
            delayed = [p - inputs for p in delayed_positions(err)]
            if rc != 0:
                failures.append('%s %s: status %d' % (m, args, rc))
                continue
            for seed in (1, 2, 3):
                problems = quillop_sim.compare(source, out, delayed, seed=seed)
                if problems:
                    failures.append('%s %s seed %d:\n  %s\n%s'
                                    % (m, args, seed, '\n  '.join(problems[:5]), out))
                    break
    return failures


# ---------------------------------------------------------------- reset
def check_reset():
    """secondreset.kiss2 starts in st1, its second state: every level writes
    .r, quillop reads the written machine back, and both the written and the
    re-written machine run as the source from their reset states."""
    failures = []
    work = tempfile.mkdtemp(prefix='quillop_reset_')
    with open(os.path.join(DATA, 'secondreset.kiss2')) as f:
        source = f.read()
    inputs = quillop_sim.SourceMachine(source).inputs
    try:
        for level in range(7):
            args = ['-l', str(level), '-f', 'k']
            rc, first, err = run(args + ['secondreset.kiss2'], DATA)
            label = 'level %d' % level
            if rc != 0:
                failures.append('%s: status %d\n%s' % (label, rc, err))
                continue
            lines = first.splitlines()
            if '.r s01<0>' not in lines or lines.index('.r s01<0>') != 4:
                failures.append('%s: no .r s01<0> after the counts:\n%s' % (label, first))
            delayed = [p - inputs for p in delayed_positions(err)]
            path = os.path.join(work, 'level%d.kiss' % level)
            with open(path, 'w') as f:
                f.write(first)
            rc, second, err = run(['-f', 'k', path], work)
            if rc != 0:
                failures.append('%s: written machine not read back (%d)\n%s' % (label, rc, err))
                continue
            if level == 0 and second != first:
                failures.append('%s: read back and written again differs:\n%s' % (label, second))
            for name, text in (('written', first), ('read back', second)):
                for seed in (1, 2, 3):
                    problems = quillop_sim.compare_kiss(source, text, delayed, seed=seed)
                    if problems:
                        failures.append('%s %s seed %d:\n  %s\n%s'
                                        % (label, name, seed, '\n  '.join(problems[:5]), text))
                        break
        # The BLIF table names its reset state as well.
        rc, out, err = run(['-f', 'b', 'secondreset.kiss2'], DATA)
        if '.s 3\n.r s01<0>\n#inputs' not in out:
            failures.append('blif: no .r line in\n' + out)
        # Starting in the first state written: no .r, the text as before.
        for m in ('detector', 'traffic'):
            rc, out, err = run(['-l', '2', '-f', 'k', m + '.kiss2'], DATA)
            if '\n.r ' in out:
                failures.append('%s: .r written for a machine reset in its first state' % m)
    finally:
        shutil.rmtree(work)
    return failures


def main():
    global QUILLOP, DATA
    QUILLOP, DATA, mode = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    failures = {'golden': check_golden, 'reader': check_reader, 'cli': check_cli,
                'fixpoint': check_fixpoint, 'simulate': check_simulate,
                'reset': check_reset}[mode]()
    for f in failures:
        print('FAIL ' + f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
