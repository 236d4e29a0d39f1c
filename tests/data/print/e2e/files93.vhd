-- std: 93
-- print: FPK; FPK FPK; FUSE; FUSE BEH
-- File declarations of VHDL-93: without open information, with a file name
-- alone (opened for reading), with each open kind, with a file name that is
-- a constant; the VHDL-87 modes, which VHDL-93 analysis also takes, come
-- back as the VHDL-93 form of the same opening; a file parameter has no
-- open information.
package FPK is
  type CF_T is file of character;
  type IT_T is file of integer;
  file SHARED_LOG : CF_T;
  procedure PUT (file F : CF_T; C : in character);
end FPK;

package body FPK is
  procedure PUT (file F : CF_T; C : in character) is
  begin
    null;
  end PUT;
end FPK;

use work.FPK.all;
entity FUSE is
end FUSE;

architecture BEH of FUSE is
  file LOG : CF_T open write_mode is "log.txt";
begin
  process
    file F1 : CF_T;
    file F2 : CF_T is "in.txt";
    file F3 : CF_T open read_mode is "in2.txt";
    file F4 : IT_T open write_mode is "out.txt";
    file F5 : CF_T is in "old.txt";
    file F6 : IT_T is out "old_out.txt";
    file F7 : CF_T open append_mode is "app.txt";
    constant NM : string := "x.txt";
    file F8 : CF_T open read_mode is NM;
  begin
    PUT(LOG, 'a');
    wait;
  end process;
end BEH;
