-- Every unit ends with a line of two blanks; only architectures write a
-- module. Two architectures of one entity give two modules of its name; an
-- entity without ports has no port list; an entity's own statements come
-- after its declarations; kept comments in the port list stand as empty names.
package consts is
  constant one : bit := '1';
end consts;

entity top is
end top;

architecture empty of top is
begin
end empty;

entity pair is
  port (i : in bit; --HOX kept between the ports
        o : out bit);
begin
  assert i = '1' report "low";
end pair;

architecture first of pair is
begin
  o <= i;
end first;

architecture second of pair is
  component inner
  end component;
begin
  o <= '0';
end second;
