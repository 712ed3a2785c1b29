#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

/// One daily task as the tables write it. The client shows its name, description, target and
/// score; the slot, kind, condition and weight are the server's, for drawing and counting it.
struct CommonTaskCfgDetail {
    std::int32_t slot = 0;
    std::int32_t typeId = 0;
    std::int32_t cond = 0;
    std::int32_t prob = 0;
    std::int32_t tgtNum = 0;
    std::int32_t score = 0;
    /// The name's key; the shown name is the text "DTN_" + name.
    std::string name;
    /// The description's text key, a format with {0} for the target.
    std::string desc;
    /// The reward as the table writes it ("gold:500"); what a record pays comes from the record.
    std::string reward;

    std::string ToString() const;
};

/// The daily tasks: "commonTask" (id → slot, kind, condition, weight, target, score, reward)
/// with the names and descriptions of "commonTaskDisplay" (id → name, desc). The table reads both
/// files itself and names none of its own. A row that is no object, a row without "reward", an id
/// that is no integer or a task without its display entry spoils the load: the error is logged
/// and the table is left empty, so that no task of a half-read table is drawn or shown.
class CommonTaskCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return ""; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    const CommonTaskCfgDetail* GetCommonTaskCfgDetail(std::int32_t taskId) const;
    const std::map<std::int32_t, CommonTaskCfgDetail>& AllTasks() const { return _taskDic; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::int32_t, CommonTaskCfgDetail> _taskDic;
};

} // namespace Zarn
