// The contract between the client and the game server: every method the client can send is one
// the server registers, so a call from the game and its handler land together.
//
// The client names its requests by text: "Service:Method" literals (also inside the profiles'
// request builders) and a few bare names passed straight to a request function. Both are read
// from the client's sources here, and a literal that could only be part of a name built at run
// time fails the test, so that no name escapes it.
#include "services/game/game_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Literal {
    std::string text;
    int line = 0;
    std::size_t end = 0; ///< the offset just past the closing quote
};

/// The string literals of one C++ source, by line; the code itself with them and the comments
/// blanked, so that a name in a comment is never taken for a send.
struct Source {
    fs::path path;
    std::string code;
    std::vector<Literal> literals;
};

Source Lex(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    Source source{path, text, {}};
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            const std::size_t end = text.find('\n', i);
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            std::fill(source.code.begin() + static_cast<std::ptrdiff_t>(i),
                      source.code.begin() + static_cast<std::ptrdiff_t>(stop), ' ');
            i = stop;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (std::size_t k = i; k < stop; ++k) {
                if (text[k] == '\n')
                    ++line;
                else
                    source.code[k] = ' ';
            }
            i = stop;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            const std::size_t open = text.find('(', i + 2);
            const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t close = text.find(closing, open);
            const std::size_t stop = close == std::string::npos ? text.size() : close + closing.size();
            source.literals.push_back({text.substr(open + 1, close - open - 1), line, stop});
            for (std::size_t k = i; k < stop; ++k)
                line += text[k] == '\n' ? 1 : 0;
            i = stop;
        } else if (c == '"' || c == '\'') {
            std::size_t k = i + 1;
            std::string value;
            while (k < text.size() && text[k] != c && text[k] != '\n') {
                if (text[k] == '\\' && k + 1 < text.size())
                    value += text[k++];
                value += text[k++];
            }
            if (c == '"')
                source.literals.push_back({value, line, k + 1});
            i = k + 1;
        } else {
            ++i;
        }
    }
    return source;
}

/// The game's client folders, and those of the example features when the build links them.
std::vector<fs::path> ClientFolders() {
    std::vector<fs::path> folders{fs::path(CW_SOURCE_DIR) / "game"};
#ifdef CW_EXAMPLE_FEATURES_LINKED
    for (const auto& root : fs::directory_iterator(fs::path(CW_SOURCE_DIR) / "tests" / "features")) {
        if (fs::is_directory(root.path() / "game"))
            folders.push_back(root.path() / "game");
    }
#endif
    return folders;
}

std::vector<Source> ClientSources() {
    std::vector<Source> sources;
    for (const fs::path& folder : ClientFolders()) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                sources.push_back(Lex(entry.path()));
        }
    }
    return sources;
}

struct Send {
    std::string method;
    fs::path path;
    int line = 0;
};

const std::regex kServiceName(R"([A-Z][A-Za-z0-9]*Logic:[A-Za-z0-9_]+)");
const std::regex kBareSend(R"((?:\b|::)(?:Request|BlockedRequest)\s*\(\s*"([A-Za-z][A-Za-z0-9_]*)\")");

std::string NextCode(const Source& source, std::size_t from) {
    const std::size_t at = source.code.find_first_not_of(" \t\r\n", from);
    return at == std::string::npos ? std::string() : source.code.substr(at, 1);
}

/// Every method name the client's sources can send, with where; built names go to `built`.
std::vector<Send> Sends(const std::vector<Source>& sources, std::vector<std::string>& built) {
    std::vector<Send> sends;
    for (const Source& source : sources) {
        for (const Literal& literal : source.literals) {
            if (literal.text.find("Logic:") == std::string::npos)
                continue;
            const bool whole = std::regex_match(literal.text, kServiceName);
            if (!whole || NextCode(source, literal.end) == "+")
                built.push_back(source.path.string() + ":" + std::to_string(literal.line) + " \"" + literal.text +
                                "\"");
            else
                sends.push_back({literal.text, source.path, literal.line});
        }
        for (auto it = std::sregex_iterator(source.code.begin(), source.code.end(), kBareSend);
             it != std::sregex_iterator(); ++it) {
            const auto offset = static_cast<std::size_t>(it->position(0));
            const int line =
                1 + static_cast<int>(std::count(source.code.begin(),
                                                source.code.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
            sends.push_back({(*it)[1].str(), source.path, line});
        }
    }
    return sends;
}

TEST(ClientMethods, EveryMethodTheClientSendsIsRegistered) {
    const std::vector<Source> sources = ClientSources();
    std::vector<std::string> built;
    const std::vector<Send> sends = Sends(sources, built);
    EXPECT_TRUE(built.empty()) << "method names that look built at run time, which this check cannot follow:\n"
                               << testing::PrintToString(built);
    // The scan finds the sends it must: a plain call, a bare name, and a name chosen by a variable.
    std::set<std::string> found;
    for (const Send& send : sends)
        found.insert(send.method);
    for (const char* known : {"PlaneLogic:SellPlane", "CalcBattleResult", "BattleChestLogic:OpenBattleChestInTutorial",
                              "ClientRequest", "ClientResponseCallbackMsg"})
        EXPECT_TRUE(found.contains(known)) << known;

    std::vector<std::string> unanswered;
    for (const Send& send : sends) {
        if (Zarn::Services::GameMethods::Find(send.method) == nullptr)
            unanswered.push_back(fs::relative(send.path, CW_SOURCE_DIR).string() + ":" + std::to_string(send.line) +
                                 " \"" + send.method + "\"");
    }
    EXPECT_TRUE(unanswered.empty()) << "sent by the client and registered by no server method:\n"
                                    << testing::PrintToString(unanswered);
}

TEST(ClientMethods, TheScanReadsNamesThroughCommentsRawTextsAndBuiltNames) {
    const fs::path file = fs::temp_directory_path() / ("cw_client_methods_" + std::to_string(::getpid()) + ".cpp");
    {
        std::ofstream out(file);
        out << "// Client::Request(\"CommentLogic:NotSent\")\n"
               "auto a = R\"(x)\";\n"
               "Client::BlockedRequest(\"SeasonLogic:Later\");\n"
               "Client::Request(\"BareName\", {});\n"
               "auto b = std::string(\"TeamLogic:\") + name;\n"
               "auto c = \"ChestLogic:Open\" + suffix;\n";
    }
    const std::vector<Source> sources{Lex(file)};
    fs::remove(file);
    std::vector<std::string> built;
    const std::vector<Send> sends = Sends(sources, built);
    ASSERT_EQ(sends.size(), 2U);
    EXPECT_EQ(sends[0].method, "SeasonLogic:Later");
    EXPECT_EQ(sends[0].line, 3);
    EXPECT_EQ(sends[1].method, "BareName");
    EXPECT_EQ(built.size(), 2U);
}

} // namespace
