-- VHDL-93 literals as the actuals of in ports: a bit or std_logic literal is a
-- one-bit constant, a string or bit-string literal of bits a sized binary
-- constant, a positional aggregate of them a concatenation; a value Verilog
-- lacks ('U', '-') is reported and its port left unconnected.
library ieee;
use ieee.std_logic_1164.all;
entity sink is
  port (b : in bit; v : in bit_vector(3 downto 0);
        l : in std_logic; lv : in std_logic_vector(1 downto 0);
        y : out bit);
end sink;

architecture net of sink is
begin
  y <= b;
end net;

library ieee;
use ieee.std_logic_1164.all;
entity consts is
  port (a : in bit; y1, y2, y3, y4 : out bit);
end consts;

architecture net of consts is
  component sink
    port (b : in bit; v : in bit_vector(3 downto 0);
          l : in std_logic; lv : in std_logic_vector(1 downto 0);
          y : out bit);
  end component;
begin
  u1 : sink port map (b => '1', v => "0101", l => 'Z', lv => "1Z", y => y1);
  u2 : sink port map (a, X"A", '0', B"01", y2);
  u3 : entity work.sink port map (b => a, v => ('1', '0', '1', '1'), l => 'X',
                                  lv => ('0', 'Z'), y => y3);
  u4 : sink port map (b => '0', v => "0000", l => 'U', lv => "-1", y => y4);
end net;
