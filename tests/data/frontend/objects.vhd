package DT_OBJS is
  constant C1,
           C2 : INTEGER := 5;
  constant DEFERRED : BIT;
  signal S_PLAIN : BIT;
  signal S_BUS : BIT bus;
  signal S_REG : BIT register;
  shared variable V : INTEGER := 0;
  file F_IN : STRING open READ_MODE is "in.txt";
  file F_NONE : STRING;
  attribute CAP : INTEGER;
  alias S_ALIAS : BIT is S_PLAIN;
  alias C_ALIAS is C1;
  group PAIR is (signal, signal <>);
  group G1 : PAIR (S_PLAIN, S_BUS);
  group G2 : PAIR (S_PLAIN, NOT_DECLARED, S_BUS);
end DT_OBJS;
