library liba;
configuration cfg of counter is 
        --HOX configured
        for rtl 
                for u1 : leaf
                        use entity liba.counter port map (lp=>clk);
                        for blk (2)end for;
                end for;
                for  end for;
        end for;
end cfg;
  
