library ieee;
use ieee.std_logic_1164.all;
library WORK;
use WORK.components.all;
entity ADDER is
        port   (
                signal a : in std_logic;
                signal b : in std_logic;
                signal s : out std_logic
        );
end ADDER;
  

library ieee;
use ieee.std_logic_1164.all;
library WORK;
use WORK.components.all;
architecture A of ADDER is
        signal sumnet : std_logic;
begin
        ins1 : xor2
                 port map (a, b, sumnet);
        s <= sumnet;
end A;
  

library ieee;
use ieee.std_logic_1164.all;
library WORK;
use WORK.components.all;
configuration CFG_ADDER of ADDER is 
        for A 
                for ins1 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
        end for;
end CFG_ADDER;
  
