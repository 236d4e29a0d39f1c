-- level: 93
-- expect: 11: Ambiguous overloading of `TO_X01' name.
-- '1' is a BIT and a STD_ULOGIC literal, so TO_X01('1') has two meanings;
-- a qualified argument picks one.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
package x01_calls is
  constant FROM_LOGIC : X01 := TO_X01(std_ulogic'('1'));
  constant FROM_BIT : X01 := TO_X01(bit'('1'));
  constant FROM_VECTOR : std_logic_vector(0 to 1) := TO_X01(bit_vector'("10"));
  constant EITHER : X01 := TO_X01('1');
end x01_calls;
