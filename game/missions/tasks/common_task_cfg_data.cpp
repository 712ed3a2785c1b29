/*
 * Builds the table of daily tasks by joining two JSON files on the task id: one gives the numbers
 * and the reward, the other the name and description. Load collects the rows in a local map and
 * hands it over at the end, so a finished load leaves either a full table or an empty one.
 * ReadObject and the two small readers settle which gaps are tolerated; Load throws on the others.
 */
#include "game/missions/tasks/common_task_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/config_data_helper.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr const char* kTaskFile = "commonTask";
constexpr const char* kDisplayFile = "commonTaskDisplay";

// A missing key and an explicit null both count as 0, so a row may leave out any of its numbers.
std::int32_t IntOr0(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToInt32() : 0;
}

// A value of another type, such as a number, gives empty text instead of being converted.
std::string TextOrEmpty(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

// Null stands for two cases, a file that gives no text and JSON whose root is not an object; Load
// does not tell them apart.
std::shared_ptr<engine::ValueDict> ReadObject(const char* file) {
    const auto text = ConfigDataHelper::ReadFileContent(file, true);
    return text ? engine::Json::Parse(*text).AsDict() : nullptr;
}

} // namespace

std::string CommonTaskCfgDetail::ToString() const {
    return fmt::format("[CommonTaskCfgDetail: slot={0}, typeId={1}, cond={2}, prob={3}, tgtNum={4}, score={5}, "
                       "name={6}, desc={7}]",
                       slot, typeId, cond, prob, tgtNum, score, name, desc);
}

bool CommonTaskCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kTaskFile || fileName == kDisplayFile;
}

// The pointer leads into _taskDic and dangles after the next Load, which clears the map; use it at
// once instead of keeping it.
const CommonTaskCfgDetail* CommonTaskCfgData::GetCommonTaskCfgDetail(std::int32_t taskId) const {
    const auto found = _taskDic.find(taskId);
    return found != _taskDic.end() ? &found->second : nullptr;
}

void CommonTaskCfgData::Load(const std::optional<std::string>&) {
    _taskDic.clear();
    try {
        const auto tasks = ReadObject(kTaskFile);
        if (tasks == nullptr)
            return;
        const auto display = ReadObject(kDisplayFile);
        if (display == nullptr)
            throw engine::FormatError("commonTaskDisplay is not a JSON object");
        std::map<std::int32_t, CommonTaskCfgDetail> read;
        for (const auto& [idText, value] : *tasks) {
            const auto id = engine::NumberParse::TryParseInt32(idText);
            if (!id)
                throw engine::FormatError("commonTask: \"" + idText + "\" is not a task id");
            const auto row = value.AsDict();
            if (row == nullptr)
                throw engine::FormatError("commonTask: the task " + idText + " is not an object");
            const engine::Value* reward = row->Find("reward");
            if (reward == nullptr)
                throw engine::FormatError("commonTask: the task " + idText + " has no \"reward\"");
            const engine::Value* shown = display->Find(idText);
            if (shown == nullptr)
                throw engine::FormatError("commonTaskDisplay has no entry for the task " + idText);
            // The values fill the struct by position, so their order must follow the field order
            // in the header; the two empty braces are name and desc, set below.
            CommonTaskCfgDetail detail{IntOr0(*row, "slot"),
                                       IntOr0(*row, "typeId"),
                                       IntOr0(*row, "cond"),
                                       IntOr0(*row, "prob"),
                                       IntOr0(*row, "tgtNum"),
                                       IntOr0(*row, "score"),
                                       {},
                                       {},
                                       reward->ToString()};
            // A display entry that is not an object is tolerated: the task loads with both texts
            // empty.
            if (const auto names = shown->AsDict()) {
                detail.name = TextOrEmpty(*names, "name");
                detail.desc = TextOrEmpty(*names, "desc");
            }
            read[*id] = std::move(detail);
        }
        _taskDic = std::move(read);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "commonTask");
    }
}

} // namespace Zarn
