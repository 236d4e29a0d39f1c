-- A FIFO with generics, a memory of vectors, integer pointers, impure and
-- pure functions, postponed statements, xnor, report statements and the
-- waveform unaffected (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (depth : positive := 8; width : positive := 8);
  port (clk, rst, push, pop : in std_logic;
        din : in std_logic_vector(width - 1 downto 0);
        dout : out std_logic_vector(width - 1 downto 0);
        full, empty : out std_logic;
        level : out natural range 0 to depth);
end fifo;

architecture rtl of fifo is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t;
  signal rd, wr : natural range 0 to depth - 1;
  signal cnt : natural range 0 to depth;
  signal same : std_logic;
  signal last : std_logic_vector(width - 1 downto 0);

  function next_ptr (p : natural) return natural is
  begin
    if p = depth - 1 then
      return 0;
    else
      return p + 1;
    end if;
  end next_ptr;

  impure function is_full return boolean is
  begin
    return cnt = depth;
  end is_full;
begin
  same <= din(0) xnor din(width - 1);
  full <= '1' when cnt = depth else '0';
  empty <= '1' when cnt = 0 else '0';
  level <= cnt;
  last <= mem(rd) when cnt > 0 else unaffected;

  postponed assert cnt <= depth report "overflow" severity error;

  main : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0;
        wr <= 0;
        cnt <= 0;
      else
        if push = '1' and not is_full then
          mem(wr) <= din;
          wr <= next_ptr(wr);
        end if;
        if pop = '1' and cnt > 0 then
          dout <= mem(rd);
          rd <= next_ptr(rd);
        end if;
        if push = '1' and pop = '0' and cnt < depth then
          cnt <= cnt + 1;
        elsif push = '0' and pop = '1' and cnt > 0 then
          cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process main;

  postponed process (cnt)
  begin
    if cnt = depth then
      report "fifo full" severity note;
    end if;
  end process;
end rtl;
