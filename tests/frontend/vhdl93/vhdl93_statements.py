"""VHDL-93 statement forms: a condition on the last alternative of a
conditional signal assignment, IS after BLOCK, and the FILE_OPEN and
FILE_CLOSE that every file type declares. FORMS and REFUSED join those of
vhdl93_forms; FORMS_LEVEL0_FULL holds every level-0 report of the forms whose
actions report more after the syntax errors; FILE_TEXTS, LEVEL0_FILE_CALLS,
NAMED_FORMALS and REGENERATED serve check_statements93."""

# name -> (text, level-0 reports as (line, message after "syntatic error: "))
FORMS = {
    "last_condition": ("""\
entity flop is
  port (clk, d, x, y, a, b : in bit; q, s, t, u, v, w : out bit);
end flop;
architecture rtl of flop is
begin
  q <= d when clk'event and clk = '1';
  s <= a when x = '0' else b when y = '1';
  t <= transport a after 2 ns when x = '1';
  lbl : postponed u <= reject 1 ns inertial b when y = '0';
  w <= a, b after 3 ns when x = y else '0' when clk = '1';
  v <= a when x = '1' else b;
end rtl;
""", [(6, "parse error before `;'."), (8, "parse error before `;'."),
      (10, "parse error before `;'.")]),
    "last_condition_guarded": ("""\
entity latch is
  port (en, a, b : in bit; q, r : out bit);
end latch;
architecture rtl of latch is
begin
  g : block (en = '1')
  begin
    q <= guarded a when b = '1';
    r <= guarded transport a when b = '0' else b when a = '1';
  end block g;
end rtl;
""", [(8, "parse error before `;'.")]),
    "block_is": ("""\
entity nest is
  port (a, c : in bit; y, z : out bit);
end nest;
architecture rtl of nest is
begin
  plain : block is
  begin
    y <= a;
  end block plain;
  guarded_one : block (c = '1') is
    signal t : bit;
  begin
    t <= guarded a;
    z <= t;
  end block guarded_one;
  headed : block is
    generic (n : natural);
    generic map (n => 2);
    port (p : in bit);
    port map (p => a);
  begin
    inner : block is
      constant k : natural := n;
    begin
    end block;
  end block headed;
end rtl;
""", [(6, "parse error before `is'."), (10, "parse error before `is'."),
      (15, "parse error before `block'."), (16, "parse error before `is'.")]),
}

# name -> (text, level, reports): FILE_OPEN and FILE_CLOSE with actuals of
# the wrong type or class.
REFUSED = {
    "file_operations_wrong_actuals": ("""\
use std.textio.all;
package bad_ops is
  type int_file is file of integer;
  procedure misuse (file f : text; file g : int_file; variable k : inout integer);
end bad_ops;
package body bad_ops is
  procedure misuse (file f : text; file g : int_file; variable k : inout integer) is
    variable status : file_open_status;
  begin
    file_open(f, 5);
    file_open(k, "x.txt");
    file_open(f, "x.txt", open_ok);
    file_open(status, f, "x.txt", 3);
    file_open(f, status, "x.txt");
    file_close("x.txt");
    file_close(k);
    file_open(f);
    file_close(f, g);
    file_open(g => f, external_name => "x.txt");
  end misuse;
end bad_ops;
""", 1, [(line, "Illegal as procedure-call or component-instance.") for line in range(10, 20)]),
}

# name -> (text, level-0 reports as (line, kind, message)): legal VHDL-93
# designs calling FILE_OPEN and FILE_CLOSE with file parameters and file
# objects of TEXT and of their own file types. tarbo writes every call with
# named associations, on which GHDL's analyser fails for these two
# procedures: the regenerated text of REGENERATED is judged by mordane.
FILE_TEXTS = {
    "file_operations": ("""\
use std.textio.all;
package file_ops is
  type int_file is file of integer;
  procedure reopen (file f : text; name : in string);
  procedure copy_out (file f : int_file; name : in string; ok : out boolean);
end file_ops;
package body file_ops is
  procedure reopen (file f : text; name : in string) is
  begin
    file_close(f);
    file_open(f, name);
    file_close(f);
    file_open(f, name, append_mode);
  end reopen;
  procedure copy_out (file f : int_file; name : in string; ok : out boolean) is
    variable status : file_open_status;
  begin
    file_open(status, f, name, write_mode);
    ok := status = open_ok;
    if status = open_ok then
      write(f, 1);
      file_close(f);
    end if;
    std.textio.file_close(output);
  end copy_out;
end file_ops;
""", [
        (4, "syntatic", "parse error before `file'."),
        (5, "syntatic", "parse error before `file'."),
        (8, "syntatic", "parse error before `file'."),
        (14, "syntactic", "The name `reopen' appeared at the end of package body should appear "
                          "the package name."),
        (15, "syntatic", "parse error before `procedure'."),
    ]),
    "file_objects": ("""\
use std.textio.all;
entity logger is
end logger;
architecture beh of logger is
  type int_file is file of integer;
begin
  process
    file f : text;
    file g : int_file;
    variable status : file_open_status;
    variable l : line;
  begin
    file_open(f, "in.txt");
    readline(f, l);
    file_close(f);
    file_open(status, g, "out.bin", write_mode);
    if status = open_ok then
      write(g, 7);
      file_close(g);
    end if;
    file_open(f, "log.txt", append_mode);
    write(l, string'("done"));
    writeline(f, l);
    std.textio.file_close(f);
    wait;
  end process;
end beh;
""", [(8, "syntatic", "parse error before `;'."), (9, "syntatic", "parse error before `;'.")]
    + [(line, "syntactic", "Illegal as procedure-call or component-instance.")
       for line in (13, 15, 16, 19, 21, 24)]),
    "file_operation_used": ("""\
use std.textio.file_close;
use std.textio.text;
package closer is
  procedure done (file f : text);
end closer;
package body closer is
  procedure done (file f : text) is
  begin
    file_close(f);
  end done;
end closer;
""", [(1, "syntactic", "Use symbol `file_close' without declaration."),
      (4, "syntatic", "parse error before `file'."),
      (7, "syntatic", "parse error before `file'."),
      (10, "syntactic", "The name `done' appeared at the end of package body should appear "
                        "the package name."),
      (11, "syntatic", "parse error before `end'.")]),
}

# name -> (text, reports as (line, kind, message)): VHDL-87 designs that call
# FILE_OPEN and FILE_CLOSE, which VHDL-87 does not have: refused at level 0.
LEVEL0_FILE_CALLS = {
    "file_calls_at_level0": ("""\
use std.textio.all;
entity reader87 is
end reader87;
architecture beh of reader87 is
  type int_file is file of integer;
begin
  process
    file f : text is in "in.txt";
    file g : int_file is out "out.bin";
    variable status : file_open_status;
  begin
    file_open(f, "in.txt", read_mode);
    file_open(status, g, "out.bin", write_mode);
    file_close(f);
    std.textio.file_close(f);
    wait;
  end process;
end beh;
""", [(12, "syntactic", "Illegal as procedure-call or component-instance."),
      (13, "syntactic", "Illegal as procedure-call or component-instance."),
      (14, "syntactic", "Illegal as procedure-call or component-instance."),
      (15, "syntactic", "Illegal as procedure-call or component-instance.")]),
}

# Every level-0 report of the FORMS whose actions and check report more
# after the syntax errors, as (line, kind, message) in order.
FORMS_LEVEL0_FULL = {
    "block_is": [
        (6, "syntatic", "parse error before `is'."),
        (10, "syntatic", "parse error before `is'."),
        (14, "syntactic", "Use symbol `t' without declaration."),
        (15, "syntatic", "parse error before `block'."),
        (16, "syntatic", "parse error before `is'."),
        (27, "syntactic", "The name `rtl' appeared at the end of architecture bodyshould repeat "
                          "the architecture name."),
        (14, "semantic", "Null waveform element cannot appear in a waveform of a concurrent "
                         "signal assignment statement, and in a signal assignment statement "
                         "whose target is not a guarded target."),
    ],
}

# name -> text: legal VHDL-93 that names the formals of FILE_OPEN and
# FILE_CLOSE (GHDL's analyser fails on it), analysed at level 1.
NAMED_FORMALS = {
    "file_operations_named": """\
use std.textio.all;
entity named_calls is
end named_calls;
architecture beh of named_calls is
begin
  process
    file log : text;
    variable status : file_open_status;
  begin
    file_open(external_name => "log.txt", f => log, open_kind => write_mode);
    file_close(f => log);
    file_open(status => status, f => log, external_name => "log.txt");
    file_close(f => log);
    wait;
  end process;
end beh;
""",
}

# The FILE_TEXTS whose units tarbo regenerates for mordane to analyse again.
REGENERATED = {"file_operations": [["file_ops"], ["file_ops", "file_ops"]]}
