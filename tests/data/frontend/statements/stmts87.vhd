-- std: 87
entity ST87 is
  port (A, B : in BIT; C : in BOOLEAN; S : out BIT);
end ST87;

architecture RTL of ST87 is
  signal N : INTEGER;
  signal D : BIT;
begin
  S <= A after 2 ns when C else B;
  D <= transport A after 1 ns;
  with N select
    D <= A when 0 | 1, B when 2 to 7, A when others;
  PR : process (A, B)
    variable V : BIT;
  begin
    V := B;
    D <= V after 3 ns;
    if C then
      V := A;
    end if;
    LP : loop
      exit LP when C;
      next;
    end loop LP;
  end process PR;
  W : process
  begin
    wait until C;
    wait for 4 ns;
    assert C severity NOTE;
  end process W;
end RTL;
