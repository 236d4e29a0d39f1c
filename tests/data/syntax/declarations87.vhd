-- Declarations of VHDL-87: types of every class, subtypes, objects, files,
-- aliases, attributes, components, subprograms with parameter lists,
-- disconnection and configuration specifications.
package decls is
  type state is (idle, 'x', busy);
  type small is range 0 to 15;
  type ratio is range -1.0 to 1.0;
  type distance is range 0 to 1000000
    units
      um;
      mm = 1000 um;
      m = 1000 mm;
    end units;
  type matrix is array (0 to 3, 0 to 3) of small;
  type table is array (natural range <>, state range <>) of bit;
  type bytes is array (natural range <>) of bit_vector(7 downto 0);
  type point is record
    x, y : integer;
    tag : state;
  end record;
  type cell;
  type link is access cell;
  type cell is record
    value : integer;
    next_cell : link;
  end record;
  type int_file is file of integer;
  subtype nibble is small range 0 to 7;
  subtype short is bit_vector(3 downto 0);
  subtype row is table(0 to 1, idle to busy);
  subtype lengths is distance range 0 um to 1 mm;
  constant zero : small := 0;
  constant origin : point := (x => 0, y => 0, tag => idle);
  constant pair, twin : integer := 2;
  constant deferred : integer;
  function resolve (v : bit_vector) return bit;
  subtype resolved_bit is resolve bit;
  signal bus_line : resolved_bit bus;
  signal reg_line : resolved_bit register := '0';
  signal plain : bit_vector(0 to 7) := (others => '0');
  attribute width : integer;
  attribute width of plain : signal is 8;
  attribute width of resolve : function is 1;
  attribute width of zero, pair : constant is 2;
  alias first : bit is plain(0);
  alias low_half : bit_vector(0 to 3) is plain(0 to 3);
  component adder
    generic (n : integer := 4);
    port (a, b : in bit_vector(n - 1 downto 0);
          cin : in bit := '0';
          s : out bit_vector(n - 1 downto 0);
          cout : buffer bit;
          probe : linkage bit);
  end component;
  procedure reset;
  procedure fill (variable v : inout bit_vector; constant b : in bit);
  procedure drive (signal s : out bit; value : bit := '1');
  function "+" (l, r : point) return point;
  function max (a, b : integer) return integer;
  disconnect bus_line : resolved_bit after 2 ns;
end decls;

package body decls is
  constant deferred : integer := 7;
  function resolve (v : bit_vector) return bit is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end resolve;
  procedure reset is
  begin
    null;
  end reset;
  procedure fill (variable v : inout bit_vector; constant b : in bit) is
  begin
    for i in v'range loop
      v(i) := b;
    end loop;
  end;
  procedure drive (signal s : out bit; value : bit := '1') is
  begin
    s <= value;
  end drive;
  function "+" (l, r : point) return point is
    variable p : point;
  begin
    p.x := l.x + r.x;
    p.y := l.y + r.y;
    p.tag := l.tag;
    return p;
  end "+";
  function max (a, b : integer) return integer is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end;
end decls;

entity adder_impl is
  generic (n : integer := 4);
  port (a, b : in bit_vector(n - 1 downto 0);
        cin : in bit := '0';
        s : out bit_vector(n - 1 downto 0);
        cout : buffer bit;
        probe : linkage bit);
end;

architecture rtl of adder_impl is
begin
  s <= a;
  cout <= cin;
end;

use work.decls.all;
entity decl_user is
  port (guard_in : in bit);
end;

architecture a of decl_user is
  type local is (one, two);
  signal s : bit_vector(3 downto 0);
  signal r : resolved_bit register;
  constant c : local := two;
  file numbers : int_file is in "numbers.dat";
  file results : int_file is out "results.dat";
  component adder
    generic (n : integer := 4);
    port (a, b : in bit_vector(n - 1 downto 0);
          cin : in bit := '0';
          s : out bit_vector(n - 1 downto 0);
          cout : buffer bit;
          probe : linkage bit);
  end component;
  for u1 : adder use entity work.adder_impl(rtl);
  for others : adder use open;
  attribute width of u1 : label is 4;
  disconnect r : resolved_bit after 1 ns;
  signal carry, probe : bit;
begin
  u1 : adder port map (a => s, b => s, s => open, cout => carry, probe => probe);
  u2 : adder generic map (4) port map (s, s, carry, open, carry, probe);
  guarded_block : block (guard_in = '1')
  begin
    r <= guarded '1';
  end block;
end a;
