-- level: 93
-- corvane modules:
-- A test-bench logger: procedures with VHDL-93 file parameters writing
-- through TEXTIO, a file declared in the VHDL-93 form, and a procedure
-- bound to a foreign implementation by the attribute FOREIGN.
use std.textio.all;

package logger is
  procedure log_line (file f : text; msg : in string);
  procedure log_value (file f : text; msg : in string; value : in integer);
  procedure host_flush;
  attribute foreign of host_flush : procedure is "VHPIDIRECT host_flush";
end package logger;

package body logger is
  procedure log_line (file f : text; msg : in string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(f, l);
  end procedure log_line;

  procedure log_value (file f : text; msg : in string; value : in integer) is
    variable l : line;
  begin
    write(l, msg);
    write(l, value, right, 6);
    writeline(f, l);
  end procedure;

  procedure host_flush is
  begin
  end procedure host_flush;
end package body logger;

use std.textio.all;
use work.logger.all;

entity bench is
end entity bench;

architecture sim of bench is
  file trace : text open write_mode is "trace.txt";
begin
  run : process is
  begin
    log_line(output, "start");
    for i in 1 to 3 loop
      log_value(trace, "step", i);
    end loop;
    wait;
  end process run;
end architecture sim;
