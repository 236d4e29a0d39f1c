package ops is
    type Word is range 0 to 255;
    function "and" (L, R : Word) return Word;
    function MixedCase (L : Word) return Word;
end ops;
