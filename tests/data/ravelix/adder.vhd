library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity ADDER is
        port   (
                signal a : in BIT;
                signal b : in BIT;
                signal s : out BIT
        );
end ADDER;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of ADDER is
        signal sumnet : BIT;
begin
        ins1 : xor2
                 port map (a, b, sumnet);
        s <= sumnet;
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_ADDER of ADDER is 
        for A 
                for ins1 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
        end for;
end CFG_ADDER;
  
