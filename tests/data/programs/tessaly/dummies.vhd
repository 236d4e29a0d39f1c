-- Constrained subtype indications of objects and of a subtype declaration.
entity v is
end v;
architecture a of v is
    subtype byte is bit_vector(7 downto 0);
    signal w : bit_vector(7 downto 0);
    signal b : byte;
    signal i : integer range 0 to 9;
    signal plain : bit;
begin
end a;
