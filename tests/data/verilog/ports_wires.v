  
module NET (CLK, D, Q, BUS, UP);
input CLK;
input [7:0] D;
output [7:0] Q;
inout [3:0] BUS;
output [0:3] UP;
        wire T;
        wire [3:0] W;
        assign T = CLK;
        assign Q = D;
        assign BUS = 4'b1010;
        assign UP[0] = 1'b1;
        assign W = {T, CLK, D[7], 1'b0};
endmodule
  
