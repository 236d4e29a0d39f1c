entity DT_IFACE is
  generic (G1,
           G2 : INTEGER := 4;
           constant G3 : in BIT);
  port (P_IN : in BIT;
        P_OUT : out BIT;
        P_IO : inout BIT;
        P_BUF : buffer BIT;
        P_LNK : linkage BIT;
        P_BUS : in BIT bus;
        signal P_DEF : BIT := '1');
end DT_IFACE;

package DT_COMP is
  component C
    generic (W : INTEGER);
    port (A, B : in BIT; Y : out BIT);
  end component;
  procedure PR (X : in BIT; Y : out BIT; Z : inout BIT;
                constant K : BIT; signal S : in BIT; variable V : inout BIT;
                D : BIT := '0');
end DT_COMP;
