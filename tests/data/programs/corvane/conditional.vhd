-- What the netlist cannot hold: conditions and delays keep their VHDL words
-- with empty texts, operators are dropped with a warning, selected
-- assignments, processes and constants are counted errors, and generics,
-- buffer ports and initial values are warnings.
entity mux is
  generic (n : integer := 4);
  port (a, b, s : in bit;
        d : in bit_vector(3 downto 0);
        q : buffer bit;
        y, y2, y3 : out bit);
end mux;

architecture rtl of mux is
  signal t : bit := '0';
  constant c : bit := '1';
  type state is (idle, busy);
  signal st : state;
begin
  y <= a when s = '1' else b;
  y2 <= a after 5 ns, b after 10 ns;
  y3 <= d(2) when s = '0' else d(1) when a = '1' else '0';
  q <= a and b;
  with s select
    t <= a when '1',
         b when others;
  process (a)
  begin
    t <= a;
  end process;
end rtl;
