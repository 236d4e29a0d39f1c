-- Units of the library LIB2 that the instances of another library name.
entity SUB2 is
  port (A : in bit; Y : out bit);
end SUB2;

architecture RTL of SUB2 is
begin
  Y <= A;
end RTL;

configuration SUB2_CFG of SUB2 is
  for RTL
  end for;
end SUB2_CFG;
