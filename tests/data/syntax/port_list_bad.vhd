-- A port list without its comma: the parse is abandoned with the names
-- and the look-ahead still held.
entity e is port (c d : out bit); end e;
