/*
 * Reads the table of texture sizes from JSON and answers lookups by name, with bad input ending as
 * missing names rather than as errors.
 */
#include "game/data/assets/texture_original_size_data.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

namespace Zarn {

TextureOriginalSizeData TextureOriginalSizeData::FromJson(std::string_view json) {
    TextureOriginalSizeData table;
    const std::optional<engine::Value> root = engine::Json::TryParse(json);
    if (!root)
        return table;
    // Two checks, here and for "Data": the value must hold a dictionary, and its pointer must not
    // be null.
    const auto rootDict = root->TryGet<std::shared_ptr<engine::ValueDict>>();
    if (!rootDict || !*rootDict)
        return table;
    const engine::Value* data = (*rootDict)->Find("Data");
    const auto entries = data != nullptr ? data->TryGet<std::shared_ptr<engine::ValueDict>>() : std::nullopt;
    if (!entries || !*entries)
        return table;
    for (const auto& entry : **entries) {
        const auto size = entry.value.TryGet<std::shared_ptr<engine::ValueList>>();
        // Other shapes are dropped singly: {"a": [512, 256], "b": [64]} keeps "a" as 512 by 256,
        // and "b" then looks up as zero.
        if (size && *size && (*size)->Count() == 2 && (**size)[0].IsNumber() && (**size)[1].IsNumber())
            table.Data[entry.key] = {(**size)[0].ToSingle(), (**size)[1].ToSingle()};
    }
    return table;
}

engine::Vector2 TextureOriginalSizeData::GetSize(std::string_view textureName) const {
    const auto found = Data.find(textureName);
    return found != Data.end() ? found->second : engine::Vector2{};
}

} // namespace Zarn
