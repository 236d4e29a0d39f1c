-- level: 93
-- Signal attributes, delay mechanisms, procedures with signal parameters,
-- blocks with their own generics and ports, entity instances, loops with
-- labels, case choices with ranges, groups, pure and impure functions.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
entity pulse is
  generic (WIDTH : time := 10 ns);
  port (trigger : in std_logic; output : out std_logic);
end pulse;

architecture behaviour of pulse is
begin
  output <= '1', '0' after WIDTH when rising_edge(trigger) else unaffected;
end behaviour;

library IEEE;
use IEEE.STD_LOGIC_1164.all;
entity timing_top is
  port (clk : in std_logic; data : inout std_logic_vector(7 downto 0));
end timing_top;

architecture mixed of timing_top is
  signal strobe, delayed_strobe, steady : std_logic;
  signal nibble : std_logic_vector(3 downto 0);
  signal counter : integer range 0 to 255 := 0;
  signal parity : std_logic;
  alias high_nibble : std_logic_vector(3 downto 0) is data(7 downto 4);
  group pins is (signal <>);
  group data_pins : pins (strobe, steady);

  procedure toggle(signal s : inout std_logic; constant t : in time) is
  begin
    s <= not s after t;
    wait for t;
  end toggle;

  pure function grade(n : integer) return character is
  begin
    case n is
      when 0 => return 'z';
      when 1 to 9 => return 'd';
      when 10 | 20 | 30 => return 't';
      when others => return '?';
    end case;
  end grade;

  impure function now_ns return integer is
  begin
    return now / 1 ns;
  end now_ns;
begin
  u_pulse : entity work.pulse(behaviour)
    generic map (WIDTH => 5 ns)
    port map (trigger => clk, output => strobe);

  delayed_strobe <= transport strobe after 2 ns;
  steady <= reject 1 ns inertial strobe after 3 ns;
  nibble <= high_nibble when strobe'stable(1 ns) else (others => 'Z');
  data <= (others => 'Z');

  inner : block
    generic (N : natural);
    generic map (N => 4);
    port (a : in std_logic_vector(N - 1 downto 0); y : out std_logic);
    port map (a => nibble, y => parity);
  begin
    y <= a(0) xor a(N - 1);
  end block inner;

  counting : process (clk)
    variable c : character;
  begin
    if clk'event and clk = '1' and clk'last_value = '0' then
      outer : for i in data'reverse_range loop
        inner_loop : for j in 0 to 1 loop
          exit outer when data(i) = 'U';
          next inner_loop when j = 1;
          counter <= (counter + 1) mod 256;
        end loop inner_loop;
      end loop outer;
      c := grade(counter);
      assert c /= '?' or delayed_strobe'last_event > 0 ns
        report "grade " & c & " at " & integer'image(now_ns) severity warning;
    end if;
  end process counting;

  toggler : process
  begin
    toggle(steady, 4 ns);
  end process toggler;
end mixed;
