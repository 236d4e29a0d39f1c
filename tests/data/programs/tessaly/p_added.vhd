-- The package with a declaration added at its top: every later node moves.
package p is
    constant first : integer := 1;
    type state is (idle, run);
    constant c : integer := 3;
end p;
