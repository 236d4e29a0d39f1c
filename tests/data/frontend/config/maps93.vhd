-- std: 93
entity LEAF is
  generic (N : INTEGER := 1; M : INTEGER := 2);
  port (A, B : in BIT := '0'; C : out BIT; V : in BIT_VECTOR(0 to 1) := "00");
end LEAF;

architecture RTL of LEAF is
begin
  C <= A;
end RTL;

configuration LEAF_CFG of LEAF is
  for RTL
  end for;
end LEAF_CFG;

entity MAPS is
  port (X, Y : in BIT; Z : out BIT);
end MAPS;

architecture STRUCT of MAPS is
  component PAIR
    port (A, B : in BIT := '0');
  end component;
  component TRIO
    generic (N : INTEGER := 1; M : INTEGER := 2);
    port (A, B : in BIT := '0'; C : out BIT; V : in BIT_VECTOR(0 to 1) := "00");
  end component;
  signal S1, S2, S3, S4, S5, S7 : BIT;
  signal W : BIT_VECTOR(0 to 1);
begin
  NAMED_B : PAIR port map (B => Y);
  POSITIONAL : TRIO generic map (5) port map (X, Y, S1);
  NAMED : TRIO generic map (M => 7, N => 6) port map (C => S2, A => Y);
  MIXED : TRIO port map (X, C => S3, V => W);
  OPENS : TRIO port map (open, B => open, C => open, V => W);
  PARTS : TRIO port map (V(0) => X, V(1) => Y, C => S4);
  ENT : entity WORK.LEAF generic map (N => 3) port map (A => X, C => S5);
  CONF : configuration WORK.LEAF_CFG port map (X, Y, S7, W);
  BLK : block
    generic (G : INTEGER);
    generic map (G => 4);
    port (P : in BIT; Q : out BIT);
    port map (P => X, Q => Z);
  begin
    Q <= P;
  end block;
end STRUCT;
