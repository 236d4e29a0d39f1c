package DT_TYPES is
  type E is (A, 'b',
             C);
  type I is range 0 to 7;
  type R is range 0.0 to 1.0;
  type PH is range 0 to 1000
    units U1;
      U2 = 10 U1;
      U3 = U2;
    end units;
  type ARR is array (0 to 7, E) of BIT;
  type UARR is array (NATURAL range <>) of I;
  type REC is record
    X,
    Y : I;
    Z : BIT;
  end record;
  type ACC is access REC;
  type F is file of I;
  type INC;
  subtype SI is I range 1 to 3;
end DT_TYPES;
