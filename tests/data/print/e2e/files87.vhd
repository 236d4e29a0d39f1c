-- std: 87
-- print: FPK; FUSE; FUSE BEH
-- File declarations of VHDL-87 keep their form: a file name alone is read
-- as mode in and comes back with it, and each mode is printed as written.
package FPK is
  type CF_T is file of character;
  type IT_T is file of integer;
  file PKG_IN : IT_T is in "pkg.txt";
end FPK;

use work.FPK.all;
entity FUSE is
end FUSE;

architecture BEH of FUSE is
begin
  process
    file F2 : CF_T is "in.txt";
    file F5 : CF_T is in "old.txt";
    file F6 : IT_T is out "old_out.txt";
  begin
    wait;
  end process;
end BEH;
