#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pack {

/// One language's words for the game's terms, read from content/lang/<Language>.glossary, so
/// that one thing has one word on every page. Each term names the word the texts use and the
/// variants they must not, and, where a text must differ, the keys allowed to:
///
///     # Cloudwing Arena's words in English.
///     convention: British spelling; sentence case in titles and buttons.
///     match: words
///     case: any
///
///     diamond: Diamonds
///       not: gem; gems
///       except: CreditMsg_*
///
/// `match: words` finds a variant only as whole words (Latin and Cyrillic scripts); `match:
/// substrings` anywhere (Chinese, Japanese, Korean). `case: any` matches regardless of case,
/// `case: exact` as written. A variant between slashes (`/x\d/`) is a pattern, taken as it is:
/// formats such as a number's multiplier sign are banned that way. A key ending in "*" stands for
/// every key that starts with the rest. Markup (`<color=...>`) is not read as words.
class Glossary {
public:
    struct Term {
        std::string id;
        std::string word;
        std::vector<std::string> banned;
        std::vector<std::string> exceptKeys;
        int line = 0;
    };

    /// Reads and compiles a glossary; throws `engine::ContentError` with file and line for a line
    /// of another form, a term written twice, two terms with one word, or a term's word that a
    /// term bans.
    static Glossary Read(const std::string& path);

    /// Throws `engine::ContentError` at the text's file and line, naming the key and the variant,
    /// when the text writes a variant that a term bans and the term does not except the key.
    void CheckText(const std::string& key, const std::string& text, const std::string& file, int line) const;

    const std::vector<Term>& Terms() const { return _terms; }
    const std::string& File() const { return _file; }

private:
    /// A compiled pattern, machine-coded where the platform allows: the packer runs the check on
    /// every build.
    class Pattern;

    struct Compiled {
        std::shared_ptr<Pattern> pattern;
        std::vector<std::string> exceptKeys;
    };

    std::string PatternOf(const std::string& variant) const;
    static bool Excepted(const std::vector<std::string>& keys, const std::string& key);

    std::string _file;
    bool _words = true;
    bool _anyCase = true;
    std::vector<Term> _terms;
    std::vector<Compiled> _compiled;
    /// Every term's variants in one pattern: a text that it misses is clean, which is nearly all.
    std::shared_ptr<Pattern> _any;
};

} // namespace pack
