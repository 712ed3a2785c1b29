#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/tutorial/story/dialog_text.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

enum class GameMode : std::int32_t;

/// One line of a conversation in the table: a text key and the side that speaks it.
struct StoryDramaItem {
    std::string key;
    std::int32_t flag = DialogText::kLeft;
    std::string ToString() const;
};

/// "storyDrama": the conversations of the story, by drama key. A drama key the table lacks is an
/// empty conversation, which callers test before they open a dialog.
class StoryDramaCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "storyDrama"; }

    std::vector<StoryDramaItem> GetStoryDrama(const std::string& key) const;
    /// The conversation with its lines in the player's language.
    std::vector<DialogText> GetDialogTextList(const std::string& key) const;

    std::vector<DialogText> GetOpenBossDialogText(std::int32_t level) const;
    std::vector<DialogText> GetKillBossDialogText(std::int32_t level) const;
    std::vector<DialogText> GetOpenNewActivityModeDrama(GameMode mode) const;
    std::vector<DialogText> GetDrama_ColSato(std::int32_t stage) const;
    std::vector<DialogText> GetDrama_KillColSato(std::int32_t stage) const;
    std::vector<DialogText> GetDrama_LtGenVictor(std::int32_t stage) const;
    std::vector<DialogText> GetDrama_KillLtGenVictor(std::int32_t stage) const;
    std::vector<DialogText> GetDrama_DrGhostWave(std::int32_t wave) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, std::vector<StoryDramaItem>> dramas;
};

} // namespace Zarn
