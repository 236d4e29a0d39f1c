-- std: 93
entity AND2 is
  generic (DELAY : TIME := 1 ns);
  port (A, B : in BIT; Y : out BIT);
end AND2;

architecture RTL of AND2 is
begin
  Y <= A and B after DELAY;
end RTL;

architecture FAST of AND2 is
begin
  Y <= A and B;
end FAST;

entity TOP is
  port (P, Q, R : in BIT; Z : out BIT);
end TOP;

architecture STRUCT of TOP is
  component GATE
    generic (DELAY : TIME);
    port (A, B : in BIT; Y : out BIT);
  end component;
  signal S1, S2 : BIT;
begin
  U1 : GATE generic map (2 ns) port map (P, Q, S1);
  U2 : GATE generic map (DELAY => 3 ns) port map (A => S1, B => R, Y => S2);
  U3 : GATE generic map (1 ns) port map (B => S2, Y => Z, A => P);
end STRUCT;

configuration CFG of TOP is
  for STRUCT
    for U1 : GATE
      use entity WORK.AND2(RTL);
    end for;
    for others : GATE
      use entity WORK.AND2(FAST) generic map (DELAY => DELAY) port map (A, B, Y);
    end for;
  end for;
end CFG;
