// The reflection generator: reads the headers of one folder and writes the tables that let bindings,
// stored records and scripts reach their classes by name. Run by the build, once per folder:
//   cw_reflect --out FILE --root DIR --anchor NAME [--prelude HEADER] [--patchable] HEADER... -- CLANG_ARGS...
#include "header_scanner.h"
#include "step_cache.h"
#include "table_writer.h"

#include <clang-c/Index.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Changes whenever the tables mean something else for the same headers.
constexpr const char* kKeyVersion = "reflection 1";
constexpr std::string_view kRootPlaceholder = "@root";

// A path inside the checkout is named from its root, so that two checkouts share cache entries.
std::string Placed(const std::string& text, const fs::path& root) {
    const std::string prefix = root.string();
    if (text.starts_with(prefix) && (text.size() == prefix.size() || text[prefix.size()] == '/'))
        return std::string(kRootPlaceholder) + text.substr(prefix.size());
    const std::string include = "-I" + prefix;
    if (text.starts_with(include) && (text.size() == include.size() || text[include.size()] == '/'))
        return "-I" + std::string(kRootPlaceholder) + text.substr(include.size());
    return text;
}

fs::path Unplaced(const std::string& text, const fs::path& root) {
    if (text.starts_with(kRootPlaceholder))
        return root.string() + text.substr(kRootPlaceholder.size());
    return text;
}

// What the tables of a folder depend on before its headers are parsed: the generator, libclang
// and every argument, and the bytes of the folder's own headers.
std::string FolderKey(const reflect_tool::HeaderScanner::Options& options, const fs::path& root,
                      const std::string& anchor) {
    step_cache::Digest digest;
    CXString version = clang_getClangVersion();
    digest.Add(kKeyVersion).Add(step_cache::FileDigest("/proc/self/exe")).Add(clang_getCString(version));
    clang_disposeString(version);
    digest.Add(anchor).Add(options.prelude).Add(options.patchable ? "patchable" : "fixed");
    for (const std::string& header : options.headers)
        digest.Add(Placed(header, root)).Add(step_cache::FileDigest(header));
    digest.Add("clang");
    for (const std::string& arg : options.clangArgs)
        digest.Add(Placed(arg, root));
    return digest.Hex();
}

// A record lists every file a parse read with the digest of its bytes; it holds when each file
// still has those bytes, and then names the entry of the tables made from them.
std::string RecordText(const std::vector<std::string>& files, const fs::path& root) {
    std::set<std::string> lines;
    for (const std::string& file : files)
        lines.insert(step_cache::FileDigest(file) + " " + Placed(fs::canonical(file).string(), root));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool RecordHolds(const std::string& record, const fs::path& root) {
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos)
            return false;
        try {
            if (step_cache::FileDigest(Unplaced(line.substr(space + 1), root)) != line.substr(0, space))
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

std::string EntryKey(const std::string& folderKey, const std::string& record) {
    return step_cache::Digest().Add(folderKey).Add(record).Hex();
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
        root = fs::weakly_canonical(fs::absolute(root));
        // A checkout that parsed the same headers before left its tables in the step cache.
        const std::optional<step_cache::StepCache> cache = step_cache::StepCache::FromEnvironment();
        const std::string folderKey = cache ? FolderKey(options, root, anchor) : std::string();
        if (cache) {
            for (const std::string& record : cache->Records(folderKey)) {
                if (RecordHolds(record, root) && cache->Fetch(EntryKey(folderKey, record), {out}))
                    return 0;
            }
        }
        std::vector<std::string> filesRead;
        auto classes = reflect_tool::HeaderScanner::Scan(options, &filesRead);
        step_cache::WriteIfChanged(out, reflect_tool::TableWriter::Write(classes, includes, options.prelude, anchor));
        if (cache) {
            const std::string record = RecordText(filesRead, root);
            cache->Store(EntryKey(folderKey, record), {out});
            cache->AddRecord(folderKey, record);
        }
    } catch (const std::exception& error) {
        std::cerr << "cw_reflect: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
