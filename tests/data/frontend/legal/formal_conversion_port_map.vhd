-- level: 93
-- Conversion functions and type conversions in the formal parts of a port map:
-- the function or type is found where the instance stands, the port inside
-- it among the component's ports.
package conv_pkg is
  function to_int(v : bit_vector) return integer;
  function to_bits(i : integer) return bit_vector;
end conv_pkg;

package body conv_pkg is
  function to_int(v : bit_vector) return integer is
    variable r : integer := 0;
  begin
    for k in v'range loop
      r := r * 2;
      if v(k) = '1' then
        r := r + 1;
      end if;
    end loop;
    return r;
  end to_int;

  function to_bits(i : integer) return bit_vector is
    variable r : bit_vector(3 downto 0) := "0000";
  begin
    if i mod 2 = 1 then
      r(0) := '1';
    end if;
    return r;
  end to_bits;
end conv_pkg;

entity conv_leaf is
  generic (w : integer := 4);
  port (a : in bit_vector(3 downto 0); b : out bit_vector(3 downto 0); r : out real);
end conv_leaf;

architecture rtl of conv_leaf is
begin
  b <= a;
  r <= 1.0;
end rtl;

use work.conv_pkg.all;
entity conv_top is
end conv_top;

architecture rtl of conv_top is
  component conv_leaf
    generic (w : integer := 4);
    port (a : in bit_vector(3 downto 0); b : out bit_vector(3 downto 0); r : out real);
  end component;
  signal si, so : integer;
  signal sr : integer;
begin
  u1 : conv_leaf
    generic map (w => 4)
    port map (a => to_bits(si), to_int(b) => so, integer(r) => sr);
end rtl;
