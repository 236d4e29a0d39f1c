-- level: 93
-- An attribute given by an OTHERS specification alone: in a region with
-- entities of its class, and in regions without any.
package others_none is
  attribute weight : integer;
  attribute weight of others : signal is 20;
end others_none;

entity others_attr is
  port (a : in bit; y : out bit);
end others_attr;

architecture rtl of others_attr is
  attribute weight : integer;
  signal s : bit;
  attribute weight of others : signal is 20;
  attribute depth : natural;
  attribute depth of others : constant is 3;
begin
  s <= a;
  y <= s;
end rtl;
