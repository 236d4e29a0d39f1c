-- Package NUMERIC_STD: unsigned and signed binary numbers as vectors of STD_LOGIC, with
-- their arithmetic, comparisons, shifts, resizing, conversions and logical
-- operators; declarations only (the suite does not simulate, so no body).
library IEEE;
use IEEE.STD_LOGIC_1164.all;

package NUMERIC_STD is
    type UNSIGNED is array (NATURAL range <>) of STD_LOGIC;
    type SIGNED is array (NATURAL range <>) of STD_LOGIC;

    function "abs" (ARG : SIGNED) return SIGNED;
    function "-" (ARG : SIGNED) return SIGNED;

    function "+" (L : UNSIGNED; R : UNSIGNED) return UNSIGNED;
    function "+" (L : SIGNED; R : SIGNED) return SIGNED;
    function "+" (L : UNSIGNED; R : NATURAL) return UNSIGNED;
    function "+" (L : NATURAL; R : UNSIGNED) return UNSIGNED;
    function "+" (L : INTEGER; R : SIGNED) return SIGNED;
    function "+" (L : SIGNED; R : INTEGER) return SIGNED;

    function "-" (L : UNSIGNED; R : UNSIGNED) return UNSIGNED;
    function "-" (L : SIGNED; R : SIGNED) return SIGNED;
    function "-" (L : UNSIGNED; R : NATURAL) return UNSIGNED;
    function "-" (L : NATURAL; R : UNSIGNED) return UNSIGNED;
    function "-" (L : INTEGER; R : SIGNED) return SIGNED;
    function "-" (L : SIGNED; R : INTEGER) return SIGNED;

    function "*" (L : UNSIGNED; R : UNSIGNED) return UNSIGNED;
    function "*" (L : SIGNED; R : SIGNED) return SIGNED;
    function "*" (L : UNSIGNED; R : NATURAL) return UNSIGNED;
    function "*" (L : NATURAL; R : UNSIGNED) return UNSIGNED;
    function "*" (L : INTEGER; R : SIGNED) return SIGNED;
    function "*" (L : SIGNED; R : INTEGER) return SIGNED;

    function "/" (L : UNSIGNED; R : UNSIGNED) return UNSIGNED;
    function "/" (L : SIGNED; R : SIGNED) return SIGNED;
    function "/" (L : UNSIGNED; R : NATURAL) return UNSIGNED;
    function "/" (L : NATURAL; R : UNSIGNED) return UNSIGNED;
    function "/" (L : INTEGER; R : SIGNED) return SIGNED;
    function "/" (L : SIGNED; R : INTEGER) return SIGNED;

    function "rem" (L : UNSIGNED; R : UNSIGNED) return UNSIGNED;
    function "rem" (L : SIGNED; R : SIGNED) return SIGNED;
    function "rem" (L : UNSIGNED; R : NATURAL) return UNSIGNED;
    function "rem" (L : NATURAL; R : UNSIGNED) return UNSIGNED;
    function "rem" (L : INTEGER; R : SIGNED) return SIGNED;
    function "rem" (L : SIGNED; R : INTEGER) return SIGNED;

    function "mod" (L : UNSIGNED; R : UNSIGNED) return UNSIGNED;
    function "mod" (L : SIGNED; R : SIGNED) return SIGNED;
    function "mod" (L : UNSIGNED; R : NATURAL) return UNSIGNED;
    function "mod" (L : NATURAL; R : UNSIGNED) return UNSIGNED;
    function "mod" (L : INTEGER; R : SIGNED) return SIGNED;
    function "mod" (L : SIGNED; R : INTEGER) return SIGNED;

    function ">" (L : UNSIGNED; R : UNSIGNED) return BOOLEAN;
    function ">" (L : SIGNED; R : SIGNED) return BOOLEAN;
    function ">" (L : UNSIGNED; R : NATURAL) return BOOLEAN;
    function ">" (L : NATURAL; R : UNSIGNED) return BOOLEAN;
    function ">" (L : INTEGER; R : SIGNED) return BOOLEAN;
    function ">" (L : SIGNED; R : INTEGER) return BOOLEAN;

    function "<" (L : UNSIGNED; R : UNSIGNED) return BOOLEAN;
    function "<" (L : SIGNED; R : SIGNED) return BOOLEAN;
    function "<" (L : UNSIGNED; R : NATURAL) return BOOLEAN;
    function "<" (L : NATURAL; R : UNSIGNED) return BOOLEAN;
    function "<" (L : INTEGER; R : SIGNED) return BOOLEAN;
    function "<" (L : SIGNED; R : INTEGER) return BOOLEAN;

    function "<=" (L : UNSIGNED; R : UNSIGNED) return BOOLEAN;
    function "<=" (L : SIGNED; R : SIGNED) return BOOLEAN;
    function "<=" (L : UNSIGNED; R : NATURAL) return BOOLEAN;
    function "<=" (L : NATURAL; R : UNSIGNED) return BOOLEAN;
    function "<=" (L : INTEGER; R : SIGNED) return BOOLEAN;
    function "<=" (L : SIGNED; R : INTEGER) return BOOLEAN;

    function ">=" (L : UNSIGNED; R : UNSIGNED) return BOOLEAN;
    function ">=" (L : SIGNED; R : SIGNED) return BOOLEAN;
    function ">=" (L : UNSIGNED; R : NATURAL) return BOOLEAN;
    function ">=" (L : NATURAL; R : UNSIGNED) return BOOLEAN;
    function ">=" (L : INTEGER; R : SIGNED) return BOOLEAN;
    function ">=" (L : SIGNED; R : INTEGER) return BOOLEAN;

    function "=" (L : UNSIGNED; R : UNSIGNED) return BOOLEAN;
    function "=" (L : SIGNED; R : SIGNED) return BOOLEAN;
    function "=" (L : UNSIGNED; R : NATURAL) return BOOLEAN;
    function "=" (L : NATURAL; R : UNSIGNED) return BOOLEAN;
    function "=" (L : INTEGER; R : SIGNED) return BOOLEAN;
    function "=" (L : SIGNED; R : INTEGER) return BOOLEAN;

    function "/=" (L : UNSIGNED; R : UNSIGNED) return BOOLEAN;
    function "/=" (L : SIGNED; R : SIGNED) return BOOLEAN;
    function "/=" (L : UNSIGNED; R : NATURAL) return BOOLEAN;
    function "/=" (L : NATURAL; R : UNSIGNED) return BOOLEAN;
    function "/=" (L : INTEGER; R : SIGNED) return BOOLEAN;
    function "/=" (L : SIGNED; R : INTEGER) return BOOLEAN;

    function SHIFT_LEFT (ARG : UNSIGNED; COUNT : NATURAL) return UNSIGNED;
    function SHIFT_LEFT (ARG : SIGNED; COUNT : NATURAL) return SIGNED;
    function SHIFT_RIGHT (ARG : UNSIGNED; COUNT : NATURAL) return UNSIGNED;
    function SHIFT_RIGHT (ARG : SIGNED; COUNT : NATURAL) return SIGNED;
    function ROTATE_LEFT (ARG : UNSIGNED; COUNT : NATURAL) return UNSIGNED;
    function ROTATE_LEFT (ARG : SIGNED; COUNT : NATURAL) return SIGNED;
    function ROTATE_RIGHT (ARG : UNSIGNED; COUNT : NATURAL) return UNSIGNED;
    function ROTATE_RIGHT (ARG : SIGNED; COUNT : NATURAL) return SIGNED;

    function "sll" (ARG : UNSIGNED; COUNT : INTEGER) return UNSIGNED;
    function "sll" (ARG : SIGNED; COUNT : INTEGER) return SIGNED;
    function "srl" (ARG : UNSIGNED; COUNT : INTEGER) return UNSIGNED;
    function "srl" (ARG : SIGNED; COUNT : INTEGER) return SIGNED;
    function "rol" (ARG : UNSIGNED; COUNT : INTEGER) return UNSIGNED;
    function "rol" (ARG : SIGNED; COUNT : INTEGER) return SIGNED;
    function "ror" (ARG : UNSIGNED; COUNT : INTEGER) return UNSIGNED;
    function "ror" (ARG : SIGNED; COUNT : INTEGER) return SIGNED;

    function RESIZE (ARG : SIGNED; NEW_SIZE : NATURAL) return SIGNED;
    function RESIZE (ARG : UNSIGNED; NEW_SIZE : NATURAL) return UNSIGNED;

    function TO_INTEGER (ARG : UNSIGNED) return NATURAL;
    function TO_INTEGER (ARG : SIGNED) return INTEGER;
    function TO_UNSIGNED (ARG, SIZE : NATURAL) return UNSIGNED;
    function TO_SIGNED (ARG : INTEGER; SIZE : NATURAL) return SIGNED;

    function "not" (L : UNSIGNED) return UNSIGNED;
    function "and" (L, R : UNSIGNED) return UNSIGNED;
    function "or" (L, R : UNSIGNED) return UNSIGNED;
    function "nand" (L, R : UNSIGNED) return UNSIGNED;
    function "nor" (L, R : UNSIGNED) return UNSIGNED;
    function "xor" (L, R : UNSIGNED) return UNSIGNED;
    function "xnor" (L, R : UNSIGNED) return UNSIGNED;

    function "not" (L : SIGNED) return SIGNED;
    function "and" (L, R : SIGNED) return SIGNED;
    function "or" (L, R : SIGNED) return SIGNED;
    function "nand" (L, R : SIGNED) return SIGNED;
    function "nor" (L, R : SIGNED) return SIGNED;
    function "xor" (L, R : SIGNED) return SIGNED;
    function "xnor" (L, R : SIGNED) return SIGNED;

    function STD_MATCH (L, R : STD_ULOGIC) return BOOLEAN;
    function STD_MATCH (L, R : UNSIGNED) return BOOLEAN;
    function STD_MATCH (L, R : SIGNED) return BOOLEAN;
    function STD_MATCH (L, R : STD_LOGIC_VECTOR) return BOOLEAN;
    function STD_MATCH (L, R : STD_ULOGIC_VECTOR) return BOOLEAN;

    function TO_01 (S : UNSIGNED; XMAP : STD_LOGIC := '0') return UNSIGNED;
    function TO_01 (S : SIGNED; XMAP : STD_LOGIC := '0') return SIGNED;
end NUMERIC_STD;
