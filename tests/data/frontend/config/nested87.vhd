-- std: 87
entity INV is
  generic (TPD : TIME := 1 ns);
  port (I : in BIT; O : out BIT);
end INV;

architecture BEH of INV is
begin
  O <= not I after TPD;
end BEH;

configuration INV_CFG of INV is
  for BEH
  end for;
end INV_CFG;

entity CHAIN is
  port (X : in BIT; Y : out BIT);
end CHAIN;

architecture GEN of CHAIN is
  component INVERTER
    generic (TPD : TIME := 2 ns);
    port (I : in BIT; O : out BIT);
  end component;
  signal T : BIT_VECTOR(0 to 3);
begin
  T(0) <= X;
  G : for K in 0 to 2 generate
    U : INVERTER port map (T(K), T(K + 1));
  end generate;
  B : block
  begin
    UB : INVERTER port map (I => T(3), O => Y);
    UX : INVERTER port map (T(0), open);
  end block;
end GEN;

configuration CHAIN_CFG of CHAIN is
  for GEN
    for G(0 to 1)
      for U : INVERTER
        use entity WORK.INV(BEH);
        for BEH
        end for;
      end for;
    end for;
    for G(2)
      for all : INVERTER
        use configuration WORK.INV_CFG generic map (TPD => 3 ns);
      end for;
    end for;
    for B
      for UB : INVERTER
        use entity WORK.INV;
        for BEH
        end for;
      end for;
      for others : INVERTER
        use open;
      end for;
    end for;
  end for;
end CHAIN_CFG;
