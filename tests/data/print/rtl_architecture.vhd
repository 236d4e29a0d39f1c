library liba;
library libb;
architecture rtl of counter is
        constant c_call : int := resolve(q);
        constant c_qual : int := bit'('1');
        constant c_conv : int := int(count);
        constant c_new : int := new '(5);
        constant c_slice : int := q(7 downto 4);
        constant c_len : int := q'length;
        constant c_user : int := zero'note(1);
        constant c_sel : int := types.zero;
        constant c_neg : int := - 4;
        constant c_cat : int := "ab" & X"0F";
        constant c_real : int := 2.5E-3;
        constant c_bits : int := B"1010";
        constant c_null : int := null;
        constant c_phys : int := 7 ps;
        signal count : int := 0;
        procedure pr (
                variable x : inout int
                --HOX a procedure
        );
        component leaf 
                port   (
                        signal lp : in bit
                );
        end component;
        for u1 : leaf 
                use entity liba.counter port map (lp=>clk);
begin
        tick: postponed process (clk)
                variable nxt : int;
        begin
                va: nxt := count + 1;
                ifs: if clk = '1' then 
                        sa: count <= transport nxt after 1 ps, unaffected;
                else 
                        nop: null;
                --HOX rising
                end if;
                cs: case count is
                when 0 => 
                        null;
                when int range 1 to 9 => 
                        call: pr(x=>nxt);
                end case;
                l1: constant i : int;
                loop 
                        nx: next l1 when nxt > 3;
                        ex: exit l1 when not clk;
                end loop;
                wt: wait on clk until clk = '0' for 10 ps;
                as: assert count <= 16#FF# report "overflow";
        end process;
        drive : q <= reject 2 fs inertial ('0', 0 => '1') when clk = '1' else q;
        pick: with count select q <= transport q after 3 ps when 1;
        blk: block (clk and clk)
                signal inner : bit;
        begin
                cpc : pr(count);
        end block blk;
        u1 : leaf
                 port map (lp=>clk);
        g1: for gi in int generate 
                gchk: assert clk;
        end generate g1;
end rtl;
  
