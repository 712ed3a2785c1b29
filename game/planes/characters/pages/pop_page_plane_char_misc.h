#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class ValueList;
} // namespace engine

namespace ZarnGUI {

/// The overview of a plane's sub characters, in two tabs: what a development can draw, and how
/// developing works. It always opens on the first.
class PopPage_PlaneCharMisc : public AbstractPage {
public:
    static constexpr std::array<const char*, 2> subPages{"PopPage_PlaneCharPreview", "PopPage_PlaneCharDevSort"};

    std::string CurPlaneCode;

    /// The first argument is the tab's index.
    void OnTapTopBtn(const engine::ValueList& args);
    void OnTapPreviewTab();
    void OnTapSortTab();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t BtnIndex() const { return _privateBtnIndexProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void SelectTab(std::int32_t index);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateBtnIndexProperty;
};

/// How developing a sub character works; all of it is the page's template.
class PopPage_PlaneCharDevSort : public AbstractPage {
protected:
    void OnCreate() override;
    void OnBringIn() override;
};

} // namespace ZarnGUI
