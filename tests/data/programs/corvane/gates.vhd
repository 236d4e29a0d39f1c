-- Ports of the three Verilog modes, scalar and both range directions, wires,
-- and the expressions the netlist keeps: names, indexed names, character
-- literals, bit strings and aggregates.
entity gates is
  port (a, b : in bit;
        v : in bit_vector(7 downto 0);
        y : out bit;
        z : inout bit;
        w : out bit_vector(3 downto 0);
        r : out bit_vector(0 to 2));
end gates;

architecture rtl of gates is
  signal t : bit;
  signal low : bit_vector(3 downto 0);
  signal asc : bit_vector(0 to 7);
begin
  t <= a;
  y <= t;
  z <= '1';
  low <= B"1010";
  w <= X"C";
  asc <= v;
  r <= (v(7), '0', b);
end rtl;
