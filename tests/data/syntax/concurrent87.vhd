-- Concurrent statements of VHDL-87: processes, blocks with headers and
-- guards, generate statements, assertions, conditional and selected signal
-- assignments, component instantiations and concurrent procedure calls.
package tools is
  procedure watch (signal s : in bit);
  function resolve (v : bit_vector) return bit;
  subtype wired is resolve bit;
end tools;

package body tools is
  procedure watch (signal s : in bit) is
  begin
    assert s = '0' or s = '1';
  end watch;
  function resolve (v : bit_vector) return bit is
  begin
    return v(v'left);
  end;
end tools;

entity gate is
  generic (delay : time := 1 ns);
  port (a, b : in bit; y : out bit);
end gate;

architecture behaviour of gate is
begin
  y <= a and b after delay;
end behaviour;

use work.tools.all;
entity top is
  port (clk, sel : in bit; d : in bit_vector(0 to 3); q : out bit);
end top;

architecture mixed of top is
  component gate
    generic (delay : time := 1 ns);
    port (a, b : in bit; y : out bit);
  end component;
  signal x, y, z : bit;
  signal w : wired bus;
  signal v : bit_vector(0 to 3);
  signal code : integer range 0 to 3;
begin
  -- processes
  clocked : process (clk)
    variable count : integer := 0;
  begin
    if clk = '1' then
      count := count + 1;
    end if;
  end process clocked;

  process
  begin
    wait on sel;
  end process;

  -- conditional and selected signal assignments
  x <= d(0) when sel = '1' else
       d(1) after 1 ns when sel = '0' else
       '0';
  lbl : y <= transport x after 2 ns, not x after 4 ns;
  z <= y;
  with code select
    q <= d(0) when 0,
         d(1) when 1 | 2,
         d(3) when others;
  with sel select
    v <= transport d when '1',
         (others => '0') after 1 ns when '0';
  (v(0), v(1)) <= d(0 to 1);

  -- assertions and procedure calls
  assert x = y report "mismatch" severity warning;
  check : assert not (x = '1' and y = '1');
  watch(x);
  named_call : watch(s => y);

  -- instantiation with generic and port maps
  g1 : gate generic map (delay => 2 ns) port map (a => x, b => y, y => open);
  g2 : gate port map (x, y, z);

  -- blocks
  guarded_part : block (clk = '1' and not clk'stable)
  begin
    w <= guarded d(2);
  end block guarded_part;

  with_header : block
    generic (width : integer);
    generic map (width => 4);
    port (input : in bit_vector(0 to width - 1); output : out bit);
    port map (input => d, output => open);
    signal local : bit;
  begin
    local <= input(0);
    output <= local;
  end block;

  -- generate statements
  ripple : for i in 1 to 3 generate
    stage : gate port map (d(i - 1), d(i), open);
  end generate ripple;

  optional : if d'length > 1 generate
    q2 : process begin wait until clk = '1'; end process;
  end generate;

  over_range : for i in v'range generate
  end generate;
end mixed;
