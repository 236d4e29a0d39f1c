# A small simulator of state tables: the KISS2 source a machine was read from,
# and the transition lines quillop writes (state fields "s<bits><clone>").
# An output "?" holds the value the output had before; "-" is unknown.
import random


def _cube_matches(cube, bits):
    return all(c == '-' or c == b for c, b in zip(cube, bits))


class SourceMachine:
    """A KISS2 file: states by name, "*" as a current state matches any."""

    def __init__(self, text):
        self.rows = []
        self.inputs = self.outputs = None
        reset = None
        for raw in text.splitlines():
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('.'):
                words = line.split()
                if line.startswith('.e'):
                    break
                if line[1] == 'r':
                    reset = words[1]
                continue
            inp, cur, nxt, out = line.split()
            self.rows.append((inp, cur, nxt, out))
        self.inputs = len(self.rows[0][0])
        self.outputs = len(self.rows[0][3])
        self.reset = reset or self.rows[0][1]
        # State numbers as the reader gives them: order of first appearance
        # as a current state, "*" not counted.
        order = []
        for _, cur, _, _ in self.rows:
            if cur != '*' and cur not in order:
                order.append(cur)
        self.numbers = {name: k for k, name in enumerate(order)}

    def step(self, state, bits):
        hits = [r for r in self.rows
                if _cube_matches(r[0], bits) and (r[1] == state or r[1] == '*')]
        if len(hits) != 1:
            raise AssertionError('source machine not deterministic in %s on %s: %r'
                                 % (state, bits, hits))
        return hits[0][2], hits[0][3]


class WrittenMachine:
    """The transition lines of quillop's output, in any of its forms."""

    def __init__(self, text):
        self.rows = []
        body = False
        for line in text.splitlines():
            if line.startswith('#inputs'):
                body = True
                continue
            if not body or line.startswith('.end_kiss') or not line.strip():
                continue
            inp, cur, nxt, out = line.split()
            self.rows.append((inp, cur, nxt, out))

    def step(self, state, bits):
        hits = [r for r in self.rows if _cube_matches(r[0], bits) and r[1] == state]
        if len(hits) != 1:
            raise AssertionError('written machine not deterministic in %s on %s: %r'
                                 % (state, bits, hits))
        return hits[0][2], hits[0][3]


def state_code(number, width):
    return 's' + format(number, '0%db' % width) + '<0>' if width else 's<0>'


def compare(source_text, written_text, delayed_outputs, steps=300, seed=1):
    """Runs both machines on the same random inputs from their reset states.
    Outputs in `delayed_outputs` (indices into the output field) must show
    one step later the value the source gave. Answers a list of problems."""
    src = SourceMachine(source_text)
    out = WrittenMachine(written_text)
    first = out.rows[0][1]
    width = first.index('<') - 1
    return _run(src, out, state_code(src.numbers[src.reset], width), delayed_outputs,
                steps, seed)


def compare_kiss(source_text, written_text, delayed_outputs, steps=300, seed=1):
    """As compare(), the written machine being KISS2 text read as a reader
    does: it starts in its own reset state (its .r line, else the state of
    its first transition)."""
    src = SourceMachine(source_text)
    out = SourceMachine(written_text)
    return _run(src, out, out.reset, delayed_outputs, steps, seed)


def _run(src, out, w_state, delayed_outputs, steps, seed):
    rng = random.Random(seed)
    s_state = src.reset
    held = ['-'] * src.outputs
    previous = None
    problems = []
    for t in range(steps):
        bits = ''.join(rng.choice('01') for _ in range(src.inputs))
        s_next, s_out = src.step(s_state, bits)
        w_next, w_out = out.step(w_state, bits)
        shown = []
        for j, c in enumerate(w_out):
            if c != '?':
                held[j] = c
            shown.append(held[j])
        for j in range(src.outputs):
            expect = s_out[j]
            if j in delayed_outputs:
                if previous is None:
                    continue
                expect = previous[j]
            if expect == '-' or shown[j] == '-':
                continue
            if expect != shown[j]:
                problems.append('step %d input %s output %d: source %s, written %s'
                                % (t, bits, j, expect, shown[j]))
        previous = s_out
        s_state, w_state = s_next, w_next
    return problems
