library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity UNDRIVEN is
        port   (
                signal a : in BIT;
                signal b : in BIT;
                signal s : out BIT;
                signal y : out BIT;
                signal z : out BIT
        );
end UNDRIVEN;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of UNDRIVEN is
        signal sumnet : BIT;
        signal floating : BIT;
begin
        ins1 : xor2
                 port map (a, b, sumnet);
        s <= sumnet;
        y <= floating;
        z <= floating;
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_UNDRIVEN of UNDRIVEN is 
        for A 
                for ins1 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
        end for;
end CFG_UNDRIVEN;
  
