-- std: 93
package P is
  attribute A : integer;
  type COLOR is (RED, GREEN, BLUE);
  subtype SMALL is integer range 0 to 7;
  attribute A of COLOR : type is 1;
  attribute A of SMALL : subtype is 2;
  attribute A of GREEN [return COLOR] : literal is 3;
  function F (X : integer) return bit;
  function F (X : bit) return bit;
  function H (X : integer) return bit;
  function H (X : bit) return bit;
  attribute A of F [integer return bit] : function is 4;
  attribute A of H : function is 5;
  constant C1, C2 : integer := 0;
  constant C3 : integer := 1;
  attribute A of C3 : constant is 6;
  attribute A of others : constant is 7;
  type DIST is range 0 to 100 units MM; CM = 10 MM; end units;
  attribute A of CM : units is 8;
  attribute A of P : package is 9;
end P;

use WORK.P.all;
entity E is
  generic (G : integer := 1);
  port (PI : in bit; PO : out bit);
  attribute B : string;
  attribute B of E : entity is "top";
  attribute B of PI : signal is "in";
  attribute B of G : constant is "generic";
end E;

use WORK.P.all;
architecture RTL of E is
  attribute K : integer;
  signal S1, S2, S3 : bit;
  attribute K of S1, S2 : signal is 7;
  alias AS3 : bit is S3;
  attribute K of AS3 : signal is 8;
  function FN (V : integer) return integer is
    attribute K of V : constant is 12;
  begin
    return V;
  end FN;
  attribute K of FN : function is 9;
  attribute K of all : label is 10;
  attribute K of RTL : architecture is 11;
  component CMP
    port (X : in bit);
  end component;
  attribute K of CMP : component is 15;
begin
  L1 : process (PI)
  begin
    PO <= PI;
  end process L1;
  L2 : process
    variable W : integer;
    attribute K of W : variable is 13;
  begin
    wait;
  end process;
  L3 : block
    signal S4 : bit;
    attribute K of L4 : label is 14;
  begin
    L4 : process
    begin
      S4 <= '1';
      wait;
    end process L4;
  end block L3;
end RTL;
