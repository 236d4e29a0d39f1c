-- level: 87
-- A VHDL-87 design: files with modes, a bus resolution function, guarded
-- signals and blocks, component configuration in the architecture, and the
-- 87 forms of attributes and statements.
package bus_pkg is
  type bit_array is array (natural range <>) of bit;
  function wired_or(inputs : bit_array) return bit;
  subtype wired_bit is wired_or bit;
  type log_file is file of integer;
end bus_pkg;

package body bus_pkg is
  function wired_or(inputs : bit_array) return bit is
  begin
    for i in inputs'range loop
      if inputs(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end wired_or;
end bus_pkg;

entity driver is
  generic (DELAY : time := 1 ns);
  port (en : in bit; d : in bit; q : out bit);
end driver;

architecture simple of driver is
begin
  q <= d after DELAY when en = '1' else '0' after DELAY;
end simple;

use work.bus_pkg.all;
entity bus_top is
  port (a, b, sel : in bit; result : out bit);
end bus_top;

architecture mixed of bus_top is
  component driver
    generic (DELAY : time := 1 ns);
    port (en : in bit; d : in bit; q : out bit);
  end component;
  for all : driver use entity work.driver(simple);
  signal shared_line : wired_bit bus;
  signal nsel : bit;
  signal count : integer := 0;
begin
  nsel <= not sel;
  d1 : driver generic map (2 ns) port map (sel, a, shared_line);
  d2 : driver port map (en => nsel, d => b, q => shared_line);
  g : block (sel = '1')
  begin
    result <= guarded shared_line;
  end block g;
  logger : process (shared_line)
    file trace : log_file is out "trace.bin";
  begin
    if shared_line'event then
      count <= count + 1;
      write(trace, count);
    end if;
  end process logger;
  assert not (a = '1' and b = '1' and shared_line = '0') report "bus conflict" severity warning;
end mixed;
