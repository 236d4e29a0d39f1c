-- Misspelt keywords inside a block and among concurrent statements: the
-- enclosing statement list recovers at the next semicolon and parsing goes
-- on, so the later error is reported too.
entity e is
  port (a : in bit; y : out bit);
end e;

architecture a of e is
  signal s : bit;
begin
  b : block
    sigal t : bit;
  begin
  end block;
  p : proces (a)
  begin
    s <= a;
  end process;
  y <= s and;
  s <= a;
end a;
