#pragma once

#include "engine/scene/ref.h"
#include "game/hangar/refit/pop_page_tech_page_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {
class RectTransformListener;
} // namespace Zarn

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace ZarnGUI {

/// The technology tab of the refit page: the tree of the plane the hangar shows, its lines lit
/// as the positions they name are completed, and the way into each open position's upgrade. The
/// tree glides to the first position that is open and not yet full.
class PopPage_TechPage : public AbstractPageOf<PopPage_TechPageModel> {
public:
    std::string curPlane;
    std::string lastPlane;
    bool isFirstBring = true;
    engine::Ref<engine::GameObject> realLinesRoot;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Transform> techItemRoot;
    engine::Ref<engine::Transform> upgradeAnim;

    /// A position reached its top level: its completion plays on it.
    void OnTechUpgrade(std::int32_t techPos);
    void OnTechnologyUpdate();
    void RefreshPage();
    /// The four character slots of the plane.
    void RefershPlaneChar();
    /// Every activated slot that holds no character yet invites a development.
    void RefreshEffect();
    /// A sub slot was just activated.
    void OnActiveTechSlot(std::int32_t slot);
    /// The plane's own character was just announced: its slot lights.
    void PlayExclusiveUnlocked();
    /// Lights each tree line whose name ("3|7|12") names a completed position.
    void RefreshPathLine();
    /// Whether a line named by positions joined with '|' is lit: reading stops at the first
    /// number past the items, and a part that is no number is skipped.
    static bool IsLineLit(std::string_view lineName, const std::vector<bool>& maxLevels);
    /// The tree's size as the scroll view shows it: the content's height in tree units, the
    /// view's height and the scale the content is drawn at.
    struct TreeView {
        float contentHeight;
        float viewHeight;
        float scale;
    };
    /// The scroll position that brings a 0-based item to the top of the view, a margin below its
    /// upper edge, so that the positions it leads to show beneath it; clamped to the scroll range.
    static float FocusPosition(std::int32_t itemIndex, const TreeView& view);
    /// The scale the tree is drawn at in a view of that height: any three rows after one another
    /// fit whole, with a margin above and below, up to four fifths of the points' scale.
    static float TreeScale(float viewHeight);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void RefreshThemeTime();
    void FocusFirstOpenItem();
    TreeView ShownTree() const;
    /// Scales the tree to its view's height; runs again whenever the view changes size.
    void FitTreeToView();

    engine::Ref<Zarn::RectTransformListener> _viewSize;
};

} // namespace ZarnGUI
