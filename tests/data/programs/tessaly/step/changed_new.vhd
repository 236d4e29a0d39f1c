-- The new versions: c of another type, gone deleted, added new, a literal
-- more in state, comp's port of another type; e's port a of another type.
package p is
  constant c : bit := '1';
  constant added : integer := 2;
  type state is (idle, run, stop);
  component comp
    port (x : in integer);
  end component;
end p;

entity e is
  port (a : in integer; b : out bit);
end e;
