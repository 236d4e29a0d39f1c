-- An entity and its architecture; a later file adds another architecture.
entity leaf is
  port (p : in bit; q : out bit);
end leaf;

architecture buf of leaf is
begin
  q <= p;
end buf;
