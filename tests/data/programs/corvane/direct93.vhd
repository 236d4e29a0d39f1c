-- VHDL-93 instances: an entity instantiated directly, with a named
-- architecture, and through a configuration: each instance's module is the
-- entity's; an instance without port map ends with a lone
-- semicolon.
entity half is
  port (x : in bit; s : out bit);
end half;

architecture net of half is
begin
  s <= x;
end net;

configuration half_cfg of half is
  for net
  end for;
end half_cfg;

entity marker is
end marker;

architecture none of marker is
begin
end none;

entity top is
  port (a : in bit; y, z : out bit);
end top;

architecture direct of top is
  component marker
  end component;
begin
  u1 : entity work.half port map (x => a, s => y);
  u2 : configuration work.half_cfg port map (a, z);
  u3 : entity work.half(net) port map (a, z);
  u4 : marker;
end direct;
