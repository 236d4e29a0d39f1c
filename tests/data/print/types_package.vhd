library libb;
--HOX types of the sample
package types is 
        constant zero : int := 0;
        constant nothing : ptr := null;
        type bit is ('0', '1');
        type int is range 0 to 255;
        type real is range 1.5E2 downto 1.0;
        type time is range 0 to 16#7FFF_FFFF# units 
                fs = 1 fs;
                ps = 1000 fs;
        end units;
        type word is array (int range 0 to 7) of bit;
        type pair is record 
                a : bit;
                b : int range 0 to 3;
        end record;
        type ptr is access int;
        type ftext is file of int;
        type cell;
        function resolve (
                constant v : in word
        ) return bit;
        procedure reset (
                signal s : out bit
        );
        subtype rbit is resolve bit;
        subtype small is int range 0 to 15;
        signal gsig : resolve rbit bus;
        attribute note : int;
        attribute note of zero: constant is 3;
        component sub 
                generic(
                        constant g : in int := 4
                );
                port   (
                        signal p : in bit
                );
        end component;
        alias al : int range 0 to 1 is zero;
        group gt is (signal <>);
        group grp : gt (gsig);
        file fobj : ftext is "in";
        shared variable shv : int;
        disconnect gsig : rbit after 5 fs;
        --hox end of types
end types;
  
