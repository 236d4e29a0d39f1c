-- Components bound by a configuration specification and by a configuration
-- declaration, and an instance of a configuration (VHDL-93).
entity cell is
    generic (n : INTEGER := 1);
    port (a : in BIT; b : out BIT);
end cell;

architecture rtl of cell is
begin
    b <= a;
end rtl;

configuration cell_conf of cell is
    for rtl
    end for;
end cell_conf;

entity board is
end board;

architecture s of board is
    component slot
        generic (n : INTEGER);
        port (i : in BIT; o : out BIT);
    end component;
    for u1 : slot use entity WORK.cell(rtl) generic map (n => n) port map (a => i, b => o);
    signal x, y, z : BIT;
begin
    u1 : slot generic map (n => 2) port map (i => x, o => y);
    u2 : slot generic map (3) port map (y, z);
    u3 : configuration WORK.cell_conf generic map (n => 4) port map (a => z, b => open);
end s;

configuration board_conf of board is
    for s
        for u2 : slot
            use entity WORK.cell(rtl) port map (a => i, b => o);
        end for;
    end for;
end board_conf;
