entity flawed is
    port (a : in NOSUCH);
end flawed;

architecture rtl of flawed is
begin
end rtl;
