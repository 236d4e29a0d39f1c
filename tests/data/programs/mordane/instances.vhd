-- Direct instantiation of an entity with a named architecture (VHDL-93).
entity leaf is
    port (a : in BIT; b : out BIT);
end leaf;

architecture rtl of leaf is
begin
end rtl;

entity top is
end top;

architecture s of top is
    signal x, y : BIT;
begin
    u1 : entity WORK.leaf(rtl) port map (a => x, b => y);
    u2 : entity WORK.leaf(nosuch) port map (a => x, b => y);
end s;
