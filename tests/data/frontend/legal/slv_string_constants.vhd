-- level: 93
-- String and bit-string literals as values of STD_LOGIC_VECTOR objects,
-- constrained and unconstrained, in packages, entities and architectures.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
package slv_constants is
  constant NIBBLE : std_logic_vector(3 downto 0) := "0101";
  constant UNSIZED : std_logic_vector := "01ZX";
  constant ULOGIC : std_ulogic_vector(0 to 1) := "HL";
  subtype byte is std_logic_vector(7 downto 0);
  constant ONES : byte := "11111111";
  constant DEFERRED : byte;
end slv_constants;

package body slv_constants is
  constant DEFERRED : byte := "1010" & NIBBLE;
end slv_constants;

library IEEE;
use IEEE.STD_LOGIC_1164.all;
use work.slv_constants.all;
entity slv_user is
  generic (INIT : std_logic_vector(3 downto 0) := "0000");
  port (d : in std_logic_vector(3 downto 0) := "ZZZZ";
        q : out std_logic_vector(3 downto 0));
end slv_user;

architecture rtl of slv_user is
  constant MASK : std_logic_vector(3 downto 0) := NIBBLE and "1100";
  constant WIDE : std_logic_vector(7 downto 0) := MASK & "0011";
  constant QUALIFIED : std_logic_vector(3 downto 0) := std_logic_vector'("1-01");
  constant BITS : bit_vector(3 downto 0) := "0101";
  constant CONVERTED : std_logic_vector(3 downto 0) := To_StdLogicVector(BITS);
  signal s : std_logic_vector(3 downto 0) := "0000";
begin
  s <= d xor MASK;
  q <= "1111" when s = "0000" else s;
end rtl;
