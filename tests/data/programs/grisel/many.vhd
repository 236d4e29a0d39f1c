entity many is
end many;

architecture rtl of many is
  constant c00 : integer := 1 / 0;
  constant c01 : integer := 2 / 0;
  constant c02 : integer := 3 / 0;
  constant c03 : integer := 4 / 0;
  constant c04 : integer := 5 / 0;
  constant c05 : integer := 6 / 0;
  constant c06 : integer := 7 / 0;
  constant c07 : integer := 8 / 0;
  constant c08 : integer := 9 / 0;
  constant c09 : integer := 10 / 0;
  constant c10 : integer := 11 / 0;
  constant c11 : integer := 12 / 0;
  constant c12 : integer := 13 / 0;
begin
end rtl;
