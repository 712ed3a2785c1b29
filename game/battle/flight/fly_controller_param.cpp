/*
 * Holds a parsed JSON table and lays its values over the flight parameters. Load replaces the
 * table; UpdateParams later writes the keys it finds into the flight control, the player control,
 * the model's rotation and two process-wide settings, the tilt range and the normal field of view.
 * The typed helpers leave their target untouched when the key is absent, but differ on bad values:
 * the float and ease forms throw, while the curve form ignores anything that is not a list.
 */
#include "game/battle/flight/fly_controller_param.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/camera/plane_camera_pos_mgr.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/core/data/data_util.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/data/tables/cfg_data_collection.h"

#include <array>

namespace Zarn {

namespace {

// A number, or a text that reads as one; nothing otherwise.
std::optional<float> ReadFloat(const engine::Value& value) {
    try {
        if (value.IsNumber())
            return value.ToSingle();
        if (value.Is<std::string>())
            return engine::Value(value.Get<std::string>()).ToSingle();
    } catch (const engine::Error&) {
    }
    // Reached for other value types and for conversions that failed, so the caller decides whether
    // a bad number is an error or is skipped.
    return std::nullopt;
}

} // namespace

void FlyControllerParam::Load(const std::optional<std::string>& text) {
    // Cleared before parsing, so absent text, empty text or a failed parse leaves an empty table
    // rather than the previous one, and UpdateParams then finds no keys to apply.
    dict = {};
    if (!text || text->empty())
        return;
    const std::shared_ptr<engine::ValueDict> parsed = engine::Json::Parse(*text).AsDict();
    if (!parsed)
        throw engine::FormatError("flycontrolparam is not a JSON object");
    dict = *parsed;
}

void FlyControllerParam::UpdateFloatFromDic(const engine::ValueDict& dict, std::string_view key, float& target) {
    const engine::Value* value = dict.Find(std::string(key));
    if (value == nullptr)
        return;
    const std::optional<float> number = ReadFloat(*value);
    if (!number)
        throw engine::FormatError("flycontrolparam: " + std::string(key) + " is not a number");
    // Written after the check, so a bad value throws with the target still holding its old number.
    target = *number;
}

void FlyControllerParam::UpdateIntFromDic(const engine::ValueDict& dict, std::string_view key, int& target) {
    // This form throws nothing itself for a malformed value; the result is whatever TryGetInt
    // returns when given the current value as its last argument. The vector form works the same
    // way.
    if (dict.Contains(std::string(key)))
        target = DataUtil::TryGetInt(dict, key, target);
}

void FlyControllerParam::UpdateVector3FromDic(const engine::ValueDict& dict, std::string_view key,
                                              engine::Vector3& target) {
    if (dict.Contains(std::string(key)))
        target = DataUtil::TryGetVector3(dict, key, target);
}

void FlyControllerParam::UpdateEaseTypeFromDic(const engine::ValueDict& dict, std::string_view key, EaseType& target) {
    const engine::Value* value = dict.Find(std::string(key));
    if (value == nullptr)
        return;
    const engine::Value converted = Extensions::ConvertToBaseType(*value, typeid(EaseType));
    if (!converted.Is<EaseType>())
        throw engine::FormatError("flycontrolparam: " + std::string(key) + " is not an ease type");
    target = converted.Get<EaseType>();
}

void FlyControllerParam::UpdateCurveFromDic(const engine::ValueDict& dict, std::string_view key,
                                            engine::AnimationCurve& target) {
    // A value that is not a list keeps the present curve. A list always replaces it, even when
    // none of its entries is usable, and the curve is then empty.
    if (const engine::Value* value = dict.Find(std::string(key)); value != nullptr && value->AsList())
        target = CreateAnimationCure(*value);
}

engine::AnimationCurve FlyControllerParam::CreateAnimationCure(const engine::Value& value) {
    engine::AnimationCurve curve;
    const std::shared_ptr<engine::ValueList> keys = value.AsList();
    if (!keys)
        return curve;
    for (std::size_t i = 0; i < keys->Count(); ++i) {
        const std::shared_ptr<engine::ValueDict> key = (*keys)[i].AsDict();
        if (!key)
            continue;
        std::array<std::optional<float>, 4> parts;
        const std::array<const char*, 4> names{"time", "value", "inTangent", "outTangent"};
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (const engine::Value* part = key->Find(names[n]))
                parts[n] = ReadFloat(*part);
        }
        // A key needs its four numbers, given as numbers or as numeric text. An entry with time,
        // value and inTangent but no outTangent is dropped without an error, and the remaining
        // keys still form the curve.
        if (parts[0] && parts[1] && parts[2] && parts[3])
            curve.AddKey(engine::Keyframe{*parts[0], *parts[1], *parts[2], *parts[3]});
    }
    return curve;
}

void FlyControllerParam::ResetPlayerControlCurveArgs(FlyCtlParams& params) const {
    // Despite the method's name nothing returns to a default here: without these keys the curve
    // and the ease type stay as they are.
    UpdateCurveFromDic(dict, "SX", params.SX);
    UpdateEaseTypeFromDic(dict, "modelRotateValueZEaseType", params.modelRotateValueZEaseType);
}

void FlyControllerParam::UpdateParams(PlayerControl5& playcontrol, float) const {
    FlyControl& fly = *playcontrol.GetFlyControl();
    FlyCtlParams& p = fly.flyControlParams;
    ResetPlayerControlCurveArgs(p);

    // The tilt range is shared by the whole process, so the current one is read, overlaid and
    // written back. Without the key, a range set by an earlier call stays in force. The range also
    // scales the stick progress in FlyControl, so changing it alters how far the stick must move
    // for a full turn.
    engine::Vector3 radiusGap = FlightAcceleration::maxAcceleration();
    UpdateVector3FromDic(dict, "_maxRadiusGap", radiusGap);
    FlightAcceleration::SetMaxRadiusGap(radiusGap);

    UpdateFloatFromDic(dict, "maxAngleX", p.maxAngleX);
    // The roll limit belongs to the player control, unlike the pitch limit above, which sits in
    // the flight parameters.
    UpdateFloatFromDic(dict, "maxAngleZ", playcontrol.maxFighterAngle);
    // This writes a static of the camera manager, so the value outlasts this plane.
    UpdateFloatFromDic(dict, "fieldOfView", CameraManager::NormalFieldView);
    // Despite its name this factor reaches beyond the camera: FlyControl's smoothing uses it to
    // decide whether a target is still on one continuous run, so it affects turn rates and model
    // lean too.
    UpdateFloatFromDic(dict, "zoomCamereXContinusAccPro", p.zoomCamereXContinusAccPro);
    // The camera's rest position comes from a separate configuration, looked up by plane code, and
    // not from this table. It is skipped when the camera or the plane action is not there yet.
    if (ExecuteOrder* order = playcontrol.GetComponent<ExecuteOrder>();
        order != nullptr && order->zoomCameraCombine && order->playerPlaneAction)
        order->zoomCameraCombine->DefaultLocalPosition =
            CfgDataCollection::GetScriptableCfg<PlaneCameraPosMgr>()->GetPlaneCameraPos(
                order->playerPlaneAction->PlaneCode);

    if (ExecuteOrder* order = playcontrol.GetComponent<ExecuteOrder>(); order != nullptr && order->ModelMaster()) {
        engine::Vector3 modelRotation;
        UpdateVector3FromDic(dict, "modelRotation", modelRotation);
        // Assigned even when the table has no modelRotation key; the default-constructed vector
        // then replaces whatever local rotation the model master had.
        order->ModelMaster()->SetLocalEulerAngles(modelRotation);
    }

    // These two times drive the model's pitch as well as its yaw, and are passed to the camera for
    // its sideways offset.
    UpdateFloatFromDic(dict, "modelRotYTimeMin", p.modelRotYTimeMin);
    UpdateFloatFromDic(dict, "modelRotYTimeMax", p.modelRotYTimeMax);
    // The weight between distance and run time is shared by each value FlyControl smooths, so
    // tuning it for yaw also changes turn rates and roll.
    UpdateFloatFromDic(dict, "modelRotYTimeMainPro", p.modelRotYTimeMainPro);
    UpdateEaseTypeFromDic(dict, "modelRotYTimeEaseType", p.modelRotYTimeEaseType);
    // Larger values widen the range in which the quick final approach takes over from the eased
    // smoothing, and make that approach close a larger share of the gap per frame.
    UpdateFloatFromDic(dict, "gravityMoveVProS", p.gravityMoveVProS);
    UpdateFloatFromDic(dict, "gravityMoveAccTimeMin", p.gravityMoveAccTimeMin);
    UpdateFloatFromDic(dict, "gravityMoveAccTimeMax", p.gravityMoveAccTimeMax);
    UpdateEaseTypeFromDic(dict, "gravityMoveAccTimeEaseType", p.gravityMoveAccTimeEaseType);
    UpdateFloatFromDic(dict, "modelRotZMul", p.modelRotZMul);
    UpdateFloatFromDic(dict, "modelRotZAccTimeMin", p.modelRotZAccTimeMin);
    UpdateFloatFromDic(dict, "modelRotZAccTimeMax", p.modelRotZAccTimeMax);
    UpdateEaseTypeFromDic(dict, "modelRotZAccTimeEaseType", p.modelRotZAccTimeEaseType);
    UpdateEaseTypeFromDic(dict, "speedControlUpEaseType", p.speedControlUpEaseType);
    UpdateEaseTypeFromDic(dict, "speedControlUpRetEaseType", p.speedControlUpRetEaseType);
    UpdateEaseTypeFromDic(dict, "speedControlDownEaseType", p.speedControlDownEaseType);
    UpdateFloatFromDic(dict, "speedControlExceedTimePro", p.speedControlExceedTimePro);
}

} // namespace Zarn
