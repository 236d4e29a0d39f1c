-- level: 93
-- A resolution function whose parameter is a one-dimensional unconstrained
-- array whose elements are themselves arrays.
package res_arrays is
  type arrbit is array (natural range <>) of bit;
  subtype nib is arrbit(3 downto 0);
  type arr_of_nib is array (natural range <>) of nib;
  function f(v : arr_of_nib) return nib;
end res_arrays;

package body res_arrays is
  function f(v : arr_of_nib) return nib is
    variable r : nib := "0000";
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end f;
end res_arrays;

use work.res_arrays.all;
entity res_user is
end res_user;

architecture rtl of res_user is
  signal x : f nib;
begin
  x <= "0101";
  x <= "0011";
end rtl;
