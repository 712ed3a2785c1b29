// The reflection generator: reads the headers of one folder and writes the tables that let bindings,
// stored records and scripts reach their classes by name. Run by the build, once per folder:
//   cw_reflect --out FILE --root DIR --anchor NAME [--prelude HEADER] [--patchable] HEADER... -- CLANG_ARGS...
#include "header_scanner.h"
#include "table_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build relies on an unchanged file keeping its time, so that nothing recompiles for nothing.
void WriteIfChanged(const fs::path& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == text)
            return;
    }
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv) {
    reflect_tool::HeaderScanner::Options options;
    fs::path out, root;
    std::string anchor;
    std::vector<std::string> includes;
    bool clangArgs = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "cw_reflect: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (clangArgs)
            options.clangArgs.push_back(arg);
        else if (arg == "--")
            clangArgs = true;
        else if (arg == "--out")
            out = next();
        else if (arg == "--root")
            root = next();
        else if (arg == "--anchor")
            anchor = next();
        else if (arg == "--prelude")
            options.prelude = next();
        else if (arg == "--patchable")
            options.patchable = true;
        else
            options.headers.push_back(arg);
    }
    if (out.empty() || root.empty() || anchor.empty()) {
        std::cerr << "usage: cw_reflect --out FILE --root DIR --anchor NAME [--prelude H] [--patchable] HEADER... "
                     "-- CLANG_ARGS...\n";
        return 2;
    }
    for (std::string& header : options.headers) {
        fs::path absolute = fs::absolute(header);
        includes.push_back(fs::relative(absolute, root).generic_string());
        header = absolute.string();
    }
    try {
        auto classes = reflect_tool::HeaderScanner::Scan(options);
        WriteIfChanged(out, reflect_tool::TableWriter::Write(classes, includes, options.prelude, anchor));
    } catch (const std::exception& error) {
        std::cerr << "cw_reflect: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
