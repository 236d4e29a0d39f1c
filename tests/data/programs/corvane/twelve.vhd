-- Twelve constants: the twelfth counted report ends the run.
entity many is
  port (x : in bit);
end many;

architecture consts of many is
  constant c1 : bit := '1';
  constant c2 : bit := '1';
  constant c3 : bit := '1';
  constant c4 : bit := '1';
  constant c5 : bit := '1';
  constant c6 : bit := '1';
  constant c7 : bit := '1';
  constant c8 : bit := '1';
  constant c9 : bit := '1';
  constant c10 : bit := '1';
  constant c11 : bit := '1';
  constant c12 : bit := '1';
begin
end consts;
