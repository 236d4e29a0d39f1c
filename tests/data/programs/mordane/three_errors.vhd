package broken is
    constant A : NOSUCH1 := 1;
    constant B : NOSUCH2 := 1;
    constant C : NOSUCH3 := 1;
end broken;
