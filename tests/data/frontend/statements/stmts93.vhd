-- std: 93
entity ST93 is
  port (A, B : in BIT; C : in BOOLEAN; S, T : out BIT);
end ST93;

architecture RTL of ST93 is
  component CMP
    port (X : in BIT := '0');
  end component;
  signal SEL : BIT;
  signal G : BOOLEAN;
  signal N : INTEGER;
  constant USE_X : BOOLEAN := TRUE;
  procedure P is
  begin
  end P;
begin
  S <= A after 5 ns, B after 10 ns;
  T <= unaffected when C else A;
  postponed S <= transport B;
  with SEL select
    T <= A when '0', B when others;
  BL : block (G)
  begin
    S <= guarded A;
  end block BL;
  PS : process (A, C)
  begin
    S <= A;
  end process;
  PR : process
    variable V : BIT;
  begin
    V := A;
    if C then
      S <= V;
    elsif G then
      null;
    else
      S <= B;
    end if;
    case N is
      when 1 | 2 => V := B;
      when 3 to 5 => null;
      when others => null;
    end case;
    L1 : for I in 1 to 8 loop
      next L1 when C;
      exit;
    end loop L1;
    while C loop
      exit when G;
    end loop;
    wait on A, B until C for 10 ns;
    assert C report "bad" severity WARNING;
    report "done";
    LB : null;
  end process PR;
  GF : for J in 0 to 3 generate
    T <= A;
  end generate GF;
  GI : if TRUE generate
    U1 : CMP;
  end generate;
  P;
  postponed assert C;
  postponed process
  begin
    wait;
  end process;
end RTL;
