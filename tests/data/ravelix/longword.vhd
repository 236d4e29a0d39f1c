library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity LONG is
        port   (
                signal a : in BIT;
                signal b : in BIT;
                signal s : out BIT
        );
end LONG;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of LONG is
        signal
         n_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1z
         : BIT;
begin
        ins1 : xor2
                 port map (a, b,
                 n_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1z)
                ;
        s <= 
        n_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1_x1z
        ;
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_LONG of LONG is 
        for A 
                for ins1 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
        end for;
end CFG_LONG;
  
