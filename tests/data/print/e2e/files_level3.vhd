-- std: 93
-- level: 3
-- print: flevel; flevel beh
-- The synthesis levels analyse VHDL-93 too: their file declarations come
-- back in its form, the VHDL-87 modes as the same opening.
entity flevel is
end flevel;

architecture beh of flevel is
  type int_file is file of integer;
begin
  process
    file f_none : int_file;
    file f_name : int_file is "a.txt";
    file f_in : int_file is in "b.txt";
    file f_out : int_file is out "c.txt";
    file f_kind : int_file open append_mode is "d.txt";
  begin
    wait;
  end process;
end beh;
