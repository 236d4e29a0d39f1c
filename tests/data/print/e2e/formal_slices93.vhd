-- std: 93
-- print: LEAF; LEAF RTL; TOP; TOP STR
-- Slices in the formal part of an association (a port map of a component
-- instance, a generic-sized port, a descending and an ascending port, a
-- procedure call) are written with their range alone; an ordinary slice and
-- a slice in an actual keep the type mark of their index subtype.
entity LEAF is
  generic (N : natural := 4);
  port (I : in bit_vector(N - 1 downto 0); U : in bit_vector(0 to 3);
        O : out bit_vector(N - 1 downto 0));
end LEAF;

architecture RTL of LEAF is
begin
  O <= I;
end RTL;

entity TOP is
  port (A : in bit_vector(3 downto 0); Y : out bit_vector(5 downto 0);
        Z : out bit_vector(1 downto 0));
end TOP;

architecture STR of TOP is
  component LEAF
    generic (N : natural := 4);
    port (I : in bit_vector(N - 1 downto 0); U : in bit_vector(0 to 3);
          O : out bit_vector(N - 1 downto 0));
  end component;
  signal V : bit_vector(5 downto 0);
  procedure FILL (S : out bit_vector(3 downto 0); B : in bit_vector(1 downto 0)) is
  begin
    S := B & B;
  end FILL;
begin
  L1 : LEAF generic map (N => 6)
    port map (I(5 downto 2) => A, I(1 downto 0) => "00",
              U(0 to 1) => A(3 downto 2), U(2 to 3) => "11", O => V);
  Y <= V;
  Z <= V(5 downto 4);
  process
    variable W : bit_vector(3 downto 0);
  begin
    FILL(S(3 downto 2) => W(1 downto 0), S(1 downto 0) => W(3 downto 2), B => A(1 downto 0));
    wait;
  end process;
end STR;
