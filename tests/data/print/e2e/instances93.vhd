-- std: 93
-- print: SUB; SUB RTL; SUB_CFG; TOP; TOP STR
-- Instances of design entities: an entity, an entity with its architecture
-- and a configuration, each named through the library that holds it, also
-- inside a block and a generate statement; a component instance for contrast.
entity SUB is
  generic (N : natural := 2);
  port (A : in bit; Y : out bit);
end SUB;

architecture RTL of SUB is
begin
  Y <= not A;
end RTL;

configuration SUB_CFG of SUB is
  for RTL
  end for;
end SUB_CFG;

entity TOP is
  port (X : in bit; Z : out bit_vector(0 to 5));
end TOP;

architecture STR of TOP is
  component SUB
    generic (N : natural := 2);
    port (A : in bit; Y : out bit);
  end component;
  for C1 : SUB use entity work.SUB(RTL);
begin
  U1 : entity work.SUB port map (A => X, Y => Z(0));
  U2 : entity Work.Sub(Rtl) generic map (N => 3) port map (X, Z(1));
  U3 : configuration WORK.SUB_CFG port map (A => X, Y => Z(2));
  C1 : SUB port map (A => X, Y => Z(3));
  B : block
  begin
    U4 : entity work.SUB(RTL) port map (A => X, Y => Z(4));
  end block B;
  G : for I in 5 to 5 generate
    U5 : entity work.SUB port map (A => X, Y => Z(I));
  end generate G;
end STR;
