package p1 is
  constant k1 : integer := 1;
  type level is (low, high);
end p1;

package p2 is
  constant k2 : integer := 2;
  type level is (off, low, up);
end p2;

use work.p1.all;
entity e1 is
  port (y : out integer := k1; l : out level := high);
end e1;

use work.p2.all;
entity e2 is
  port (y : out integer := k2; l : out level := up);
end e2;

use work.p1.all, work.p2.all;
entity e3 is
  port (y : out integer := k1 + k2);
end e3;

use work.p2.all;
architecture a of e3 is
  signal s : integer := k1 * k2;
begin
  y <= s;
end a;

use work.p1.all;
entity e4 is
  port (y : out integer := k2);
end e4;

use work.p2.k2;
entity e5 is
  port (y : out integer := k2; z : out integer := k1);
end e5;
