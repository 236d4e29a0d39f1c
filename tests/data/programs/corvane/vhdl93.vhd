-- VHDL-93 only: unaffected as a waveform.
entity hold is
  port (a, s : in bit; y : out bit);
end hold;

architecture keep of hold is
begin
  y <= a when s = '1' else unaffected;
end keep;
