-- VHDL-93 forms that level 0 refuses: IS after COMPONENT or BLOCK, a name
-- after END RECORD or END UNITS, file parameters, a condition on the last
-- alternative of a conditional signal assignment, and the unit keyword after
-- END of a design unit, which abandons the file.
package p is
  component c is end component;
  type r is record x : bit; end record r;
  constant k1 : integer := 1;
  type t is range 0 to 9 units u; end units t;
  constant k2 : integer := 2;
  procedure log (file f : integer);
  constant k3 : integer := 3;
end p;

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

entity never_read is
end;
