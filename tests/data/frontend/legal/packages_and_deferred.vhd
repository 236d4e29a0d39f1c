-- level: 93
-- Packages using packages: deferred constants completed in the body,
-- subprograms calling each other before their bodies, resolved subtypes,
-- attributes of user types, TEXTIO reading and writing, and a process
-- reading a file until its end.
use STD.TEXTIO.all;
package config is
  type mode_t is (fast, slow);
  type mode_vector is array (natural range <>) of mode_t;
  function resolve_mode(m : mode_vector) return mode_t;
  subtype resolved_mode is resolve_mode mode_t;
  constant DEFAULT_MODE : mode_t;
  constant LIMIT : integer;
  function limit_of(m : mode_t) return integer;
  procedure log(msg : in string);
end config;

package body config is
  constant DEFAULT_MODE : mode_t := slow;
  constant LIMIT : integer := limit_of(DEFAULT_MODE) * 2;

  function resolve_mode(m : mode_vector) return mode_t is
  begin
    for k in m'range loop
      if m(k) = fast then
        return fast;
      end if;
    end loop;
    return slow;
  end resolve_mode;

  function limit_of(m : mode_t) return integer is
  begin
    if m = fast then
      return 10;
    end if;
    return mode_t'pos(m) + 100;
  end limit_of;

  procedure log(msg : in string) is
    variable l : line;
  begin
    write(l, msg);
    write(l, ' ');
    write(l, now);
    writeline(output, l);
  end log;
end config;

use STD.TEXTIO.all;
use work.config.all;
entity reader is
end reader;

architecture sim of reader is
  signal m : resolved_mode := DEFAULT_MODE;
begin
  m <= fast after 1 ns;
  process
    file input_file : text open read_mode is "stimulus.txt";
    variable l : line;
    variable value : integer;
    variable ok : boolean;
    variable total : integer := 0;
  begin
    while not endfile(input_file) loop
      readline(input_file, l);
      read(l, value, ok);
      if ok then
        total := total + value;
      end if;
    end loop;
    log("total " & integer'image(total) & " limit " & integer'image(LIMIT));
    assert mode_t'high = slow and mode_t'low = fast;
    wait;
  end process;
end sim;
