-- A generate statement with a declarative part at level 0: the rule is
-- refused when it is reduced at the final semicolon of END GENERATE. The
-- refused rule's symbols stay on the stack while recovery looks for a state
-- that accepts `error', so recovery resumes in the generate statement's own
-- statement list: the rest of the file is read as part of it, and because
-- each further token starts a new error while recovering, nothing more is
-- reported, not even the missing expression of the second architecture, and
-- the file is abandoned at its end.
entity e is
  port (a : in bit; y : out bit);
end e;

architecture a of e is
  signal s : bit;
begin
  g : if true generate
    signal t : bit;
  begin
    t <= a;
  end generate;
  s <= a;
end a;

entity f is
  port (b : out bit);
end f;

architecture b of f is
begin
  b <= ;
end b;
