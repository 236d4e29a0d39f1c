library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity FULLADD is
        port   (
                signal a : in BIT;
                signal b : in BIT;
                signal cin : in BIT;
                signal s : out BIT;
                signal cout : out BIT
        );
end FULLADD;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of FULLADD is
        signal n1 : BIT;
        signal n2 : BIT;
        signal n3 : BIT;
begin
        ins1 : xor2
                 port map (a, b, n1);
        ins2 : xor2
                 port map (n1, cin, s);
        ins3 : and2
                 port map (a, b, n2);
        ins4 : and2
                 port map (n1, cin, n3);
        ins5 : or2
                 port map (n2, n3, cout);
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_FULLADD of FULLADD is 
        for A 
                for ins1 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins2 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins3 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins4 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins5 : or2
                        use configuration WORK.CFG_or2;
                end for;
        end for;
end CFG_FULLADD;
  
