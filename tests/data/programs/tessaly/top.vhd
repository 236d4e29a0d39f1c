-- A structural architecture and its configuration binding one instance to
-- an entity of the work library and one to an entity of library MYLIB.
use work.p.all;
entity top is
end top;
architecture s of top is
    component e
        port (s : in state; y : out bit);
    end component;
    component x
        port (i : in bit; o : out bit);
    end component;
    signal st : state;
    signal yy, zz : bit;
begin
    u1 : e port map (st, yy);
    u2 : x port map (yy, zz);
end s;
library mylib;
configuration ct of top is
    for s
        for u1 : e
            use entity work.e(a);
        end for;
        for u2 : x
            use entity mylib.x(b);
        end for;
    end for;
end ct;
