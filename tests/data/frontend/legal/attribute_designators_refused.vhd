-- level: 87
-- expect: 14: Attribute kind `Image' is predefined only in VHDL'93 specification.
-- expect: 15: Attribute kind `ASCENDING' is predefined only in VHDL'93 specification.
-- Attributes that VHDL-93 added are refused at level 87 however their
-- letters are written, and an undeclared one is no predefined attribute.
entity arefuse is
  port (d : in bit_vector(7 downto 0); q : out bit);
end arefuse;

architecture rtl of arefuse is
  type level is (low, mid, high);
  signal s : bit;
begin
  assert level'Image(mid) = "mid";
  assert d'ASCENDING;
  s <= d(d'HIGH);
end rtl;
