package DT_SUBS is
  type T is (L, H);
  function "=" (A, B : T) return BOOLEAN;
  impure function NEXT_ONE return INTEGER;
  pure function SAME (X : INTEGER) return INTEGER;
  --HOX before Q
  procedure Q (N : NATURAL
    --HOX inside the specification
    );
end DT_SUBS;

package body DT_SUBS is
  type T2 is (L2, H2);
  function "=" (A, B : T2) return BOOLEAN is
  begin
    return FALSE;
  end "=";
  function SAME (X : INTEGER) return INTEGER is
    constant K : INTEGER := 1;
  begin
    return X;
  end SAME;
  procedure Q (N : NATURAL) is
  begin
    return;
  end Q;
end DT_SUBS;
