package first is
    constant K : INTEGER := 3;
end first;

architecture rtl of nosuch is
begin
end rtl;

entity never is
end never;
