/*
 * Keeps named values in one dictionary held by a singleton whose game object is not destroyed when
 * a scene is unloaded. Storing and fetching go through the `SGData` helpers, and fetching without
 * a dictionary gives a none value.
 */
#include "game/data/local/temp_data.h"

#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "game/data/local/sg_data.h"

namespace Zarn {

void TempData::Construct() {
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    GetGameObject().SetName("TempData");
    _dict = std::make_unique<engine::ValueDict>();
}

void TempData::Release() {
    _dict.reset();
}

void TempData::Put(std::string_view key, const engine::Value& value) {
    // `Release` drops the dictionary, so a put that comes after it builds a new one.
    if (_dict == nullptr)
        _dict = std::make_unique<engine::ValueDict>();
    SGData::PutVal(*_dict, key, value);
}

engine::Value TempData::Get(std::string_view key) const {
    return _dict != nullptr ? SGData::GetVal(*_dict, key) : engine::Value();
}

engine::Value TempData::Pop(std::string_view key) {
    return _dict != nullptr ? SGData::PopVal(*_dict, key) : engine::Value();
}

bool TempData::Has(std::string_view key) const {
    return _dict != nullptr && _dict->Contains(key);
}

void TempData::Clear() {
    // `Exist` is asked first so that clearing does not create a store only to empty it.
    if (Exist() && Inst()->_dict != nullptr)
        Inst()->_dict->Clear();
}

} // namespace Zarn
