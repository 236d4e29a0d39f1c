library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity SHADOW is
        port   (
                signal a : in BIT;
                signal b : in BIT;
                signal c : in BIT;
                signal y : out BIT;
                signal z : out BIT;
                signal w : out BIT;
                signal v : out BIT
        );
end SHADOW;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of SHADOW is
        signal n : BIT;
        signal z_1 : BIT;
        signal m : BIT;
        signal k : BIT;
begin
        ins1 : and2
                 port map (a, b, n);
        ins2 : xor2
                 port map (a, b, z_1);
        ins3 : inv
                 port map (z_1, m);
        ins4 : inv
                 port map (c, k);
        y <= z_1;
        z <= n;
        w <= m;
        v <= k;
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_SHADOW of SHADOW is 
        for A 
                for ins1 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins2 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins3 : inv
                        use configuration WORK.CFG_inv;
                end for;
                for ins4 : inv
                        use configuration WORK.CFG_inv;
                end for;
        end for;
end CFG_SHADOW;
  
