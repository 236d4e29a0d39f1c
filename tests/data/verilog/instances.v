  
module LEAF (A, V, Y);
input A;
input [1:0] V;
output Y;
        assign Y = A;
endmodule
  
  
module TOP (X, Z, O1, O2);
input X;
input Z;
output O1;
output O2;
        wire [1:0] BITS;
        LEAF U1
                 (.A(X), .V(BITS), .Y(O1));
        LEAF U2
                 (.A(Z), .V(BITS), .Y(O2));
        LEAF U3
                 (.V({X, BITS[1]}), .A(Z), .Y());
endmodule
  
