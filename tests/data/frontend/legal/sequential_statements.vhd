-- level: 93
-- Every sequential statement in processes, functions and procedures, over
-- IEEE logic types, records and arrays.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
use IEEE.NUMERIC_STD.all;
package seq_types is
  type state_t is (idle, load, run, done);
  type pair is record
    hi : std_logic_vector(3 downto 0);
    lo : std_logic_vector(3 downto 0);
  end record;
  type memory is array (0 to 15) of std_logic_vector(7 downto 0);
  function parity(v : std_logic_vector) return std_logic;
  procedure swap(variable p : inout pair);
end seq_types;

package body seq_types is
  function parity(v : std_logic_vector) return std_logic is
    variable r : std_logic := '0';
  begin
    for i in v'range loop
      r := r xor v(i);
    end loop;
    return r;
  end parity;

  procedure swap(variable p : inout pair) is
    variable t : std_logic_vector(3 downto 0);
  begin
    t := p.hi;
    p.hi := p.lo;
    p.lo := t;
  end swap;
end seq_types;

library IEEE;
use IEEE.STD_LOGIC_1164.all;
use IEEE.NUMERIC_STD.all;
use work.seq_types.all;
entity sequencer is
  port (clk, rst : in std_logic;
        din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(7 downto 0);
        flag : out std_logic);
end sequencer;

architecture behaviour of sequencer is
  signal state : state_t := idle;
  signal count : unsigned(3 downto 0) := (others => '0');
  signal mem : memory := (others => (others => '0'));
begin
  main : process (clk, rst)
    variable p : pair;
    variable n : integer range 0 to 15;
  begin
    if rst = '1' then
      state <= idle;
      count <= (others => '0');
    elsif rising_edge(clk) then
      case state is
        when idle =>
          state <= load;
        when load =>
          p.hi := din(7 downto 4);
          p.lo := din(3 downto 0);
          swap(p);
          mem(to_integer(count)) <= p.hi & p.lo;
          state <= run;
        when run | done =>
          n := 0;
          while n < 15 loop
            n := n + 1;
            next when mem(n) = "00000000";
            exit when mem(n) = "11111111";
          end loop;
          count <= count + 1;
          if count = "1111" then
            state <= done;
          else
            state <= idle;
          end if;
      end case;
    end if;
  end process main;

  report_proc : process
  begin
    wait until rising_edge(clk);
    assert state /= done report "finished" severity note;
    wait for 10 ns;
    wait on clk until rst = '0' for 5 ns;
    null;
  end process;

  dout <= mem(to_integer(count));
  flag <= parity(din);
end behaviour;
