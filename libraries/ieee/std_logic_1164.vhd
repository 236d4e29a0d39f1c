-- Package STD_LOGIC_1164: the nine-valued logic type, its resolved subtype,
-- vector types, logical operators, strength strippers, conversions and edge
-- detection; declarations only (the suite does not simulate, so no body).
package STD_LOGIC_1164 is
    type STD_ULOGIC is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');
    type STD_ULOGIC_VECTOR is array (NATURAL range <>) of STD_ULOGIC;

    function RESOLVED (S : STD_ULOGIC_VECTOR) return STD_ULOGIC;

    subtype STD_LOGIC is RESOLVED STD_ULOGIC;
    type STD_LOGIC_VECTOR is array (NATURAL range <>) of STD_LOGIC;

    subtype X01 is RESOLVED STD_ULOGIC range 'X' to '1';
    subtype X01Z is RESOLVED STD_ULOGIC range 'X' to 'Z';
    subtype UX01 is RESOLVED STD_ULOGIC range 'U' to '1';
    subtype UX01Z is RESOLVED STD_ULOGIC range 'U' to 'Z';

    function "and" (L : STD_ULOGIC; R : STD_ULOGIC) return UX01;
    function "nand" (L : STD_ULOGIC; R : STD_ULOGIC) return UX01;
    function "or" (L : STD_ULOGIC; R : STD_ULOGIC) return UX01;
    function "nor" (L : STD_ULOGIC; R : STD_ULOGIC) return UX01;
    function "xor" (L : STD_ULOGIC; R : STD_ULOGIC) return UX01;
    function "xnor" (L : STD_ULOGIC; R : STD_ULOGIC) return UX01;
    function "not" (L : STD_ULOGIC) return UX01;

    function "and" (L, R : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function "nand" (L, R : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function "or" (L, R : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function "nor" (L, R : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function "xor" (L, R : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function "xnor" (L, R : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function "not" (L : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;

    function "and" (L, R : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function "nand" (L, R : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function "or" (L, R : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function "nor" (L, R : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function "xor" (L, R : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function "xnor" (L, R : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function "not" (L : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;

    function TO_BIT (S : STD_ULOGIC; XMAP : BIT := '0') return BIT;
    function TO_BITVECTOR (S : STD_LOGIC_VECTOR; XMAP : BIT := '0') return BIT_VECTOR;
    function TO_BITVECTOR (S : STD_ULOGIC_VECTOR; XMAP : BIT := '0') return BIT_VECTOR;
    function TO_STDULOGIC (B : BIT) return STD_ULOGIC;
    function TO_STDLOGICVECTOR (B : BIT_VECTOR) return STD_LOGIC_VECTOR;
    function TO_STDLOGICVECTOR (S : STD_ULOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function TO_STDULOGICVECTOR (B : BIT_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_STDULOGICVECTOR (S : STD_LOGIC_VECTOR) return STD_ULOGIC_VECTOR;

    function TO_X01 (S : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function TO_X01 (S : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_X01 (S : STD_ULOGIC) return X01;
    function TO_X01 (B : BIT_VECTOR) return STD_LOGIC_VECTOR;
    function TO_X01 (B : BIT_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_X01 (B : BIT) return X01;

    function TO_X01Z (S : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function TO_X01Z (S : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_X01Z (S : STD_ULOGIC) return X01Z;
    function TO_X01Z (B : BIT_VECTOR) return STD_LOGIC_VECTOR;
    function TO_X01Z (B : BIT_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_X01Z (B : BIT) return X01Z;

    function TO_UX01 (S : STD_LOGIC_VECTOR) return STD_LOGIC_VECTOR;
    function TO_UX01 (S : STD_ULOGIC_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_UX01 (S : STD_ULOGIC) return UX01;
    function TO_UX01 (B : BIT_VECTOR) return STD_LOGIC_VECTOR;
    function TO_UX01 (B : BIT_VECTOR) return STD_ULOGIC_VECTOR;
    function TO_UX01 (B : BIT) return UX01;

    function RISING_EDGE (signal S : STD_ULOGIC) return BOOLEAN;
    function FALLING_EDGE (signal S : STD_ULOGIC) return BOOLEAN;

    function IS_X (S : STD_ULOGIC_VECTOR) return BOOLEAN;
    function IS_X (S : STD_LOGIC_VECTOR) return BOOLEAN;
    function IS_X (S : STD_ULOGIC) return BOOLEAN;
end STD_LOGIC_1164;
