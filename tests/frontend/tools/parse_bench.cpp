// vhdl-parse-bench [-s level] [file]: times the scanner and parser (with the
// actions that build nothing) over one VHDL file and reports lines per
// second. Without a file it generates a VHDL-87 design file of 100,000 lines
// made of entities, architectures with processes and a package body.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "syntax_driver.h"

namespace {

// One block of design units; every name carries the block's number.
void appendBlock(std::string &out, int n) {
    // The block number goes into every unit name, so each block declares its own counter entity
    // and rtl architecture.
    std::string k = std::to_string(n);
    out += "library ieee;\n"
           "use ieee.std_logic_1164.all;\n"
           "-- counter and decoder number " + k + "\n"
           "entity counter" + k + " is\n"
           "  generic (width : integer := 8; step : integer := 1);\n"
           "  port (clk, reset : in bit;\n"
           "        enable : in bit;\n"
           "        count : out bit_vector(width - 1 downto 0));\n"
           "end counter" + k + ";\n"
           "architecture rtl of counter" + k + " is\n"
           "  type state_t is (idle, running, done);\n"
           "  signal state : state_t;\n"
           "  signal value : integer range 0 to 2 ** 8 - 1 := 0;\n"
           "  constant limit : integer := 200;\n"
           "  function to_bits (v : integer; w : integer) return bit_vector is\n"
           "    variable r : bit_vector(w - 1 downto 0) := (others => '0');\n"
           "    variable t : integer := v;\n"
           "  begin\n"
           "    for i in 0 to w - 1 loop\n"
           "      if t mod 2 = 1 then r(i) := '1'; end if;\n"
           "      t := t / 2;\n"
           "    end loop;\n"
           "    return r;\n"
           "  end to_bits;\n"
           "begin\n"
           "  tick : process (clk, reset)\n"
           "  begin\n"
           "    if reset = '1' then\n"
           "      value <= 0;\n"
           "      state <= idle;\n"
           "    elsif clk'event and clk = '1' then\n"
           "      case state is\n"
           "        when idle =>\n"
           "          if enable = '1' then state <= running; end if;\n"
           "        when running =>\n"
           "          if value + step >= limit then\n"
           "            state <= done;\n"
           "          else\n"
           "            value <= value + step after 1 ns;\n"
           "          end if;\n"
           "        when others =>\n"
           "          null;\n"
           "      end case;\n"
           "    end if;\n"
           "  end process tick;\n"
           "  count <= to_bits(value, width) when state /= idle else (others => '0');\n"
           "  assert limit > 0 report \"bad limit\" severity failure;\n"
           "end rtl;\n";
}

std::string generate(int lines) {
    std::string text;
    // perBlock is the newline count of block 0, measured once; other numbers add digits but no
    // newlines, so every block has the same line count.
    int perBlock = 0;
    {
        std::string one;
        appendBlock(one, 0);
        for (char c : one)
            perBlock += c == '\n';
    }
    // Whole blocks are appended while the lines so far fall short of the target, so the text meets
    // or passes it by less than one block; with perBlock 50 and 100000 lines, blocks 0 to 1999 are
    // written.
    for (int n = 0; n * perBlock < lines; ++n)
        appendBlock(text, n);
    return text;
}

// Counts newline characters, so a last line without one is not counted; the rewind puts the stream
// back at its start for the parser.
int countLines(FILE *in) {
    int lines = 0;
    for (int c; (c = std::getc(in)) != EOF;)
        lines += c == '\n';
    std::rewind(in);
    return lines;
}

int usage() {
    std::fprintf(stderr, "usage: vhdl-parse-bench [-s level] [file]\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    int level = 0;
    int option;
    // The leading plus stops option parsing at the first operand, and the level must be one digit
    // from 0 to 4.
    while ((option = getopt(argc, argv, "+s:")) != -1) {
        if (option != 's' || std::strlen(optarg) != 1 || optarg[0] < '0' || optarg[0] > '4')
            return usage();
        level = optarg[0] - '0';
    }
    // At most one file operand is taken.
    if (argc - optind > 1)
        return usage();
    set_language_level(level);

    const char *label = "generated.vhd";
    FILE *in;
    if (optind < argc) {
        label = argv[optind];
        in = std::fopen(label, "r");
        if (!in) {
            std::fprintf(stderr, "error: not opened file (%s)\n\n", label);
            return 1;
        }
    } else {
        // The generated text goes through a temporary file so that the parser reads a stream, as
        // it does with a named file.
        std::string text = generate(100000);
        in = std::tmpfile();
        if (!in || std::fwrite(text.data(), 1, text.size(), in) != text.size()) {
            std::fprintf(stderr, "vhdl-parse-bench: cannot write the generated file\n");
            return 1;
        }
        // Writing left the position at the end; without the rewind the line count and the parse
        // would see nothing.
        std::rewind(in);
    }
    // The lines are counted before the clock starts, so this pass over the file is not part of the
    // timed interval.
    int lines = countLines(in);

    // Only the parse is timed.
    auto start = std::chrono::steady_clock::now();
    ParseOutcome outcome = parse_stream(in, label);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::fclose(in);

    std::printf("%s: %d lines in %.3f s, %.0f lines/s\n", label, lines, elapsed.count(),
                lines / elapsed.count());
    // The timing line is printed even when parsing fails; then the exit status is 1, and the error
    // count goes to stderr.
    if (outcome.result != 0 || outcome.errors != 0) {
        std::fprintf(stderr, "vhdl-parse-bench: %d errors\n", outcome.errors);
        return 1;
    }
    return 0;
}
