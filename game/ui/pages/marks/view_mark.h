#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/pages/marks/i_mark.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class Text;
struct SceneTemplate;
} // namespace engine

namespace Zarn {

/// The form of a mark's dot.
enum class MarkType : std::uint8_t { Auto = 0, Point = 1, PointNum = 2, Custom = 4 };

/// When a mark widget evaluates itself again. `ConvMsgUpdate` shares its bits with
/// `UserProfileUpdate` and `BattleReportUpdate`, and templates store these as numbers, so widgets
/// of those two kinds hear the conversation events as well.
enum class MarkRefreshTyp : std::int32_t {
    UpdatePerSec = 1,
    UserProfileUpdate = 2,
    GameDataUpdate = 4,
    SysMailUpdate = 8,
    TeamMailUpdate = 16,
    BattleReportUpdate = 32,
    ConvMsgUpdate = 34,
};

/// The nine points of a rectangle a dot can be anchored to.
enum class MarkAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The red badge of a mark on a button, tab or list item. The widget knows its id and when
/// to ask again; the mark manager decides and calls back with a count or a flag. The dot is made
/// from the manager's templates on first need, made again when its form or colour changes, and
/// otherwise only switched on and off. A tap on the element records the look, and the marks above
/// it in the links table evaluate again.
class ViewMark : public engine::Component {
public:
    static constexpr float ClickInterval = 0.5f;

    std::int32_t id = 0;
    std::string subKey;
    engine::Ref<engine::GameObject> entity;
    MarkType markTyp = MarkType::Auto;
    MarkType realMarkType = MarkType::Auto;
    MarkStatus markStatus = MarkStatus::Default;
    MarkStatus realMarkStatus = MarkStatus::Default;
    std::int32_t refreshType = static_cast<std::int32_t>(MarkRefreshTyp::UserProfileUpdate);
    MarkAnchor anchorType = MarkAnchor::UpperRight;
    engine::Vector2 rectSize{0.0f, 0.0f};
    engine::Vector2 anchorOffset{0.0f, 0.0f};
    engine::Ref<engine::Button> button;
    /// For `Custom` marks: the template of the element's own dot.
    std::string loadGo;

    ViewMark();
    ~ViewMark() override;

    /// What the mark manager sees of this widget. (The widget cannot be an `IMark` itself: the
    /// mark's `Id` would hide the scene object's.)
    IMark& Mark() { return *_mark; }
    std::string MainKey() const;
    std::string SubKey() const { return subKey; }
    void ActiveTip(IMark::Value value, MarkStatus status);
    void DeActiveTip();
    bool IsActive() const { return _isActive; }

    bool Active(bool flag);
    bool Create(MarkType type, MarkStatus status);
    engine::GameObject* CreatePoint(const std::shared_ptr<engine::SceneTemplate>& pointTemplate);
    /// The dot template of a form and colour; none for `Auto` and `Custom`.
    static std::shared_ptr<engine::SceneTemplate> GetMarkGo(MarkType type, MarkStatus status);
    void FillText(const std::string& text);

    virtual void AwakeMark();
    virtual void EnableMark();
    virtual void DisableMark();
    virtual void AddEventListener();
    virtual void RemoveEventListener();
    virtual void Refresh();
    virtual void Record();

    void Click();
    void DesignateRefresh(std::vector<std::int32_t> ids);
    void OnConvMsgUpdate(std::int32_t convId, bool isNew);
    void OnConvMsgRead(std::int32_t convId);
    void OnEdited();

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

    double _lastUpdateTime = 0.0;

private:
    std::unique_ptr<IMark> _mark;
    bool _isActive = false;
    engine::Ref<engine::Text> _markText;
    std::vector<engine::Ref<engine::Graphic>> _graphic;
    double _lastClickTime = -1.0;
    bool _clickSubscribed = false;

    static const std::map<MarkRefreshTyp, std::string>& eventDic();
};

/// A mark lit until its element has been tapped once; the look is kept by the mark storage, so
/// the dot stays away after a restart. The mark manager is not asked.
class ViewSingleUseMark : public ViewMark {
public:
    void Refresh() override;
    void Record() override;
};

/// Sets a mark widget's id and sub-key from a bound text "id:subKey"; an empty text hides it.
class ViewMarkBinding : public TextBinding {
public:
    engine::Ref<Zarn::ViewMark> ViewMark;

    void OnEdited() override;

protected:
    void ApplyNewValue(std::string text) override;
};

} // namespace Zarn
