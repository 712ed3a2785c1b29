#include "services/game/profile_json.h"

#include "engine/base/json.h"

#include <memory>
#include <optional>

namespace Zarn::Services::ProfileJson {
namespace {

std::optional<engine::Value> Parsed(const engine::ValueDict& profile, const std::string& key) {
    const engine::Value* text = profile.Find(key);
    if (text == nullptr || !text->Is<std::string>())
        return std::nullopt;
    return engine::Json::TryParse(text->Get<std::string>());
}

} // namespace

engine::ValueDict ReadObject(const engine::ValueDict& profile, const std::string& key) {
    const auto parsed = Parsed(profile, key);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

engine::ValueList ReadList(const engine::ValueDict& profile, const std::string& key) {
    const auto parsed = Parsed(profile, key);
    const auto list = parsed ? parsed->AsList() : nullptr;
    return list ? *list : engine::ValueList();
}

void Write(GameCall& call, const std::string& key, engine::ValueDict object) {
    call.SetProfile(key, engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(object)))));
}

void Write(GameCall& call, const std::string& key, engine::ValueList list) {
    call.SetProfile(key, engine::Json::Write(engine::Value(std::make_shared<engine::ValueList>(std::move(list)))));
}

} // namespace Zarn::Services::ProfileJson
