// BDNET reader: the model name, the INPUT, OUTPUT and INOUT pin lists and
// the INSTANCE blocks of a netlist, in any order up to "ENDMODEL;". Words of
// any length; a truncated or ill-formed netlist stops the reader with one
// message instead of looping.
#include "parse.h"

#include <string>

#include "ir/strings.h"
#include "ravelix.h"

Netlist netlist;

namespace {

// Thrown where the netlist cannot be read further; caught only by parse().
struct ReadError {
    std::string message;
};

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool hasSemicolon(const std::string &word) { return word.find(';') != std::string::npos; }

std::string cutAtQuote(const std::string &word) { return word.substr(0, word.find('"')); }

// The word source: `buffer` holds the word read last.
class Words {
public:
    explicit Words(FILE *in) : in_(in) {}

    // The next blank-separated word; 0 at the end of the file.
    bool tryPlain() {
        int c;
        while ((c = std::getc(in_)) != EOF && isBlank(c)) {
        }
        if (c == EOF)
            return false;
        buffer.clear();
        do
            buffer.push_back(static_cast<char>(c));
        while ((c = std::getc(in_)) != EOF && !isBlank(c));
        return true;
    }

    // The next word, which must exist.
    const std::string &plain() {
        if (!tryPlain())
            throw ReadError{"Error: unexpected end of file after `" + buffer + "'.\n"};
        return buffer;
    }

    // A word that opens with a double quote: the rest of it after the quote
    // (a quote standing alone takes the next word).
    std::string quoted() {
        plain();
        return afterQuote();
    }

    // The word in `buffer` as a quoted word.
    std::string afterQuote() {
        if (buffer.empty() || buffer[0] != '"')
            throw ReadError{"Error: `" + buffer + "' must be started with a double quote.\n"};
        if (buffer.size() == 1)
            return plain();
        return buffer.substr(1);
    }

    std::string buffer;

private:
    FILE *in_;
};

// One pin list into `pins`; leaves the keyword after it in the buffer.
void parsePins(Words &w, std::vector<Pin> &pins) {
    std::string word = w.quoted();
    for (;;) {
        Pin pin;
        pin.formal = intern(formalName(word));
        if (hasSemicolon(word)) {
            pin.net = pin.formal;
            pins.push_back(pin);
            break;
        }
        if (w.plain() == ":") {
            const std::string net = w.quoted();
            pin.net = intern(netName(net));
            pins.push_back(pin);
            if (hasSemicolon(net))
                break;
            w.plain();
        } else {
            pin.net = pin.formal;
            pins.push_back(pin);
        }
        // The word in the buffer starts the next pin; drop its opening quote.
        word = w.buffer.substr(1);
    }
    w.plain();
}

// One instance block; it ends at the next "INSTANCE" or at "ENDMODEL;",
// which stays in the buffer.
void parseInstance(Words &w) {
    Instance instance;
    instance.cell = intern(cellName(w.quoted()));
    w.plain();
    if (w.buffer != "INSTANCE" && w.buffer != "ENDMODEL;") {
        std::string word = w.afterQuote();
        while (word != "INSTANCE") {
            Pin pin;
            pin.formal = intern(cutAtQuote(word));
            w.plain();  // the ":"
            pin.net = intern(netName(w.quoted()));
            instance.pins.push_back(pin);
            word = w.plain();
            if (!word.empty() && word[0] == '"')
                word.erase(0, 1);
            if (word == "ENDMODEL;")
                break;
        }
    }
    netlist.instance.push_back(std::move(instance));
}

void parseModel(Words &w) {
    netlist.entityName = cutAtQuote(w.quoted());
    for (int i = 0; i < 6; ++i)
        w.plain();
    w.plain();
    while (w.buffer != "ENDMODEL;") {
        bool read = false;
        if (w.buffer == "INPUT") {
            parsePins(w, netlist.input);
            read = true;
        }
        if (w.buffer == "OUTPUT") {
            parsePins(w, netlist.output);
            read = true;
        }
        if (w.buffer == "INOUT") {
            parsePins(w, netlist.inout);
            read = true;
        }
        if (w.buffer == "INSTANCE") {
            parseInstance(w);
            read = true;
        }
        if (!read)
            throw ReadError{"Error: unknown keyword `" + w.buffer + "'.\n"};
    }
}

}  // namespace

std::string netName(const std::string &word) {
    std::string name;
    for (char c : cutAtQuote(word)) {
        if (isAsciiAlnum(c))
            name.push_back(c);
        else if (c == '<' || c == '_')
            name.push_back('_');
        else if (c == '[')
            name.push_back('s');
        else
            break;
    }
    return name;
}

std::string formalName(const std::string &word) { return netName(word); }

std::string cellName(const std::string &word) {
    const std::string text = cutAtQuote(word);
    const std::string::size_type slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

int parse(FILE *in) {
    Words w(in);
    if (!w.tryPlain() || w.buffer != "MODEL") {
        std::printf("Error: Bdnet format must be started with `MODEL'.\n");
        std::fflush(stdout);
        return 0;
    }
    try {
        parseModel(w);
    } catch (const ReadError &error) {
        std::fputs(error.message.c_str(), stderr);
        return 0;
    }
    return 1;
}
