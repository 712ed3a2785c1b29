#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// The base of every configuration table that is built from a text. The collection hands a new
/// table the text of its file through `LoadConfig`; the table parses it again only when the text
/// differs from the one it last saw, so re-feeding the same text costs one comparison. A table
/// that reads several files names none (`ConfigFileName` is empty) and fetches them itself.
class TextCfgData {
public:
    TextCfgData() = default;
    virtual ~TextCfgData() = default;
    TextCfgData(const TextCfgData&) = delete;
    TextCfgData& operator=(const TextCfgData&) = delete;

    /// The text last handed to `LoadConfig`; nothing before the first load.
    const std::optional<std::string>& CfgDataContent() const { return _cfgDataContent; }
    void SetCfgDataContent(std::optional<std::string> content) { _cfgDataContent = std::move(content); }

    /// The configuration file that `Load` is given.
    virtual std::string ConfigFileName() const = 0;
    /// Loads when the text is nothing or differs from the stored one. The text is stored before
    /// `Load` runs, so a load that fails is not retried for the same text.
    virtual void LoadConfig(const std::optional<std::string>& cfgDataContent);
    /// Whether the table is built from that file; offered to scripts, to find the tables that a
    /// changed file concerns.
    virtual bool IsRelativeToFile(std::string_view fileName) const;

protected:
    /// Builds the table from the text; must accept nothing.
    virtual void Load(const std::optional<std::string>& text) = 0;

private:
    std::optional<std::string> _cfgDataContent;
};

} // namespace Zarn
