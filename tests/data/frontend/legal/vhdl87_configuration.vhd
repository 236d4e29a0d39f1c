-- level: 87
-- VHDL-87 structure: entity statements, a register file of generic width,
-- a component with a generic map in a for generate, an architecture chosen
-- by a configuration declaration with nested block configurations.
entity reg is
  generic (W : positive := 8);
  port (clk : in bit; d : in bit_vector(W - 1 downto 0); q : out bit_vector(W - 1 downto 0));
begin
  assert W <= 64 report "register too wide" severity failure;
end reg;

architecture edge of reg is
begin
  process (clk)
  begin
    if clk = '1' and not clk'stable then
      q <= d;
    end if;
  end process;
end edge;

entity regfile is
  generic (N : positive := 4; W : positive := 8);
  port (clk : in bit; din : in bit_vector(W - 1 downto 0); dout : out bit_vector(N * W - 1 downto 0));
end regfile;

architecture chain of regfile is
  component reg
    generic (W : positive);
    port (clk : in bit; d : in bit_vector(W - 1 downto 0); q : out bit_vector(W - 1 downto 0));
  end component;
  type stage_array is array (0 to N) of bit_vector(W - 1 downto 0);
  signal stage : stage_array;
begin
  stage(0) <= din;
  stages : for k in 1 to N generate
    r : reg generic map (W => W) port map (clk => clk, d => stage(k - 1), q => stage(k));
    dout(k * W - 1 downto (k - 1) * W) <= stage(k);
  end generate stages;
end chain;

configuration fast_chain of regfile is
  for chain
    for stages
      for r : reg
        use entity work.reg(edge) generic map (W => W);
      end for;
    end for;
  end for;
end fast_chain;
