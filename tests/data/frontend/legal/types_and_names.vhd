-- level: 93
-- Declarations and names: access and file types, aliases, records and
-- arrays with aggregates, overloaded subprograms, attributes, conversions,
-- VHDL-93 operators and statements.
use STD.TEXTIO.all;
package kinds is
  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record
    value : integer;
    next_cell : cell_ptr;
  end record;
  type matrix is array (1 to 2, 1 to 3) of integer;
  type word_array is array (natural range <>) of bit_vector(7 downto 0);
  type color is (red, green, blue);
  type int_file is file of integer;
  constant identity : matrix := ((1, 0, 0), (0, 1, 0));
  constant words : word_array(0 to 1) := (0 => x"0F", 1 => "10100101");
  alias first_word : bit_vector(7 downto 0) is words(0);
  function double(x : integer) return integer;
  function double(x : real) return real;
  function double(x : bit_vector) return bit_vector;
  procedure show(l : inout line; c : color);
end kinds;

package body kinds is
  function double(x : integer) return integer is
  begin
    return 2 * x;
  end double;
  function double(x : real) return real is
  begin
    return 2.0 * x;
  end double;
  function double(x : bit_vector) return bit_vector is
  begin
    return x & x;
  end double;
  procedure show(l : inout line; c : color) is
  begin
    write(l, color'image(c));
    write(l, string'(" at "));
    write(l, color'pos(c));
  end show;
end kinds;

use STD.TEXTIO.all;
use work.kinds.all;
entity names_user is
end names_user;

architecture sim of names_user is
  signal s : bit_vector(7 downto 0) := first_word;
  signal clk : bit := '0';
  shared variable hits : integer := 0;
begin
  clk <= not clk after 5 ns;
  process
    variable head : cell_ptr;
    variable l : line;
    variable r : real;
    variable n : integer;
    variable m : matrix := identity;
    file results : int_file open write_mode is "results.bin";
  begin
    head := new cell_t'(value => 3, next_cell => null);
    head.next_cell := new cell_t;
    head.all.value := double(head.value);
    deallocate(head.next_cell);
    r := double(real(head.value));
    n := integer(r) + m(2, 2) + identity'length(2);
    write(results, n);
    s <= double(s(3 downto 0)) sll 1;
    s <= s rol 2 after 1 ns;
    if (s xnor x"00") = x"FF" then
      report "equal" severity note;
    end if;
    show(l, color'val(1));
    writeline(output, l);
    hits := hits + 1;
    wait until clk'event and clk = '1';
  end process;
  postponed assert s'length = 8 report "width";
end sim;
