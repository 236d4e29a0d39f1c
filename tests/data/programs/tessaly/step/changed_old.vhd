-- The stored versions of the changed units.
package p is
  constant c : integer := 1;
  constant gone : integer := 2;
  type state is (idle, run);
  component comp
    port (x : in bit);
  end component;
end p;

entity e is
  port (a : in bit; b : out bit);
end e;
