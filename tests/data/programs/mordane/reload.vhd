-- Units that name units analysed earlier in the same file after other units
-- came between: a second architecture of leaf, the body of p, instances of
-- leaf and other, a configuration choosing leaf's second architecture.
package p is
    constant width : natural := 4;
    function inv (b : bit) return bit;
end p;

-- unit
use work.p.all;
entity leaf is
    port (a : in bit_vector(width - 1 downto 0); y : out bit);
end leaf;

-- unit
use work.p.all;
architecture first of leaf is
begin
    y <= inv(a(0));
end first;

-- unit
entity other is
    port (q : out bit);
end other;

-- unit
architecture rtl of other is
begin
    q <= '1';
end rtl;

-- unit
architecture second of leaf is
begin
    y <= a(width - 1);
end second;

-- unit
package body p is
    function inv (b : bit) return bit is
    begin
        return not b;
    end inv;
end p;

-- unit
use work.p.all;
entity top is
    port (a : in bit_vector(width - 1 downto 0); y1, y2, q : out bit);
end top;

-- unit
use work.p.all;
architecture rtl of top is
    component leaf_c
        port (a : in bit_vector(width - 1 downto 0); y : out bit);
    end component;
begin
    u1 : entity work.leaf(first) port map (a => a, y => y1);
    u2 : leaf_c port map (a => a, y => y2);
    u3 : entity work.other port map (q => q);
end rtl;

-- unit
configuration top_conf of top is
    for rtl
        for u2 : leaf_c
            use entity work.leaf(second);
        end for;
    end for;
end top_conf;
