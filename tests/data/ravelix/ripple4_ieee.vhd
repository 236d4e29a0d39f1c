library IEEE;
use IEEE.std_logic_1164.all;
library WORK;
use WORK.components.all;
entity RIPPLE4 is
        port   (
                signal as0 : in std_logic;
                signal as1 : in std_logic;
                signal as2 : in std_logic;
                signal as3 : in std_logic;
                signal bs0 : in std_logic;
                signal bs1 : in std_logic;
                signal bs2 : in std_logic;
                signal bs3 : in std_logic;
                signal cin : in std_logic;
                signal ss0 : out std_logic;
                signal ss1 : out std_logic;
                signal ss2 : out std_logic;
                signal ss3 : out std_logic;
                signal cout : out std_logic
        );
end RIPPLE4;
  

library IEEE;
use IEEE.std_logic_1164.all;
library WORK;
use WORK.components.all;
architecture A of RIPPLE4 is
        signal x_0 : std_logic;
        signal c_0 : std_logic;
        signal g_0 : std_logic;
        signal p_0 : std_logic;
        signal c_1 : std_logic;
        signal x_1 : std_logic;
        signal g_1 : std_logic;
        signal p_1 : std_logic;
        signal c_2 : std_logic;
        signal x_2 : std_logic;
        signal g_2 : std_logic;
        signal p_2 : std_logic;
        signal c_3 : std_logic;
        signal x_3 : std_logic;
        signal g_3 : std_logic;
        signal p_3 : std_logic;
        signal c_4 : std_logic;
begin
        ins1 : xor2
                 port map (as0, bs0, x_0);
        ins2 : xor2
                 port map (x_0, cin, ss0);
        ins3 : and2
                 port map (as0, bs0, g_0);
        ins4 : and2
                 port map (x_0, cin, p_0);
        ins5 : or2
                 port map (g_0, p_0, c_1);
        ins6 : xor2
                 port map (as1, bs1, x_1);
        ins7 : xor2
                 port map (x_1, c_1, ss1);
        ins8 : and2
                 port map (as1, bs1, g_1);
        ins9 : and2
                 port map (x_1, c_1, p_1);
        ins10 : or2
                 port map (g_1, p_1, c_2);
        ins11 : xor2
                 port map (as2, bs2, x_2);
        ins12 : xor2
                 port map (x_2, c_2, ss2);
        ins13 : and2
                 port map (as2, bs2, g_2);
        ins14 : and2
                 port map (x_2, c_2, p_2);
        ins15 : or2
                 port map (g_2, p_2, c_3);
        ins16 : xor2
                 port map (as3, bs3, x_3);
        ins17 : xor2
                 port map (x_3, c_3, ss3);
        ins18 : and2
                 port map (as3, bs3, g_3);
        ins19 : and2
                 port map (x_3, c_3, p_3);
        ins20 : or2
                 port map (g_3, p_3, c_4);
        cout <= c_4;
end A;
  

library IEEE;
use IEEE.std_logic_1164.all;
library WORK;
use WORK.components.all;
configuration CFG_RIPPLE4 of RIPPLE4 is 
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
                for ins6 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins7 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins8 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins9 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins10 : or2
                        use configuration WORK.CFG_or2;
                end for;
                for ins11 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins12 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins13 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins14 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins15 : or2
                        use configuration WORK.CFG_or2;
                end for;
                for ins16 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins17 : xor2
                        use configuration WORK.CFG_xor2;
                end for;
                for ins18 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins19 : and2
                        use configuration WORK.CFG_and2;
                end for;
                for ins20 : or2
                        use configuration WORK.CFG_or2;
                end for;
        end for;
end CFG_RIPPLE4;
  
