-- User attributes of entities, signals and labels, a disconnection
-- specification of a guarded signal, and user attributes read back (VHDL-93).
entity tagged is
  port (a : in bit; y : out bit);
  attribute pin_no : integer;
  attribute pin_no of a : signal is 3;
  attribute pin_no of y : signal is 4;
end tagged;

architecture rtl of tagged is
  attribute note : string;
  attribute note of rtl : architecture is "plain";
  attribute delay : time;
  function wired (v : bit_vector) return bit is
  begin
    return v(v'left);
  end wired;
  subtype rbit is wired bit;
  signal g : rbit register;
  attribute delay of g : signal is 2 ns;
  disconnect g : rbit after 3 ns;
  constant first : integer := a'pin_no;
begin
  b : block (a = '1')
  begin
    g <= guarded a after g'delay;
  end block b;
  y <= g;
end rtl;
