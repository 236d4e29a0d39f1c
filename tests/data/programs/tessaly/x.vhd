-- An entity and architecture analysed into library MYLIB.
entity x is
    port (i : in bit; o : out bit);
end x;
architecture b of x is
begin
    o <= i;
end b;
