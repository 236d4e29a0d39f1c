-- std: 87
entity LEAF is
  port (X : in bit);
end LEAF;

architecture RTL of LEAF is
begin
end RTL;

entity TOP is
end TOP;

architecture A of TOP is
  component C
    port (X : in bit);
  end component;
  for U1 : C use entity WORK.LEAF(RTL);
  for others : C use entity WORK.LEAF;
  signal S : bit;
  attribute K : integer;
  attribute K of U1 : label is 1;
begin
  U1 : C port map (S);
  U2 : C port map (S);
  B : block
    for all : C use entity WORK.LEAF;
  begin
    U3 : C port map (S);
    U4 : C port map (X => S);
  end block B;
  U5 : C port map (X => S);
end A;
