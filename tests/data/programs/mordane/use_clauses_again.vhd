package p2 is
  constant k3 : integer := 3;
end p2;

use work.p1.all, work.p2.all;
entity e6 is
  port (y : out integer := k1 + k3; z : out integer := k2);
end e6;
