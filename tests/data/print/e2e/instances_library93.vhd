-- std: 93
-- library: LIB2 libraries/lib2_units.vhd
-- print: TOP2; TOP2 STR
-- Instances of design entities of another library are named through that
-- library, whatever case the source wrote its name in.
library LIB2;
entity TOP2 is
  port (X : in bit; Z : out bit_vector(0 to 2));
end TOP2;

architecture STR of TOP2 is
begin
  U1 : entity lib2.SUB2 port map (A => X, Y => Z(0));
  U2 : entity Lib2.Sub2(Rtl) port map (X, Z(1));
  U3 : configuration LIB2.SUB2_CFG port map (A => X, Y => Z(2));
end STR;
