#!/usr/bin/env python3
"""Writes a large VHDL design that corvane translates whole: every
declaration and statement is one the netlist writer converts (ports, signals,
component declarations, conditional signal assignments whose values are
names, indexed names, bit-string literals and aggregates and whose conditions
are boolean names, component instantiations with named and positional port
maps), so a run reports no error and no warning and writes one module per
architecture. Each architecture instantiates the cell before it twice, which
keeps the instantiation path of the front end and of the writer busy.

usage: gen_netlist_design.py PAIRS > design.vhd
       (LINES_PER_PAIR lines per entity/architecture pair)
"""
import sys

LINES_PER_PAIR = 27

PAIR = """-- cell {i}: two instances of {prev}
entity cell{i} is
  port (clk, rst : in bit; a, b : in bit_vector(7 downto 0);
        sel : in boolean; y : out bit_vector(7 downto 0); z : out bit);
end cell{i};

architecture net of cell{i} is
  component {prev}
    port (clk, rst : in bit; a, b : in bit_vector(7 downto 0);
          sel : in boolean; y : out bit_vector(7 downto 0); z : out bit);
  end component;
  signal t1, t2, t3, t4 : bit_vector(7 downto 0);
  signal s, u, v : bit;
  signal c : boolean;
begin
  t1 <= a when sel else b;
  t2 <= (a(0), b(1), a(2), b(3), a(4), b(5), a(6), b(7));
  t3 <= B"1010_0101" when c else t1;
  s <= t1(0) when c else t2(7);
  c <= sel;
  u0 : {prev} port map (clk => clk, rst => rst, a => t1, b => t2,
                        sel => c, y => t4, z => u);
  u1 : {prev} port map (clk, rst, t3, t4, sel, open, v);
  y <= t4 when c else t3;
  z <= u when sel else v;
end net;
"""


def design(pairs):
    """The text of `pairs` entity/architecture pairs, one blank line between
    pairs; the first cell instantiates a component `leaf` that is not in the
    design (a component needs no entity to be translated or analysed)."""
    return "\n".join(PAIR.format(i=i, prev="cell%d" % (i - 1) if i else "leaf")
                     for i in range(pairs))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    sys.stdout.write(design(int(sys.argv[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
