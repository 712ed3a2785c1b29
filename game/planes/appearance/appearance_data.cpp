/*
 * Builds the default look values of a plane model and then lays the stored asset's values over
 * them. The constructor gives each of the four natures its flame colour, alpha range and particle
 * colours, so the set is full even where the asset leaves parts out. Read goes through the record
 * section by section and writes straight into the public fields, passing stored values through the
 * checking functions above it. A value of the wrong shape raises InvalidCastError, and what was
 * written before it stays.
 */
#include "game/planes/appearance/appearance_data.h"

#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/ui/lookups/ui_data_utils.h"

namespace Zarn {
namespace {

// These spellings are the dictionary keys, "Blance" included, so they have to match the nature
// names used in the asset. Their order pairs them with the flame colours in the constructor.
constexpr const char* kNatures[] = {"Agility", "Defense", "Attack", "Blance"};

// Demands exactly `count` entries, so callers may index the result without checking; `what` names
// the field in the error text.
std::vector<float> Numbers(const engine::Value& value, std::size_t count, const std::string& what) {
    const auto list = value.AsList();
    if (!list || list->Count() != count)
        throw engine::InvalidCastError(what + " is no list of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> number = (*list)[i].TryToDouble();
        if (!number)
            throw engine::InvalidCastError(what + " holds something that is no number");
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

engine::Color Colour(const engine::Value& value, const std::string& what) {
    const std::vector<float> c = Numbers(value, 4, what);
    return UIDataUtils::ConvertColor(c[0], c[1], c[2], c[3]);
}

engine::Vector3 Vector(const engine::Value& value, const std::string& what) {
    const std::vector<float> v = Numbers(value, 3, what);
    return {v[0], v[1], v[2]};
}

// Gives null for a key that is missing or None, which tells Read to keep the present values, and
// throws only for a value that is there but is no dictionary.
std::shared_ptr<engine::ValueDict> Section(const engine::ValueDict& record, const char* key) {
    const engine::Value* section = record.Find(key);
    if (section == nullptr || section->IsNone())
        return nullptr;
    auto dict = section->AsDict();
    if (!dict)
        throw engine::InvalidCastError(std::string(key) + " is no record by nature");
    return dict;
}

} // namespace

AppearanceData::AppearanceData() {
    const engine::Color engine[] = {UIDataUtils::ConvertColor(38.6f, 85.2f, 131.3f, 90.0f),
                                    UIDataUtils::ConvertColor(183.8f, 124.0f, 68.9f, 70.0f),
                                    UIDataUtils::ConvertColor(211.9f, 74.6f, 51.4f, 80.0f),
                                    UIDataUtils::ConvertColor(195.0f, 108.0f, 193.0f, 80.0f)};
    const std::vector<engine::Color> grey = {
        UIDataUtils::ConvertColor(180, 180, 180, 86), UIDataUtils::ConvertColor(188, 188, 188, 115),
        UIDataUtils::ConvertColor(188, 188, 188, 43), UIDataUtils::ConvertColor(188, 188, 188, 37),
        UIDataUtils::ConvertColor(188, 188, 188, 41)};
    // Only the first two of the five colours turn blue; the last three stay as in grey.
    std::vector<engine::Color> blue = grey;
    blue[0] = UIDataUtils::ConvertColor(62, 163, 234, 86);
    blue[1] = UIDataUtils::ConvertColor(105, 167, 219, 115);
    for (std::size_t i = 0; i < 4; ++i) {
        EngineColor.Set(kNatures[i], engine[i]);
        // The factor is close to 1/255, so the bounds 40 and 140 become about 0.157 and 0.549.
        EngineAlpha.Set(kNatures[i], {40.0f * 0.00392f, 140.0f * 0.00392f});
        ColorAnim.Set(kNatures[i], std::string(kNatures[i]) == "Blance" ? blue : grey);
    }
}

void AppearanceData::Read(const engine::Value& asset) {
    const auto record = asset.AsDict();
    if (!record)
        throw engine::InvalidCastError("AppearanceData is no record");
    // Only natures named in the record are replaced; the others keep what they had.
    if (const auto colours = Section(*record, "EngineColor")) {
        for (const auto& [nature, value] : *colours)
            EngineColor.Set(nature, Colour(value, "EngineColor." + nature));
    }
    if (const auto alphas = Section(*record, "EngineAlpha")) {
        for (const auto& [nature, value] : *alphas) {
            const std::vector<float> range = Numbers(value, 2, "EngineAlpha." + nature);
            // Same factor as for the defaults: a stored [51, 255] becomes about [0.2, 1.0].
            EngineAlpha.Set(nature, {range[0] * 0.00392f, range[1] * 0.00392f});
        }
    }
    if (const auto animations = Section(*record, "ColorAnim")) {
        for (const auto& [nature, value] : *animations) {
            const auto list = value.AsList();
            if (!list || list->Count() != 5)
                throw engine::InvalidCastError("ColorAnim." + nature + " is no list of five colours");
            // The five colours are gathered first, so a bad one throws before this nature's entry
            // is touched.
            std::vector<engine::Color> colours;
            for (std::size_t i = 0; i < 5; ++i)
                colours.push_back(Colour((*list)[i], "ColorAnim." + nature));
            ColorAnim.Set(nature, std::move(colours));
        }
    }
    // Pairs each key with the field it fills, so one loop treats the four vectors alike.
    const std::pair<const char*, engine::Vector3*> vectors[] = {{"ClimboutAirflowPosition", &ClimboutAirflowPosition},
                                                                {"ClimboutAirflowAngle", &ClimboutAirflowAngle},
                                                                {"PlayerPlaneColliderSize", &PlayerPlaneColliderSize},
                                                                {"AIPlaneColliderSize", &AIPlaneColliderSize}};
    for (const auto& [key, field] : vectors) {
        if (const engine::Value* value = record->Find(key); value != nullptr && !value->IsNone())
            *field = Vector(*value, key);
    }
    if (const engine::Value* modulus = record->Find("AIPlaneColliderSizeModulus");
        modulus != nullptr && !modulus->IsNone()) {
        const std::optional<double> number = modulus->TryToDouble();
        if (!number)
            throw engine::InvalidCastError("AIPlaneColliderSizeModulus is no number");
        AIPlaneColliderSizeModulus = static_cast<float>(*number);
    }
}

} // namespace Zarn
