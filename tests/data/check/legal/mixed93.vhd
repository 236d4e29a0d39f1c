-- A package, an entity and an architecture of every concurrent and sequential
-- statement kind on STD_LOGIC_1164 and NUMERIC_STD (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util is
  type state_t is (idle, run, stop);
  type rec is record
    a : integer;
    b : bit;
  end record;
  type mem_t is array (0 to 3) of std_logic_vector(7 downto 0);
  constant zero : rec := (a => 0, b => '0');
  function inc (x : integer) return integer;
  procedure swap (signal p, q : inout std_logic);
  procedure note (constant v : in integer);
end util;

package body util is
  function inc (x : integer) return integer is
  begin
    return x + 1;
  end inc;
  procedure swap (signal p, q : inout std_logic) is
  begin
    p <= q;
    q <= p;
  end swap;
  procedure note (constant v : in integer) is
  begin
    assert v >= 0 report "negative" severity note;
  end note;
end util;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util.all;

entity leaf is
  generic (w : integer := 4);
  port (clk : in std_logic; d : in std_logic_vector(w - 1 downto 0);
        q : out std_logic_vector(w - 1 downto 0));
end leaf;

architecture rtl of leaf is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util.all;

entity top is
  port (clk, rst : in std_logic; sel : in std_logic_vector(1 downto 0);
        din : in std_logic_vector(3 downto 0); dout : out std_logic_vector(3 downto 0);
        flag : out std_logic);
end top;

architecture mixed of top is
  component leaf
    generic (w : integer := 4);
    port (clk : in std_logic; d : in std_logic_vector(w - 1 downto 0);
          q : out std_logic_vector(w - 1 downto 0));
  end component;
  signal state : state_t;
  signal cnt : unsigned(3 downto 0);
  signal r1 : std_logic_vector(3 downto 0);
  signal m, n : std_logic;
  signal mem : mem_t;
  signal bv : bit_vector(0 to 7);
begin
  u0 : leaf generic map (w => 4) port map (clk => clk, d => din, q => r1);
  u1 : entity work.leaf(rtl) generic map (4) port map (clk, din, open);

  with sel select
    flag <= '1' when "00",
            '0' when "01" | "10",
            'X' when others;

  m <= '1' when rst = '1' else '0' when clk = '1' else 'Z';
  n <= m after 1 ns;

  chk : assert rst = '0' or rst = '1' report "bad reset" severity warning;

  swap(m, n);
  note(3);

  blk : block
    signal local : std_logic;
  begin
    local <= clk;
  end block blk;

  gen : for i in 0 to 3 generate
    mem(i) <= (others => din(i));
  end generate gen;

  gif : if true generate
    bv <= (0 => '1', others => '0');
  end generate gif;

  fsm : process (clk, rst)
    variable v : integer range 0 to 15;
    variable k : natural;
  begin
    if rst = '1' then
      state <= idle;
      cnt <= (others => '0');
    elsif rising_edge(clk) then
      case state is
        when idle => state <= run;
        when run =>
          cnt <= cnt + 1;
          if cnt = 15 then
            state <= stop;
          end if;
        when stop => null;
      end case;
      v := to_integer(cnt);
      k := inc(v);
      for j in 0 to 3 loop
        next when j = 1;
        exit when j = k;
      end loop;
      while v > 0 loop
        v := v - 1;
      end loop;
      assert v = 0 report "not zero" severity note;
      report "tick";
    end if;
  end process fsm;

  waiter : process
  begin
    wait until clk = '1';
    wait on rst;
    wait for 10 ns;
    dout <= std_logic_vector(cnt) after 2 ns;
    wait;
  end process waiter;
end mixed;
