library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
entity NINE is
        port   (
                signal x : in BIT;
                signal d_1 : in BIT;
                signal d_2 : in BIT;
                signal es3 : in BIT;
                signal clk : in BIT;
                signal y : out BIT;
                signal z : out BIT;
                signal io : inout BIT
        );
end NINE;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
architecture A of NINE is
        signal xnet : BIT;
        signal ionet : BIT;
        signal w_6 : BIT;
        signal ws7 : BIT;
        signal znet : BIT;
begin
        ins1 : nand9
                 port map (x, d_1, d_2, es3, clk, io, w_6, ws7, y);
        ins2 : nand9
                 port map (x, x, x, x, w_6, ws7, io, clk, znet);
        z <= znet;
end A;
  

library STD;
use STD.standard.all;
library WORK;
use WORK.components.all;
configuration CFG_NINE of NINE is 
        for A 
                for ins1 : nand9
                        use configuration WORK.CFG_nand9;
                end for;
                for ins2 : nand9
                        use configuration WORK.CFG_nand9;
                end for;
        end for;
end CFG_NINE;
  
