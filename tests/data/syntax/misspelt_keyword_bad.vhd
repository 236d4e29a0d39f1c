-- A misspelt keyword at the start of an architecture's declarative item:
-- no state accepts `error' there, so the rest of the file is abandoned and
-- the later errors are never seen.
entity e is
  port (a : in bit; y : out bit);
end e;

architecture a of e is
  sigal s : bit;
  signal t : bit;
begin
  y <= ;
end a;

entity f is
  port (b : out bit ;;
end f;
