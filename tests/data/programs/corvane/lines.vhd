-- Each message of the netlist writer stands at the line of the construct it
-- concerns, and its second line names that construct: the signal's initial
-- value at its declaration, the operator at its assignment, the process and
-- the selected assignment at their own lines, not at the last declaration.
entity lines is
  port (a, b, s : in bit; y, z : out bit);
end lines;

architecture rtl of lines is
  signal t : bit;
  signal u : bit := '1';
  constant one : bit := '1';
begin
  y <= a and b;

  with s select
    z <= a when '1',
         b when others;

  named : process (a)
  begin
    t <= a;
  end process;
end rtl;
