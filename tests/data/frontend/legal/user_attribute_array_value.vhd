-- level: 93
-- A user attribute whose value is an array, indexed and sliced.
entity attr_values is
  port (p : in bit);
  attribute at1 : bit_vector;
  attribute at1 of p : signal is "10110";
end attr_values;

architecture rtl of attr_values is
  type table is array (1 to 3) of integer;
  attribute steps : table;
  constant c : integer := 0;
  attribute steps of c : constant is (4, 5, 6);
begin
  process
    variable v : bit_vector(1 to 5);
    variable b : bit;
    variable n : integer;
  begin
    b := p'at1(1);
    v(2 to 4) := p'at1(2 to 4);
    n := c'steps(2) + c'steps(3);
    wait;
  end process;
end rtl;
