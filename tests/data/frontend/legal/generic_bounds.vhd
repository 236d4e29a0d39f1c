-- level: 93
-- Ranges whose bounds mix a literal and a NATURAL or POSITIVE object are of
-- the base type INTEGER: 0 to N holds 0 though N is POSITIVE, in array
-- types, generate and loop parameters.
entity generic_bounds is
  generic (N : positive := 4);
end generic_bounds;
architecture a of generic_bounds is
  type stages is array (0 to N) of bit_vector(N - 1 downto 0);
  signal s : bit_vector(0 to N);
  signal st : stages;
begin
  g : for k in 0 to N generate
    s(k) <= '0';
    st(k) <= (others => '1');
  end generate g;
  process
    variable total : natural;
  begin
    for i in 0 to N loop
      total := i;
      st(0)(i mod N) <= '0';
    end loop;
    wait;
  end process;
end a;
