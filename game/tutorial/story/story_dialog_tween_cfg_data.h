#pragma once

#include "engine/math/vector.h"
#include "game/data/tables/text_cfg_data.h"
#include "game/tutorial/story/dialog_text.h"

#include <map>
#include <string>

namespace Zarn {

/// Where a figure's picture stands beside a story dialog, and how large it is.
struct StoryDialogTweenCfgItem {
    std::string textureName;
    /// The text key of the speaker's name, shown over the line; none when empty.
    std::string nameKey;
    engine::Vector2 textureSize;
    engine::Vector3 figureTextureAnchorLeft;
    engine::Vector3 figureTextureAnchorRight;
    std::string ToString() const;
};

/// "storyDialogTweenCfg": each figure's picture and its place on either side of the dialog.
class StoryDialogTweenCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "storyDialogTweenCfg"; }

    /// Null, with a logged error, for a figure the table does not place.
    const StoryDialogTweenCfgItem* GetCfgItem(FigureTextureEnum figure) const;
    /// A vector written as numbers joined by ',', maybe in parentheses; zero (logged) when it does
    /// not parse. Missing numbers are 0.
    static engine::Vector3 ParseVector(const std::string& text);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, StoryDialogTweenCfgItem> dataDic;
};

} // namespace Zarn
