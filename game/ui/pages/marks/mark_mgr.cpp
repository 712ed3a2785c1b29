/*
 * Finds the handler for a mark widget's id, runs it, and evaluates the marks of the settings
 * pages. Init fills two static tables from Tags, one for showing and one for recording, then puts
 * the manager and the mark storage on a scene object. MarkVisible and RecordMark look up the
 * widget's id there and bind the handler to this manager on first use. The visible handlers here
 * push a count into the widget, while the record handlers only write to the storage, so a dot
 * changes at its next evaluation.
 */
#include "game/ui/pages/marks/mark_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/core/utils/utils.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_storage.h"

#include <string>

namespace Zarn {

namespace {

// Gives an int32 so that IMark::Value takes its number alternative; a bare bool would select the
// flag and draw a plain dot.
std::int32_t Count(bool condition) {
    return condition ? 1 : 0;
}

// Needs a living MarkStorage, which InitObject provides along with the manager.
MarkStorage& Storage() {
    return *MarkStorage::Inst();
}

} // namespace

// An id may stand here twice, once to show and once to record, as Setting_Custom does; the same id
// twice with the same flag makes InitTagMethod throw.
std::vector<MarkTagAttribute> MarkMgr::Tags() {
    // Each feature adds the handlers of its own marks here as it comes.
    return {
        {ConstMark::Alteration, false, "RedPoint_MainAlter", &MarkMgr::RedPoint_MainAlter},
        {ConstMark::Map, false, "RedPoint_MainMap", &MarkMgr::RedPoint_MainMap},
        {ConstMark::BattleChest, false, "RedPoint_BattleChest", &MarkMgr::RedPoint_BattleChest},
        {ConstMark::Pilot, false, "RedPoint_Pilot", &MarkMgr::RedPoint_Pilot},
        {ConstMark::SignIn, false, "RedPoint_SignIn", &MarkMgr::RedPoint_SignIn},
        {ConstMark::ReturnTask, false, "RedPoint_ReturnTask", &MarkMgr::RedPoint_ReturnTask},
        {ConstMark::GameRecommend_HavWV6Reward, false, "RedPoint_GameRecommend_HavWV6Reward",
         &MarkMgr::RedPoint_GameRecommend_HavWV6Reward},
        {ConstMark::GameRecommend_HavKQ3Reward, false, "RedPoint_GameRecommend_HavKQ3Reward",
         &MarkMgr::RedPoint_GameRecommend_HavKQ3Reward},
        {ConstMark::OA, false, "RedPoint_OA", &MarkMgr::RedPoint_OA},
        {ConstMark::DailyOA, false, "RedPoint_DailyOA", &MarkMgr::RedPoint_DailyOA},
        {ConstMark::Notice, false, "RedPoint_Notice", &MarkMgr::RedPoint_Notice},
        {ConstMark::Blueprint, false, "RedPoint_Blueprint", &MarkMgr::RedPoint_Blueprint},
        {ConstMark::Tech, false, "RedPoint_Tech", &MarkMgr::RedPoint_Tech},
        {ConstMark::BpPropBtn, false, "RedPoint_BpPropPageBtn", &MarkMgr::RedPoint_BpPropPageBtn},
        {ConstMark::Equip, false, "RedPoint_Equip", &MarkMgr::RedPoint_Equip},
        {ConstMark::CreateEquip, false, "RedPoint_CreateEquip", &MarkMgr::RedPoint_CreateEquip},
        {ConstMark::InstallEquip, false, "RedPoint_InstallEquip", &MarkMgr::RedPoint_InstallEquip},
        {ConstMark::Setting_BindAccount, false, "RedPoint_BindAccount", &MarkMgr::RedPoint_BindAccount},
        {ConstMark::Setting, false, "RedPoint_Setting", &MarkMgr::RedPoint_Setting},
        {ConstMark::Setting_Custom, false, "RedPoint_Custom", &MarkMgr::RedPoint_Custom},
        {ConstMark::CommonUserGuide, false, "RedPoint_CommonUserGuide", &MarkMgr::RedPoint_CommonUserGuide},
        {ConstMark::Privacy, false, "RedPoint_Privacy", &MarkMgr::RedPoint_Privacy},
        {ConstMark::Setting_Custom, true, "RedPoint_CustomRecord", &MarkMgr::RedPoint_CustomRecord},
        {ConstMark::CommonUserGuide, true, "RedPoint_CommonUserGuideRecord", &MarkMgr::RedPoint_CommonUserGuideRecord},
        {ConstMark::Privacy, true, "RedPoint_PrivacyRecord", &MarkMgr::RedPoint_PrivacyRecord},
        {ConstMark::Mail, false, "RedPoint_Mail", &MarkMgr::RedPoint_Mail},
        {ConstMark::Mail_System, false, "RedPoint_Mail_System", &MarkMgr::RedPoint_Mail_System},
        {ConstMark::Mail_Team, false, "RedPoint_Mail_Team", &MarkMgr::RedPoint_Mail_Team},
        {ConstMark::Mail_BattleReport, false, "RedPoint_Mail_BattleReport", &MarkMgr::RedPoint_Mail_BattleReport},
        {ConstMark::PersonProfile, false, "RedPoint_PersonProfile", &MarkMgr::RedPoint_PersonProfile},
        {ConstMark::EditAvatar, false, "RedPoint_EditAvatar", &MarkMgr::RedPoint_EditAvatar},
        {ConstMark::TaskAndAchievement, false, "RedPoint_TaskAndAchievement", &MarkMgr::RedPoint_TaskAndAchievement},
        {ConstMark::DailyTask, false, "RedPoint_DailyTask", &MarkMgr::RedPoint_DailyTask},
        {ConstMark::Achievement, false, "RedPoint_Achievement", &MarkMgr::RedPoint_Achievement},
    };
}

// The tables are filled before the components are created, so a clash of tags throws before this
// call has added a manager.
void MarkMgr::Init() {
    if (Exist())
        return;
    InitTagMethod();
    InitObject();
}

void MarkMgr::InitTagMethod() {
    // The tables are static and outlive a manager, so without these clears a second setup would
    // meet its own old entries as duplicates.
    RecordMethod.clear();
    VisibleMethod.clear();
    for (const MarkTagAttribute& tag : Tags()) {
        auto& methods = tag.Record ? RecordMethod : VisibleMethod;
        // emplace keeps an existing entry and answers false in second, which is how a repeated id
        // is noticed. The log names the method of the later tag, the exception names the id.
        if (!methods.emplace(tag.MarkId, tag.Handler).second) {
            engine::Log::Error("MarkTagAttribute[ConstMark." + std::string(tag.Method) + "]：重复了,查看一下");
            throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                        MarkStorage::KeyOf(tag.MarkId));
        }
    }
}

void MarkMgr::InitObject() {
    engine::GameObject& object = engine::GameObject::Create(std::string(kObjectName));
    if (!Exist())
        object.AddComponent<MarkMgr>();
    if (!MarkStorage::Exist())
        object.AddComponent<MarkStorage>();
}

void MarkMgr::Construct() {}

// The dots are made many times a second on a busy page: each template and picture is loaded once,
// when the first dot needs it.
std::shared_ptr<engine::SceneTemplate> MarkMgr::DotTemplate(std::size_t index) {
    // at throws std::out_of_range for an index past the array, so the plain indexing after it
    // stays in range. Only a non-null pointer counts as loaded: a load that gave null is tried
    // again at the next call.
    if (!defaultMark.at(index))
        defaultMark[index] = Loader::UITemplateLoader(std::string(MarkTemplate[index]));
    return defaultMark[index];
}

std::shared_ptr<engine::Sprite> MarkMgr::DotSprite(std::size_t index) {
    if (!defaultSprite.at(index))
        defaultSprite[index] = Loader::SpriteLoader(std::string(MarkSprite[index]));
    return defaultSprite[index];
}

void MarkMgr::Release() {}

// Answers false whatever the mark, so the handlers that ask it go on to their work.
bool MarkMgr::MarkSkipFlag(const IMark& mark) {
    return false;
}

bool MarkMgr::HasVisibleHandler(ConstMark id) {
    return VisibleMethod.contains(id);
}

bool MarkMgr::HasRecordHandler(ConstMark id) {
    return RecordMethod.contains(id);
}

// Null means that no tag of this kind exists for the id. Otherwise the pointer leads into a
// std::map, whose entries do not move when others are added, so later bindings leave it valid.
MarkHandler* MarkMgr::Handler(ConstMark id, bool record) {
    auto& methods = record ? RecordMethod : VisibleMethod;
    const auto method = methods.find(id);
    if (method == methods.end())
        return nullptr;
    auto& bound = record ? _recordDic : _visibleDic;
    auto found = bound.find(id);
    if (found == bound.end()) {
        // The lambda holds this, so a bound handler belongs to one manager; that is why these maps
        // are members while the method tables are static.
        const auto handler = method->second;
        found = bound.emplace(id, [this, handler](IMark& mark) { (this->*handler)(mark); }).first;
    }
    return &found->second;
}

void MarkMgr::MarkVisible(IMark& mark) {
    if (MarkHandler* handler = Handler(mark.Id(), false))
        (*handler)(mark);
}

// True means that a record handler ran, even if the look had been noted before.
bool MarkMgr::RecordMark(IMark& mark) {
    MarkHandler* handler = Handler(mark.Id(), true);
    if (handler == nullptr)
        return false;
    (*handler)(mark);
    return true;
}

// Four conditions of 0 or 1 give a count from 0 to 4. With the account bound, the custom page seen
// and the other two unseen it is 0 + 0 + 1 + 1 = 2. The child marks below ask the same questions,
// so parent and children agree.
void MarkMgr::RedPoint_Setting(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    MarkStorage& storage = Storage();
    // The account still to be bound counts one more.
    const std::int32_t count = Count(Utils::NeedBindAccount()) + Count(storage.NeedCheckSettingCustom()) +
                               Count(storage.NeedCheckCommonUserGuide()) + Count(storage.NeedCheckPrivacy());
    mark.ActiveTip(count, MarkStatus::Default);
}

// This mark has no record tag: its count falls to 0 when NeedBindAccount turns false, not when the
// player has looked.
void MarkMgr::RedPoint_BindAccount(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(Count(Utils::NeedBindAccount()), MarkStatus::Default);
}

void MarkMgr::RedPoint_Custom(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(Count(Storage().NeedCheckSettingCustom()), MarkStatus::Default);
}

void MarkMgr::RedPoint_CommonUserGuide(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(Count(Storage().NeedCheckCommonUserGuide()), MarkStatus::Default);
}

void MarkMgr::RedPoint_Privacy(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(Count(Storage().NeedCheckPrivacy()), MarkStatus::Default);
}

// Notes the look under the key that both RedPoint_Custom and RedPoint_Setting read, so one record
// lowers both counts at their next evaluation.
void MarkMgr::RedPoint_CustomRecord(IMark& mark) {
    if (!MarkSkipFlag(mark))
        Storage().SetNeedCheckSettingCustom(false);
}

void MarkMgr::RedPoint_CommonUserGuideRecord(IMark& mark) {
    if (!MarkSkipFlag(mark))
        Storage().SetNeedCheckCommonUserGuide(false);
}

void MarkMgr::RedPoint_PrivacyRecord(IMark& mark) {
    if (!MarkSkipFlag(mark))
        Storage().SetNeedCheckPrivacy(false);
}

} // namespace Zarn
