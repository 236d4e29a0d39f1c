-- Component instances as module instances with named port connections:
-- named and positional maps, open ports, a port associated by its elements,
-- and a generic map, which the netlist leaves out.
entity half is
  generic (delay : integer := 1);
  port (x, y : in bit; s, c : out bit; v : in bit_vector(1 downto 0));
end half;

architecture net of half is
begin
  s <= x;
  c <= v(1);
end net;

entity adder is
  port (a, b : in bit; sum, carry : out bit);
end adder;

architecture structure of adder is
  component half
    generic (delay : integer := 1);
    port (x, y : in bit; s, c : out bit; v : in bit_vector(1 downto 0));
  end component;
  signal w : bit_vector(1 downto 0);
  signal spare : bit;
begin
  w <= (a, b);
  u1 : half port map (x => a, y => b, s => sum, c => carry, v => w);
  u2 : half port map (b, a, open, spare, w);
  u3 : half port map (x => b, v(1) => b, v(0) => a, y => a, s => open, c => open);
  u4 : half generic map (delay => 2) port map (x => a, y => b, s => open, c => open, v => w);
end structure;
