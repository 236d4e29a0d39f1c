-- Missing expressions: each error is reported at the semicolon, which is
-- discarded, so recovery to the next semicolon swallows the following
-- declaration or statement. An error within three tokens of that recovery
-- (the IF without condition) is not reported.
package p is
  constant c : integer := ;
  constant swallowed : integer := 1;
  constant d : integer := 2 * ;
  constant kept : integer := 3;
end p;

entity e is
  port (a : in bit; y : out bit);
end e;

architecture a of e is
  signal s : bit;
begin
  s <= ;
  y <= s;
  process
    variable v : integer;
  begin
    v := ;
    v := 1;
    if then
      null;
    end if;
    wait;
  end process;
end a;
