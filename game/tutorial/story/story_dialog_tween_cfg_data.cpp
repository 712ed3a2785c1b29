/*
 * Turns the "storyDialogTweenCfg" JSON into a table of picture settings keyed by figure name, and
 * answers lookups from it. Load reads the rows through Field and ParseVector, so an absent or
 * malformed field falls back to empty text or a zero vector while its row is kept. GetCfgItem
 * turns the enum value into a name and looks for that row, so the table's keys must be spelled as
 * EnumTypes names the enumerators.
 */
#include "game/tutorial/story/story_dialog_tween_cfg_data.h"

#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

#include <fmt/format.h>

#include <array>

namespace Zarn {

namespace {

// An absent field and one holding none both give an empty string, which ParseVector takes as zero
// without logging.
std::string Field(const engine::ValueDict& fields, const char* name) {
    const engine::Value* value = fields.Find(name);
    return value != nullptr && !value->IsNone() ? value->ToString() : std::string();
}

std::string FigureName(FigureTextureEnum figure) {
    return engine::EnumTypes::NameOf(
        engine::EnumTypes::Make(typeid(FigureTextureEnum), static_cast<std::int64_t>(figure)));
}

} // namespace

std::string StoryDialogTweenCfgItem::ToString() const {
    return fmt::format("[StoryDialogTweenCfgItem: textureName={0}, textureSize=({1}, {2}), "
                       "figureTextureAnchorLeft=({3}, {4}, {5}), figureTextureAnchorRight=({6}, {7}, {8})]",
                       textureName, textureSize.x, textureSize.y, figureTextureAnchorLeft.x, figureTextureAnchorLeft.y,
                       figureTextureAnchorLeft.z, figureTextureAnchorRight.x, figureTextureAnchorRight.y,
                       figureTextureAnchorRight.z);
}

engine::Vector3 StoryDialogTweenCfgData::ParseVector(const std::string& text) {
    std::string_view body(text);
    if (body.empty())
        return engine::Vector3::Zero();
    if (body.size() >= 2 && body.front() == '(' && body.back() == ')')
        body = body.substr(1, body.size() - 2);
    std::array<float, 3> numbers{};
    std::size_t index = 0;
    // "(120,80)" is by now "120,80": it yields 120, then 80, then an empty body that ends the
    // loop, so the result is (120, 80, 0). A fourth number fails the index test before it could be
    // written past the array.
    while (!body.empty()) {
        const std::size_t comma = body.find(',');
        const std::optional<float> number = engine::NumberParse::TryParseSingle(body.substr(0, comma));
        if (!number || index >= numbers.size()) {
            engine::Log::Error("storyDialogTweenCfg : not a vector: " + text);
            return engine::Vector3::Zero();
        }
        numbers[index++] = *number;
        body = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
    }
    return {numbers[0], numbers[1], numbers[2]};
}

void StoryDialogTweenCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before parsing, so absent or unreadable text leaves an empty table, not the former
    // rows. Pointers handed out by GetCfgItem end here.
    dataDic.clear();
    const std::optional<engine::Value> parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const std::shared_ptr<engine::ValueDict> members = parsed ? parsed->AsDict() : nullptr;
    if (!members)
        return;
    for (const auto& [name, value] : *members) {
        // A row that is not an object is skipped; the others still load.
        const std::shared_ptr<engine::ValueDict> fields = value.AsDict();
        if (!fields)
            continue;
        StoryDialogTweenCfgItem item;
        item.textureName = Field(*fields, "texture");
        item.nameKey = Field(*fields, "name");
        const engine::Vector3 size = ParseVector(Field(*fields, "textureSize"));
        item.textureSize = {size.x, size.y};
        const engine::Vector3 left = ParseVector(Field(*fields, "textureAnchorLeft"));
        item.figureTextureAnchorLeft = {left.x, left.y, 0.0f};
        item.figureTextureAnchorRight = ParseVector(Field(*fields, "textureAnchorRight"));
        dataDic[name] = std::move(item);
    }
}

const StoryDialogTweenCfgItem* StoryDialogTweenCfgData::GetCfgItem(FigureTextureEnum figure) const {
    const std::string name = FigureName(figure);
    const auto found = dataDic.find(name);
    if (found != dataDic.end())
        return &found->second;
    engine::Log::Error(name + " not config tween args");
    return nullptr;
}

} // namespace Zarn
