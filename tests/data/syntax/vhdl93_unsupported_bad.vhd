-- VHDL-93 forms refused at every level: IS after BLOCK, and a condition on
-- the last alternative of a conditional signal assignment.
entity e is
  port (a : in bit; y : out bit);
end e;

architecture a of e is
  signal s : bit;
begin
  b : block is begin end block;
  s <= a;
  y <= s when a = '1';
  s <= a;
  y <= s;
end architecture a;
