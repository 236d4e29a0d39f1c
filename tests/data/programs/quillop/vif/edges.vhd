-- Forms the extraction refuses: string choices, a value that is not a
-- literal, a name of no machine signal, an index that is not a literal.
package globals is
  signal shared : BIT;
end globals;

entity lonely is
  port (a : in BIT);
end lonely;

entity strings is
  port (clk : in BIT; y : out BIT);
end strings;

architecture fsm of strings is
  signal st : BIT_VECTOR(1 downto 0);
begin
  process
  begin
    wait until clk = '0';
    case st is
      when "00" =>
        st <= B"01";
        y <= '0';
      when others =>
        st <= B"00";
        y <= '1';
    end case;
  end process;
end fsm;

entity unread is
  port (clk : in BIT; a : in BIT; y : out BIT_VECTOR(1 downto 0));
end unread;

architecture fsm of unread is
begin
  process
  begin
    wait until clk = '0';
    if a = '1' then
      y <= "10";
    else
      y <= B"01";
    end if;
  end process;
end fsm;

use work.globals.all;
entity outsider is
  port (clk : in BIT; a : in BIT; y : out BIT_VECTOR(1 downto 0));
end outsider;

architecture fsm of outsider is
  constant k : INTEGER := 1;
begin
  process
  begin
    wait until clk = '0';
    if shared = '1' then
      y <= B"11";
    elsif a = '1' then
      y(k) <= '1';
    else
      y <= B"00";
    end if;
  end process;
end fsm;

entity overlap is
  port (clk : in BIT; a : in BIT; b : in BIT; y : out BIT);
end overlap;

architecture fsm of overlap is
begin
  process
  begin
    wait until clk = '0';
    if a = '1' then
      y <= '1';
    elsif b = '1' then
      y <= '0';
    end if;
  end process;
end fsm;
