-- level: 93
-- expect: 19: Operators `=' are overloaded ambiguously.
-- Two functions FF(INTEGER) return INTEGER and BIT: both "=" fit the
-- operands and neither is preferred.
entity amb_eq is
end amb_eq;

architecture rtl of amb_eq is
  function ff(i : integer) return integer is
  begin
    return i;
  end ff;
  function ff(i : integer) return bit is
  begin
    return '1';
  end ff;
  signal x : boolean;
begin
  x <= ff(1) = ff(1);
end rtl;
