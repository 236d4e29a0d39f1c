-- VHDL-93 statement forms: IS after BLOCK, with and without a guard and
-- before a block header, and a condition on the last alternative of a
-- conditional signal assignment, with each delay option.
entity e is
  port (a, c, d : in bit; y, z : out bit);
end e;

architecture a of e is
  signal s, t, u, v : bit;
begin
  b : block is begin end block;
  g : block (c = '1') is
  begin
    t <= guarded a when d = '1';
  end block g;
  h : block is
    generic (n : natural);
    generic map (n => 2);
    port (p : in bit; q : out bit);
    port map (p => a, q => u);
  begin
    q <= p when n > 1;
  end block h;
  s <= a;
  y <= s when a = '1';
  z <= transport a when c = '0' else d when c = '1';
  lbl : postponed v <= reject 1 ns inertial a after 2 ns when c'event and c = '1';
end architecture a;
