-- An ALU with numeric_std arithmetic, a register file, a two-dimensional
-- constant, records, shifts and two drivers of a resolved signal (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type op_t is (op_add, op_sub, op_and, op_or, op_xor, op_shl, op_shr, op_pass);
  subtype word_t is std_logic_vector(15 downto 0);
  type regs_t is array (0 to 7) of word_t;
  type grid_t is array (0 to 1, 0 to 3) of bit;
  type flags_t is record
    zero, carry, neg : std_logic;
  end record;
  constant no_flags : flags_t := (zero => '0', carry => '0', neg => '0');
  constant pattern : grid_t := ((others => '0'), (others => '1'));
  function is_zero (w : word_t) return std_logic;
  function to_word (n : natural) return word_t;
end alu_pkg;

package body alu_pkg is
  function is_zero (w : word_t) return std_logic is
  begin
    if unsigned(w) = 0 then
      return '1';
    end if;
    return '0';
  end is_zero;

  function to_word (n : natural) return word_t is
  begin
    return std_logic_vector(to_unsigned(n, 16));
  end to_word;
end alu_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity alu is
  generic (width : positive := 16);
  port (clk, rst : in std_logic;
        op : in op_t;
        a, b : in word_t;
        sel : in std_logic_vector(2 downto 0);
        y : out word_t;
        flags : out flags_t);
end alu;

architecture rtl of alu is
  signal regs : regs_t;
  signal result : word_t;
  signal sum : unsigned(16 downto 0);
  signal idx : integer range 0 to 7;
  signal bus_line : std_logic;
begin
  sum <= resize(unsigned(a), 17) + resize(unsigned(b), 17);
  idx <= to_integer(unsigned(sel));

  with op select
    result <= std_logic_vector(sum(15 downto 0)) when op_add,
              std_logic_vector(unsigned(a) - unsigned(b)) when op_sub,
              a and b when op_and,
              a or b when op_or,
              a xor b when op_xor,
              a(14 downto 0) & '0' when op_shl,
              '0' & a(15 downto 1) when op_shr,
              a when others;

  -- Two drivers of a resolved scalar.
  bus_line <= 'Z' when rst = '1' else '0';
  bus_line <= 'H';

  regfile : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        regs <= (others => (others => '0'));
      else
        regs(idx) <= result;
      end if;
    end if;
  end process regfile;

  outputs : process (result, sum)
    variable f : flags_t;
  begin
    f := no_flags;
    f.zero := is_zero(result);
    f.carry := sum(16);
    f.neg := result(15);
    flags <= f;
    y <= result;
  end process outputs;
end rtl;
