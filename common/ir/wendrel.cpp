// Library configuration. The configuration file is a stream of blank-separated
// words: LIBRARY name directory, INCLUDE file, and "#" comments to the end of
// the line. Included files are read in place; a file already being read is
// not entered again, so a configuration that includes itself cannot loop.
#include "ir/wendrel.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ir/globals.h"

SLList<Lib *> gLib::_libs;

Lib::Lib(const char *name) : name_(name), path_("") {}

String Lib::makeName(const char *primary, const char *secondary) {
    String unit = primary ? primary : "";
    if (secondary && *secondary)
        unit += String("__") + secondary;
    return unit;
}

int resolve_path(String &path) {
    if (path.empty() || (path[0] != '~' && path[0] != '$'))
        return 1;
    const std::size_t slash = path.find('/');
    const String rest = slash == String::npos ? String() : path.substr(slash);
    const char *value = nullptr;
    if (path[0] == '~') {
        value = std::getenv("HOME");
    } else {
        const String name = path.substr(1, slash == String::npos ? String::npos : slash - 1);
        value = std::getenv(name.c_str());
    }
    path = String(value ? value : "") + rest;
    return 1;
}

namespace {

// Reads configuration words the way "%s" scanning does, with no length limit.
class WordReader {
public:
    explicit WordReader(FILE *f) : f_(f) {}
    // The next word, or the empty word at the end of the file.
    String word() {
        int c;
        while ((c = std::fgetc(f_)) != EOF && std::isspace(c))
            ;
        String w;
        for (; c != EOF && !std::isspace(c); c = std::fgetc(f_))
            w.push_back(static_cast<char>(c));
        if (c != EOF)
            std::ungetc(c, f_);
        return w;
    }
    void skipLine() {
        int c;
        while ((c = std::fgetc(f_)) != EOF && c != '\n')
            ;
    }
    // End of the file, or a read error, which ends the reading too.
    bool atEnd() const { return std::feof(f_) || std::ferror(f_); }
    bool failed() const { return std::ferror(f_); }

private:
    FILE *f_;
};

// Canonical names of the configuration files being read, outermost first.
std::vector<String> &filesBeingRead() {
    static std::vector<String> files;
    return files;
}

String canonical(const char *file) {
    char resolved[PATH_MAX];
    return realpath(file, resolved) ? String(resolved) : String(file);
}

}  // namespace

gLib::gLib() {
    if (!_libs.empty())
        return;
    const char *hox = std::getenv("HOX");
    if (!hox)
        errCtl.error(st_fatal, "gLib::gLib()", "Variable `HOX' should be defined.");
    const String file = String(hox) + "/etc/.HOXRC";
    if (!setLib(file.c_str()))
        errCtl.error(st_fatal, "gLib::gLib()", "`%s' is a corrupted file.", file.c_str());
}

Lib *gLib::search(const char *name) const {
    if (!name)
        return nullptr;
    for (Lib *lib : _libs)
        if (iequal(lib->get_name(), name))
            return lib;
    return nullptr;
}

int gLib::setLib(const char *file) {
    const String self = canonical(file);
    for (const String &open : filesBeingRead())
        if (open == self)
            return 1;  // already being read further out: reading it again would not end
    std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(file, "r"), std::fclose);
    if (!f)
        return 0;
    filesBeingRead().push_back(self);

    WordReader in(f.get());
    while (!in.atEnd()) {
        const String word = in.word();
        const String key = upcase(word);
        if (key.empty())
            continue;
        if (key[0] == '#') {
            in.skipLine();
        } else if (key == "LIBRARY") {
            const String name = upcase(in.word());
            String dir = in.word();
            if (name.empty() || dir.empty()) {
                errCtl.error(st_warning, "gLib::setLib()", "Can not parse `%s'.", key.c_str());
                continue;
            }
            Lib *lib = search(name.c_str());
            if (!lib) {
                lib = new Lib(intern(name));
                _libs.append(lib);
            }
            resolve_path(dir);
            lib->set_path(intern(dir));
        } else if (key == "INCLUDE") {
            String included = in.word();
            if (included.empty()) {
                errCtl.error(st_warning, "gLib::setLib()", "Can not parse `%s'.", key.c_str());
                continue;
            }
            resolve_path(included);
            setLib(included.c_str());
        } else {
            errCtl.error(st_warning, "gLib::setLib()", "Can not parse `%s'.", key.c_str());
        }
    }
    filesBeingRead().pop_back();
    return in.failed() ? 0 : 1;
}

Lib *gLib::open(const char *name) {
    Lib *lib = search(name);
    if (!lib) {
        errCtl.error(st_error, "gLib::open()",
                     "Design library `%s' is not defined in the configuration file `.hoxrc'.", name ? name : "");
        return nullptr;
    }
    // Scanning the directory for stored units comes with the unit-file reader.
    return lib;
}
