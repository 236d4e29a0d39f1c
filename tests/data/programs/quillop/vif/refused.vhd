-- Objects that no machine signal can stand for: each stops the run.
entity twoway is
  port (clk : in BIT; d : inout BIT);
end twoway;

architecture fsm of twoway is
begin
  process
  begin
    wait until clk = '0';
    d <= '1';
  end process;
end fsm;

entity subtyped is
  port (clk : in BIT; y : out BIT);
end subtyped;

architecture fsm of subtyped is
  subtype nibble is BIT_VECTOR(3 downto 0);
  signal n : nibble;
begin
  process
  begin
    wait until clk = '0';
    n <= B"0001";
    y <= '1';
  end process;
end fsm;

entity counted is
  port (clk : in BIT; y : out BIT);
end counted;

architecture fsm of counted is
  signal c : INTEGER;
begin
  process
  begin
    wait until clk = '0';
    y <= '1';
  end process;
end fsm;

entity unsized is
  port (clk : in BIT; y : out BIT_VECTOR);
end unsized;

architecture fsm of unsized is
begin
  process
  begin
    wait until clk = '0';
  end process;
end fsm;

entity sized is
  generic (n : INTEGER := 4);
  port (clk : in BIT; y : out BIT_VECTOR(n - 1 downto 0));
end sized;

architecture fsm of sized is
begin
  process
  begin
    wait until clk = '0';
  end process;
end fsm;
