-- Sequential statements of VHDL-87 in processes and subprogram bodies:
-- wait, assertion, signal and variable assignment, procedure call, if,
-- case, loops with next and exit, return and null.
entity seq is
  port (clk, reset : in bit; data : in bit_vector(7 downto 0); result : out integer);
end seq;

architecture behaviour of seq is
  type mode is (load, shift, hold, clear);
  signal m : mode := hold;
  signal acc : bit_vector(7 downto 0);
  signal done : bit;

  procedure step (variable n : inout integer; limit : in integer) is
  begin
    if n < limit then
      n := n + 1;
      return;
    end if;
    n := 0;
  end step;

  function ones (v : bit_vector) return integer is
    variable count : integer := 0;
  begin
    for i in v'range loop
      next when v(i) = '0';
      count := count + 1;
    end loop;
    return count;
  end ones;
begin
  main : process
    variable n : integer := 0;
    variable tmp : bit_vector(7 downto 0);
  begin
    wait until clk = '1';
    wait on clk, reset until reset = '0' for 10 ns;
    wait for 5 ns;
    wait on data;
    assert reset = '0' report "in reset" severity note;
    if reset = '1' then
      acc <= (others => '0');
      m <= clear;
    elsif m = load then
      acc <= data after 1 ns;
    elsif m = shift then
      acc <= transport acc(6 downto 0) & '0' after 1 ns, acc after 2 ns;
    else
      null;
    end if;
    case m is
      when load | shift =>
        step(n, 10);
      when hold =>
        tmp := acc;
        tmp(0) := '1';
      when others =>
        n := 0;
    end case;
    outer : loop
      inner : while n > 0 loop
        n := n - 1;
        exit outer when n = 3;
        next inner;
      end loop inner;
      exit;
    end loop outer;
    for i in 0 to 3 loop
      exit when i = n;
    end loop;
    loop
      exit;
    end loop;
    result <= ones(tmp);
    done <= '1', '0' after 10 ns;
    wait;
  end process main;
end behaviour;
