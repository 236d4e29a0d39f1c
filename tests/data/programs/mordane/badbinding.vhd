-- Bindings and instances that name no design entity of their class.
entity part is
    port (a : in BIT);
end part;

architecture rtl of part is
begin
end rtl;

entity holder is
end holder;

architecture s of holder is
    component socket
        port (a : in BIT);
    end component;
    for u1 : socket use entity WORK.nosuch;
    signal x : BIT;
begin
    u1 : socket port map (a => x);
    u2 : configuration WORK.part port map (a => x);
    u3 : entity WORK.part port map (x);
end s;
