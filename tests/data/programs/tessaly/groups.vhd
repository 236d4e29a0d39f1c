-- A group declaration in an architecture and in a configuration (VHDL-93).
entity g is
end g;
architecture a of g is
    group pair is (signal, signal);
    signal s1, s2 : bit;
    group both : pair (s1, s2);
begin
end a;
configuration c of g is
    group other : pair (s1, s2);
    for a
    end for;
end c;
