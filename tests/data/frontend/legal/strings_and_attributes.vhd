-- level: 93
-- Strings of a user character type, attributes of values and types
-- ('IMAGE, 'VALUE, 'POS, 'SUCC, 'ASCENDING), physical arithmetic, an entity
-- attribute, and conditional and selected assignments with several choices.
entity strings_user is
  port (sel : in integer range 0 to 3; flag : out boolean);
  attribute author : string;
  attribute author of strings_user : entity is "lab";
end strings_user;

architecture test of strings_user is
  type my_char is ('a', 'b', 'c');
  type my_string is array (positive range <>) of my_char;
  constant WORD : my_string := "abc";
  constant PERIOD : time := 20 ns;
  signal word_sig : my_string(1 to 3) := WORD;
  signal level : integer := 0;
  signal chosen : character;
begin
  flag <= true when sel = 0 else
          false when sel = 1 else
          level > 2;
  with sel select
    chosen <= 'x' when 0 | 1,
              'y' when 2,
              'z' when others;
  process
    variable cycles : integer;
    variable text : string(1 to 5);
  begin
    cycles := PERIOD / 1 ns + time'pos(PERIOD) - time'pos(20 ns);
    level <= integer'value("12") + cycles;
    text := "a" & "bc" & 'd' & 'e';
    word_sig(1) <= my_char'succ(WORD(1));
    assert WORD(WORD'high) = 'c' and WORD(WORD'low) = 'a';
    assert text(2 to 3) = "bc" report "slice" severity failure;
    wait for PERIOD * 2;
  end process;
end test;
