#!/usr/bin/env python3
"""Benchmark of quillop: writes a KISS2 machine of STATES states with
TRANSITIONS transitions in all (fully specified inputs, random next states
and outputs) and, given QUILLOP, times the program on it at levels 0 and 5.
usage: make_big_kiss.py OUT [STATES [TRANSITIONS [QUILLOP]]]"""
import random
import subprocess
import sys
import time


def main():
    out = sys.argv[1]
    states = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    transitions = int(sys.argv[3]) if len(sys.argv) > 3 else 50000
    per_state = transitions // states
    inputs = max(1, (per_state - 1).bit_length())
    rng = random.Random(7)
    with open(out, 'w') as f:
        f.write('.i %d\n.o 4\n.s %d\n.p %d\n' % (inputs, states, per_state * states))
        for s in range(states):
            for k in range(per_state):
                f.write('%s S%d S%d %s\n' % (format(k, '0%db' % inputs), s,
                                             rng.randrange(states),
                                             ''.join(rng.choice('01') for _ in range(4))))
        f.write('.e\n')
    if len(sys.argv) > 4:
        for level in ('0', '5'):
            start = time.perf_counter()
            proc = subprocess.run([sys.argv[4], '-l', level, '-f', 'k', '-o', out + '.out', out],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            print('level %s: status %d, %.2f s' % (level, proc.returncode,
                                                   time.perf_counter() - start))


if __name__ == '__main__':
    main()
