#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/ui/pages/marks/const_mark.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
struct SceneTemplate;
} // namespace engine

namespace Zarn {

class IMark;
class MarkMgr;

/// A handler of one mark id: it shows or hides the mark (visible), or notes that the player
/// looked at what the mark points to (record).
using MarkHandler = std::function<void(IMark&)>;

/// The tag ("MarkTag") of a handler method: the id it serves and whether it records.
struct MarkTagAttribute {
    ConstMark MarkId = ConstMark::None;
    bool Record = false;
    const char* Method = "";
    void (MarkMgr::*Handler)(IMark&) = nullptr;
};

/// Decides, for every mark id, whether its dot shows and with what count, and notes the looks
/// behind the marks. It keeps no mark state between evaluations: each one recomputes the mark
/// from the profiles, the tables and the mark storage and pushes the result into the widget.
/// Parents add up their children's counters themselves; the links table only says which marks
/// re-evaluate after a child records. It lives on the hangar scene's object "MarkMgr" together
/// with the mark storage, and is set up again at each hangar start.
class MarkMgr : public ComponentSingletonAC<MarkMgr> {
public:
    static constexpr std::string_view kObjectName = "MarkMgr";
    /// The dot's pictures: red, then green. Every dot is drawn with the red one.
    static constexpr std::array<std::string_view, 2> MarkSprite{"Icon_Remind_Red", "Icon_Remind_Green"};
    /// The dot templates: plain, numbered small (the `Tiny` status), numbered bold.
    static constexpr std::array<std::string_view, 3> MarkTemplate{"Prompt", "PromptNum", "PromptNum_Bold"};

    /// Registers the handlers and creates the manager and its storage, unless a manager exists.
    static void Init();
    /// Builds the handler tables from the tags; a second handler of one kind for one id logs an
    /// error and throws, which stops `Init`.
    static void InitTagMethod();
    static void InitObject();
    /// The tags registered by `InitTagMethod`.
    static std::vector<MarkTagAttribute> Tags();

    /// Handlers leave a mark as it is while this answers true.
    static bool MarkSkipFlag(const IMark& mark);

    /// Evaluates the mark; one whose id has no visible handler stays as it is.
    void MarkVisible(IMark& mark);
    /// Runs the record handler of the mark's id; false when it has none.
    bool RecordMark(IMark& mark);

    static bool HasVisibleHandler(ConstMark id);
    static bool HasRecordHandler(ConstMark id);

    /// The dot templates of `MarkTemplate` and the pictures of `MarkSprite`, loaded on first need.
    std::array<std::shared_ptr<engine::SceneTemplate>, 3> defaultMark;
    std::array<std::shared_ptr<engine::Sprite>, 2> defaultSprite;
    std::shared_ptr<engine::SceneTemplate> DotTemplate(std::size_t index);
    std::shared_ptr<engine::Sprite> DotSprite(std::size_t index);

    /// The territory period code the last evaluation of the world-map mark found.
    std::int32_t territoryPeriodStatus = 0;

    /// With `active`, whether a gift offer of the store is still unseen; without, marks the
    /// current offers seen and answers whether the new-player or daily part is still unseen.
    static bool StoreGiftMark(bool active);

    /// Whether the plane is owned and has a technology it can upgrade now.
    static bool CurPlaneTechCanUpdate(const std::string& planeName);
    /// Whether some equipment can be created now.
    static bool LabCreateHint();
    /// How many kinds the plane lacks for which the storage holds a fitting piece.
    static std::int32_t LabInstallHint(const std::string& planeCode);
    /// Whether the laboratory has something to do for the plane.
    static bool LabHint(const std::string& planeCode);
    /// The campaign map's battle activities with something to receive, or of the last battle.
    static std::int32_t MapCanReceiveCnt();

    // Handlers. Each feature defines its own beside its pages.
    void RedPoint_MainAlter(IMark& mark);
    void RedPoint_MainMap(IMark& mark);
    void RedPoint_BattleChest(IMark& mark);
    /// The pilot academy's entry: goals and boxes to claim (game/missions/academy/).
    void RedPoint_Pilot(IMark& mark);
    void RedPoint_SignIn(IMark& mark);
    void RedPoint_ReturnTask(IMark& mark);
    void RedPoint_GameRecommend_HavWV6Reward(IMark& mark);
    void RedPoint_GameRecommend_HavKQ3Reward(IMark& mark);
    void RedPoint_OA(IMark& mark);
    void RedPoint_DailyOA(IMark& mark);
    void RedPoint_Notice(IMark& mark);
    void RedPoint_Blueprint(IMark& mark);
    void RedPoint_Tech(IMark& mark);
    void RedPoint_BpPropPageBtn(IMark& mark);
    void RedPoint_Equip(IMark& mark);
    void RedPoint_CreateEquip(IMark& mark);
    void RedPoint_InstallEquip(IMark& mark);
    void RedPoint_BindAccount(IMark& mark);
    void RedPoint_Setting(IMark& mark);
    void RedPoint_Custom(IMark& mark);
    void RedPoint_CommonUserGuide(IMark& mark);
    void RedPoint_Privacy(IMark& mark);
    void RedPoint_CustomRecord(IMark& mark);
    void RedPoint_CommonUserGuideRecord(IMark& mark);
    void RedPoint_PrivacyRecord(IMark& mark);
    void RedPoint_Mail(IMark& mark);
    void RedPoint_Mail_System(IMark& mark);
    void RedPoint_Mail_Team(IMark& mark);
    void RedPoint_Mail_BattleReport(IMark& mark);
    void RedPoint_PersonProfile(IMark& mark);
    void RedPoint_EditAvatar(IMark& mark);
    void RedPoint_TaskAndAchievement(IMark& mark);
    void RedPoint_DailyTask(IMark& mark);
    void RedPoint_Achievement(IMark& mark);
    /// The daily rewards that wait: a free chest, the score chest, the versus supply chest.
    static std::int32_t GetDailyRewardCnt();

protected:
    void Construct() override;
    void Release() override;

private:
    MarkHandler* Handler(ConstMark id, bool record);

    static inline std::map<ConstMark, void (MarkMgr::*)(IMark&)> VisibleMethod;
    static inline std::map<ConstMark, void (MarkMgr::*)(IMark&)> RecordMethod;

    std::map<ConstMark, MarkHandler> _visibleDic;
    std::map<ConstMark, MarkHandler> _recordDic;
};

} // namespace Zarn
