#pragma once

#include "engine/base/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace engine {
class Graphic;
class RectTransform;
} // namespace engine

namespace ZarnGUI {

/// The page every chest work-flow shows while a chest opens: it runs the work-flow's open action
/// (which sends the opening request), drops the chest in, and waits for the reply. A tap on the
/// chest then reveals the contents one by one, the skip button shows them all at once. Without a
/// reply the page gives up on a tap after ten seconds.
///
/// The chest content of the previous opening is emptied just before the open action runs, so
/// that a reply without content never shows the earlier chest's rewards as won; and every way
/// out of the page runs the caller's "handle" exactly once when no display page takes it over.
class PopPage_ChestOpen : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    static constexpr double MaxWaitRequestSec = 10.0;

    // The chest's drop, set in the page's template: a jump from the start to the end point, a
    // turn once it lands, and a fade and growth meanwhile.
    engine::Ref<engine::RectTransform> chestImage;
    engine::Vector2 positionFrom{0.0f, 600.0f};
    engine::Vector2 positionTo{0.0f, 0.0f};
    float positionDuration = 0.45f;
    engine::Ease positionEase = engine::Ease::OutQuad;
    float jumpPower = 100.0f;
    float rotationFrom = -12.0f;
    float rotationTo = 0.0f;
    float rotationDuration = 0.25f;
    engine::Ease rotationEase = engine::Ease::OutBack;
    float alphaFrom = 0.0f;
    float alphaTo = 1.0f;
    float alphaDuration = 0.3f;
    engine::Ease alphaEase = engine::Ease::Linear;
    float scaleFrom = 0.6f;
    float scaleTo = 1.0f;
    float scaleDuration = 0.45f;
    engine::Ease scaleEase = engine::Ease::OutBack;

    std::string ChestIcon() const { return _privateChestIconProperty.Value; }
    std::string ChestName() const { return _privateChestNameProperty.Value; }
    bool GotResponse() const { return _gotResponse; }

    void OnTapChest();
    void OnTapSkip();

    /// An action as a page parameter.
    static engine::Value ActionValue(const Action& action);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnUserProfileUpdate();
    /// True when the tap may go on to the contents; false while waiting, and after a time-out,
    /// which ends the page on error.
    bool CheckReply();
    void ShowContents(const std::string& pageName);
    void ExitOnError();
    void PlayChestAnimation();
    Action TakeHandle();

    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::Property<std::string> _privateChestNameProperty;
    std::int32_t _chestId = 0;
    double _requestTime = 0.0;
    bool _gotResponse = false;
    Action _handle;
};

} // namespace ZarnGUI
