-- A UART transmitter: a state machine with a record of registers, numeric_std
-- counters, generics, defaults of signals, concatenations and conversions
-- (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (clks_per_bit : positive := 16; data_bits : positive := 8);
  port (clk, rst : in std_logic;
        start : in std_logic;
        data : in std_logic_vector(data_bits - 1 downto 0);
        tx, busy : out std_logic);
end uart_tx;

architecture fsm of uart_tx is
  type state_t is (s_idle, s_start, s_data, s_stop);
  type regs_t is record
    state : state_t;
    ticks : unsigned(15 downto 0);
    index : natural range 0 to data_bits - 1;
    shift : std_logic_vector(data_bits - 1 downto 0);
    line : std_logic;
  end record;
  constant reset_regs : regs_t := (state => s_idle, ticks => (others => '0'), index => 0,
                                   shift => (others => '0'), line => '1');
  signal r, rin : regs_t := reset_regs;
  constant last_tick : unsigned(15 downto 0) := to_unsigned(clks_per_bit - 1, 16);
begin
  comb : process (r, start, data)
    variable v : regs_t;
  begin
    v := r;
    case r.state is
      when s_idle =>
        v.line := '1';
        if start = '1' then
          v.shift := data;
          v.ticks := (others => '0');
          v.state := s_start;
        end if;
      when s_start =>
        v.line := '0';
        if r.ticks = last_tick then
          v.ticks := (others => '0');
          v.state := s_data;
        else
          v.ticks := r.ticks + 1;
        end if;
      when s_data =>
        v.line := r.shift(0);
        if r.ticks = last_tick then
          v.ticks := (others => '0');
          v.shift := '0' & r.shift(data_bits - 1 downto 1);
          if r.index = data_bits - 1 then
            v.index := 0;
            v.state := s_stop;
          else
            v.index := r.index + 1;
          end if;
        else
          v.ticks := r.ticks + 1;
        end if;
      when s_stop =>
        v.line := '1';
        if r.ticks = last_tick then
          v.state := s_idle;
        else
          v.ticks := r.ticks + 1;
        end if;
    end case;
    rin <= v;
  end process comb;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= reset_regs;
      else
        r <= rin;
      end if;
    end if;
  end process seq;

  tx <= r.line;
  busy <= '0' when r.state = s_idle else '1';
end fsm;
