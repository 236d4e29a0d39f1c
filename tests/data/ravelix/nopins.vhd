library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity TIE is
        port   (
                signal a : in BIT;
                signal y : out BIT
        );
end TIE;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of TIE is
        signal t : BIT;
begin
        ins1 : or2
                ;
        ins2 : xor2
                 port map (a, a, t);
        y <= t;
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_TIE of TIE is 
        for A 
                for ins1 : or2
                        use configuration WORK.CFG_or2;
                end for;
                for ins2 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
        end for;
end CFG_TIE;
  
