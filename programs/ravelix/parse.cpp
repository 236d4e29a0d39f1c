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
        while ((c = next()) != EOF && isBlank(c)) {
        }
        if (c == EOF)
            return false;
        line = line_;
        buffer.clear();
        do
            buffer.push_back(static_cast<char>(c));
        while ((c = next()) != EOF && !isBlank(c));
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
    int line = 0;  // line of the word in `buffer`

private:
    int next() {
        const int c = std::getc(in_);
        if (c == '\n')
            ++line_;
        return c;
    }

    FILE *in_;
    int line_ = 1;
};

[[noreturn]] void illFormedPin(int line, const std::string &why) {
    throw ReadError{"Error: ill-formed pin at line " + std::to_string(line) + ": " + why + ".\n"};
}

// The net-name form of a quoted net word, which must not be empty.
std::string netOf(const Words &w, const std::string &word) {
    const std::string net = netName(word);
    if (net.empty())
        illFormedPin(w.line, "empty net name");
    return net;
}

// One pin list into `pins`; leaves the keyword after it in the buffer.
void parsePins(Words &w, std::vector<Pin> &pins) {
    std::string word = w.quoted();
    for (;;) {
        Pin pin;
        const std::string formal = formalName(word);
        if (formal.empty())
            illFormedPin(w.line, "empty formal name");
        pin.formal = intern(formal);
        if (hasSemicolon(word)) {
            pin.net = pin.formal;
            pins.push_back(pin);
            break;
        }
        if (w.plain() == ":") {
            const std::string net = w.quoted();
            pin.net = intern(netOf(w, net));
            pins.push_back(pin);
            if (hasSemicolon(net))
                break;
            w.plain();
        } else {
            pin.net = pin.formal;
            pins.push_back(pin);
        }
        // The word in the buffer starts the next pin.
        if (w.buffer == ":")
            illFormedPin(w.line, "a second colon");
        word = w.afterQuote();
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
            const std::string formal = cutAtQuote(word);
            if (formal.empty())
                illFormedPin(w.line, "empty formal name");
            pin.formal = intern(formal);
            if (w.plain() != ":")
                illFormedPin(w.line, "`" + w.buffer + "' where a colon is expected");
            pin.net = intern(netOf(w, w.quoted()));
            instance.pins.push_back(pin);
            word = w.plain();
            if (word == ":")
                illFormedPin(w.line, "a second colon");
            if (!word.empty() && word[0] == '"')
                word = w.afterQuote();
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
        std::fprintf(stderr, "Error: Bdnet format must be started with `MODEL'.\n");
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
