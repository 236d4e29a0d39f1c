-- Conversion functions on both sides of a port map's associations (VHDL-93).
entity leaf is
    port (i : in integer; o : out integer);
end leaf;
architecture b of leaf is
begin
    o <= i;
end b;
entity conv is
end conv;
architecture s of conv is
    function to_bit (v : integer) return bit is
    begin
        return '0';
    end to_bit;
    function to_int (v : bit) return integer is
    begin
        return 0;
    end to_int;
    component leaf
        port (i : in integer; o : out integer);
    end component;
    signal a, y : bit;
begin
    u1 : leaf port map (i => to_int(a), to_bit(o) => y);
end s;
