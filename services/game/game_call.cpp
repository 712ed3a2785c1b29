#include "services/game/game_call.h"

#include <limits>

namespace Zarn::Services {

const engine::Value& GameCall::Arg(std::size_t index) const {
    if (index >= _args.size())
        Fail(GameCode::kDataError, _method + ": argument " + std::to_string(index) + " is missing");
    return _args[index];
}

const std::string& GameCall::TextArg(std::size_t index) const {
    const engine::Value& value = Arg(index);
    if (!value.Is<std::string>())
        Fail(GameCode::kDataError, _method + ": argument " + std::to_string(index) + " is no text");
    return value.Get<std::string>();
}

std::int64_t GameCall::IntArg(std::size_t index) const {
    const engine::Value& value = Arg(index);
    if (!value.Is<std::int64_t>())
        Fail(GameCode::kDataError, _method + ": argument " + std::to_string(index) + " is no integer");
    return value.Get<std::int64_t>();
}

std::int32_t GameCall::Int32Arg(std::size_t index) const {
    const std::int64_t value = IntArg(index);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail(GameCode::kDataError, _method + ": argument " + std::to_string(index) + " is out of range");
    return static_cast<std::int32_t>(value);
}

bool GameCall::BoolArg(std::size_t index) const {
    const engine::Value& value = Arg(index);
    if (!value.Is<bool>())
        Fail(GameCode::kDataError, _method + ": argument " + std::to_string(index) + " is no boolean");
    return value.Get<bool>();
}

const engine::ValueDict& GameCall::DictArg(std::size_t index) const {
    const auto dict = Arg(index).AsDict();
    if (!dict)
        Fail(GameCode::kDataError, _method + ": argument " + std::to_string(index) + " is no object");
    return *dict;
}

PlayerRecord& GameCall::Player() {
    if (!HasPlayer())
        Fail(GameCode::kUserNotExist, "no such player");
    return _player;
}

void GameCall::SetProfile(const std::string& key, engine::Value value) {
    Player().profile.Set(key, value);
    _reply.Set(key, std::move(value));
    _profileChanged = true;
}

void GameCall::SendWholeProfile() {
    for (const auto& entry : Player().profile)
        _reply.Set(entry.key, entry.value);
}

} // namespace Zarn::Services
