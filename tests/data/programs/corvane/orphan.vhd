-- An architecture before its entity abandons the rest of the file.
architecture lost of later is
begin
end lost;

entity later is
  port (x : in bit);
end later;
