entity clean is
    port (a : in BIT; b : out BIT);
end clean;
