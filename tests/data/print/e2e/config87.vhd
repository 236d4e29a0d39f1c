-- std: 87
-- print: INV; INV BEH; TOP; TOP NET; TOP_CFG
-- Bindings left open: a configuration specification with use open keeps it
-- (a lone ";" is no binding indication); a component configuration with use
-- open or without binding prints no binding, both being stored alike.
entity INV is
  port (I : in bit; O : out bit);
end INV;

architecture BEH of INV is
begin
  O <= not I;
end BEH;

entity TOP is
  port (X : in bit; Y : out bit);
end TOP;

architecture NET of TOP is
  component INVERTER
    port (I : in bit; O : out bit);
  end component;
  component SPARE
    port (I : in bit; O : out bit);
  end component;
  for U1 : INVERTER use open;
  for U2 : INVERTER use entity WORK.INV(BEH);
  signal S : bit;
begin
  U1 : INVERTER port map (X, S);
  U2 : INVERTER port map (S, Y);
  U3 : SPARE port map (X, open);
  U4 : SPARE port map (S, open);
  U5 : SPARE port map (X, open);
end NET;

configuration TOP_CFG of TOP is
  for NET
    for U3 : SPARE
      use open;
    end for;
    for U4 : SPARE
    end for;
    for U5 : SPARE
      use entity WORK.INV(BEH);
    end for;
  end for;
end TOP_CFG;
