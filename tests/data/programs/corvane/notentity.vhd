-- An architecture of a package: reported, and no module is written for it.
package pk is
end pk;

architecture a of pk is
  signal s : bit;
begin
  s <= '1';
end a;

entity e is
  port (p : out bit);
end e;

architecture b of e is
begin
  p <= '0';
end b;
