-- Registration: the entity's ports, the architecture's signals, the signals
-- of the blocks around the process (outermost first) and the process's
-- variables, each enumeration in as many bits as halving its size takes.
entity blocks is
  port (clk : in BIT; a : in BIT; y : out BIT);
end blocks;

architecture fsm of blocks is
  signal top : BIT;
begin
  top <= a;
  empty : block
    signal unused : BIT;
  begin
  end block;
  outer : block
    signal mid : BIT;
  begin
    inner : block
      signal low : BIT;
    begin
      process
        variable v : BIT;
      begin
        wait until clk = '0';
        if a = '1' then
          low <= '1';
          v := '0';
          y <= '1';
        else
          mid <= '1';
          v := '1';
          y <= '0';
        end if;
      end process;
    end block;
  end block;
end fsm;

entity widths is
  port (clk : in BIT; y : out BIT);
end widths;

architecture fsm of widths is
  type three is (t0, t1, t2);
  type four is (f0, f1, f2, f3);
  type five is (v0, v1, v2, v3, v4);
  type nine is (n0, n1, n2, n3, n4, n5, n6, n7, n8);
  signal s3 : three;
  signal s4 : four;
  signal s5 : five;
  signal s9 : nine;
  signal up : BIT_VECTOR(0 to 3);
  signal flag : BOOLEAN;
begin
  process
  begin
    wait until clk = '0';
    s3 <= t2;
    s4 <= f3;
    s5 <= v4;
    s9 <= n8;
    up <= B"0101";
    flag <= TRUE;
    y <= '1';
  end process;
end fsm;

entity noprocess is
  port (clk : in BIT; a : in BIT; y : out BIT);
end noprocess;

architecture fsm of noprocess is
begin
  y <= a;
end fsm;

entity initial is
  port (clk : in BIT; a : in BIT; y : out BIT);
end initial;

architecture fsm of initial is
  signal st : BIT := '1';
begin
  process
  begin
    wait until clk = '0';
    if a = '1' then
      st <= '1';
      y <= '1';
    else
      st <= '0';
      y <= '0';
    end if;
  end process;
end fsm;
