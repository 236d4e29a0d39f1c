-- Another architecture of the entity analysed from leaf.vhd in the same run.
architecture wire_only of leaf is
  signal m : bit;
begin
  m <= p;
  q <= m;
end wire_only;
