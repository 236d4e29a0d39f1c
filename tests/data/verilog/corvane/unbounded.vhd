-- Netlist forms the writer keeps as they are, though they are no plain
-- Verilog: a port of an unconstrained array type takes the bounds of its
-- index subtype (NATURAL: 0 and INTEGER'HIGH), and an instance without port
-- map is its instance line and a line holding only ";".
entity LEAF is
  port (V : in bit_vector; M : in bit_vector(1 to 2); O : out bit);
end LEAF;

architecture A of LEAF is
begin
  O <= V(0);
end A;

entity TOP is
end TOP;

architecture A of TOP is
  component NOP
  end component;
  component LEAF
    port (V : in bit_vector; M : in bit_vector(1 to 2); O : out bit);
  end component;
  signal S : bit_vector(3 downto 0);
  signal P : bit_vector(1 to 2);
  signal Y : bit;
begin
  U0 : NOP;
  U1 : LEAF port map (S, P, Y);
end A;
