-- std: 93
-- print: SPECS
-- Attribute specifications of every entity class that names literals and
-- subprograms: an enumeration literal is of class literal, and one that two
-- enumeration types declare keeps the signature that tells them apart.
package SPECS is
  attribute A : integer;
  type C1 is (RED, GREEN);
  type C2 is (GREEN, BLUE);
  type LEVEL is ('L', 'H');
  attribute A of GREEN [return C1] : literal is 1;
  attribute A of BLUE : literal is 2;
  attribute A of 'H' : literal is 3;
  function F (X : integer) return bit;
  function F (X : bit) return bit;
  attribute A of F [integer return bit] : function is 4;
  function G (X : integer) return bit;
  attribute A of G [integer return bit] : function is 5;
  procedure PR (X : integer);
  procedure PR (X : integer; Y : bit);
  attribute A of PR [integer, bit] : procedure is 6;
  type T is record
    V : integer;
  end record;
  function "+" (L, R : T) return T;
  function "+" (L : T; R : integer) return T;
  attribute A of "+" [T, integer return T] : function is 7;
  subtype SMALL is integer range 0 to 3;
  attribute A of SMALL : subtype is 8;
  attribute A of C2 : type is 9;
end SPECS;
