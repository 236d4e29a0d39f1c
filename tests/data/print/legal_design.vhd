package P is 
        type STATE is (IDLE, RUN);
        subtype SMALL is INTEGER range 0 to 15;
        constant LIMIT : INTEGER := 10;
        constant A_RATHER_LONG_IDENTIFIER_FOR_THE_MESSAGE_CONSTANT : STRING :=
         ("a message with blanks that must stay whole on a line" & ' ') &
         "and a second message with blanks, also kept whole";
        type MEM is array (0 to 3) of BIT_VECTOR (7 downto 0);
        type PAIR is record 
                A : BIT;
                B : INTEGER range 0 to 3;
        end record;
        type IFILE is file of INTEGER;
        function INC (
                constant X : in INTEGER
        ) return INTEGER;
        procedure CLEAR (
                signal S : out BIT
        );
        component LEAFC 
                port   (
                        signal LP : in BIT
                );
        end component;
        --HOX end of the package
end P;
  
package body P is 
        function INC (
                constant X : in INTEGER
        ) return INTEGER is
        begin
                return X + 1;
        end INC;
        procedure CLEAR (
                signal S : out BIT
        ) is
        begin
                S <= '0';
        end CLEAR;
end P;
  
entity LEAF is
        port   (
                signal LP : in BIT
        );
end LEAF;
  
architecture B of LEAF is
begin
end B;
  
use work.P.all;
entity E is
        generic(
                constant N : in INTEGER := 4
        );
        port   (
                signal CLK : in BIT
                --HOX the output
                ;
                signal Y : out BIT
        );
end E;
  
use work.P.all;
use work.all;
architecture A of E is
        signal S : BIT;
        signal T : BIT;
        signal CNT : INTEGER := 0;
        --HOX a comment longer than one line of the printer, which must never be broken at its blanks, or its rest would become code
        shared variable SV : INTEGER;
        alias AL : BIT is S;
        attribute KEEP : BOOLEAN;
        attribute KEEP of S: signal is TRUE;
        file FH : IFILE open READ_MODE is "data.txt";
        group GT is (signal <>);
        group G1 : GT (S, T);
begin
        main: process (CLK)
                variable V : INTEGER;
        begin
                if CLK = '1' then 
                        V := INC(CNT);
                elsif CNT > 3 then 
                        null;
                else 
                        if CNT < 0 then 
                                null;
                        end if;
                end if;
                case V is
                when 0 | 1 => 
                        null;
                when others => 
                        V := 1;
                end case;
                L: for I in INTEGER range 0 to 3 loop 
                        next L when I = 2;
                end loop;
                Y <= reject 2 ns inertial S after 5 ns;
        end process;
        process
        begin
                wait on CLK until CLK = '1' for 10 ns;
        end process;
        drive : T <= reject 1 ns inertial '1' after 2 ns when S = '1' else '0';
        with CNT select S <= '1' when 0, '0' when others;
        U1 : entity work.LEAF (B)
                 port map (LP=>CLK);
        U2 : LEAFC
                 port map (LP=>CLK);
        BLK: block
                signal INNER : BIT;
        begin
        end block BLK;
        G: for GI in INTEGER range 0 to 1 generate end generate G;
        CHK: assert CNT < 100 report "too big" severity ERROR;
end A;
  
configuration C of E is 
        for A 
                for U2 : LEAFC
                        use entity work.LEAF(B);
                end for;
        end for;
end C;
  
