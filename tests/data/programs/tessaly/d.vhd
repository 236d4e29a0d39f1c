-- An entity with a port of the package's type, and its architecture.
use work.p.all;
entity e is
    port (s : in state; y : out bit);
end e;
architecture a of e is
begin
    y <= '1' when s = idle else '0';
end a;
