-- Comments as editors write them — © 2024 the authors
entity counter is  -- »counts« events
  port (clk : in bit; q : out bit);  -- 0x80–0xA0 bytes: ‘quoted’
end counter;

architecture rtl of counter is
begin
  q <= clk;  -- non breaking space
end rtl;
-- last line without a line feed …