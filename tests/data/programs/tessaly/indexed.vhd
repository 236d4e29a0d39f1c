-- Formals written element by element, with a signal of the formal's name
-- where the instance stands (VHDL-93).
entity leaf2 is
    port (v : in bit_vector(0 to 1));
end leaf2;
architecture b of leaf2 is
begin
end b;
entity idx is
end idx;
architecture s of idx is
    component leaf2
        port (v : in bit_vector(0 to 1));
    end component;
    signal a, v : bit_vector(0 to 1);
begin
    u1 : leaf2 port map (v(0) => a(0), v(1) => a(1));
    u2 : leaf2 port map (v(0) => v(1), v(1) => a(1));
end s;
