-- level: 93
-- An attribute given by an OTHERS specification alone.
entity others_attr is
  port (a : in bit; y : out bit);
end others_attr;

architecture rtl of others_attr is
  attribute weight : integer;
  signal s : bit;
  attribute weight of others : signal is 20;
begin
  s <= a;
  y <= s;
end rtl;
