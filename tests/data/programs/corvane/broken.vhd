-- A syntax error is counted at its own line, after an architecture whose
-- module was written; the parser's recovery loses the broken architecture
-- and what follows it.
entity good is
  port (a : in bit; y : out bit);
end good;

architecture ok of good is
begin
  y <= a;
end ok;

architecture bad of good is
begin
  y <= a
end bad;

entity after is
  port (b : out bit);
end after;
