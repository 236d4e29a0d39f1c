library liba;
package ping is 
        constant pc : pongt;
        type pingt is (pa);
end ping;
  
