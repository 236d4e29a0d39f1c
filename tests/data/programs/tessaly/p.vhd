-- A package whose type an entity's port uses.
package p is
    type state is (idle, run);
    constant c : integer := 3;
end p;
