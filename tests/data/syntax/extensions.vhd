-- Forms this system accepts beyond the language at every level: the entity
-- name of an architecture or configuration header qualified by its library,
-- and INERTIAL as a reserved word even in VHDL-87. Comments beginning
-- "--HOX" go to the comment action like any other.
--HOX kept comment
entity e is
  port (a : in bit; y : out bit);
end e;

architecture a of work.e is
begin
  y <= inertial a after 1 ns;  --hox another kept comment
end a;

configuration c of work.e is
  for a
  end for;
end c;
