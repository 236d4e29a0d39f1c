library libb;
package body types is 
        constant half : real := 0.5;
        function resolve (
                constant v : in word
        ) return bit is
                variable r : bit;
        begin
                ret: return v(0);
        end resolve;
        procedure reset (
                signal s : out bit
        ) is
        begin
                s <= '0';
        end reset;
end types;
  
