library liba;
package pong is 
        constant qc : pingt;
        type pongt is (pb);
end pong;
  
