#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <string>
#include <unordered_map>

namespace Zarn {

/// The readable labels that analytics events carry ("gameAnalysisData"): label key to label.
class GameAnalysisCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "gameAnalysisData"; }

    /// The label; a key without one logs an error and stands for itself.
    std::string GetKeyForValue(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return _gameDic.contains(key); }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, std::string> _gameDic;
};

} // namespace Zarn
