#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/abstract_page_of.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What equipment is, in two tabs: the four kinds, and how rarity and nature work. It always
/// opens on the first.
class PopPage_EquipmentHelpPage : public AbstractPage {
public:
    static constexpr std::array<const char*, 2> subPages{"PopPage_EquipmentIntroPage", "PopPage_EquipmentIntroSort"};

    void OnTapTopBtn(engine::ValueList args);
    void OnTapKinds() { OnTapTopBtn(engine::ValueList{engine::Value(0)}); }
    void OnTapSort() { OnTapTopBtn(engine::ValueList{engine::Value(1)}); }

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t BtnIndex() const { return _privateBtnIndexProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override { OnTapTopBtn(engine::ValueList{engine::Value(0)}); }

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateBtnIndexProperty;
};

/// The introduction's texts.
class PopPage_EquipmentIntroPageModel : public AbstractModel {
public:
    explicit PopPage_EquipmentIntroPageModel(AbstractPage* page) : AbstractModel(page) {}
    void Fill();
    /// Closes the help page, when it is up.
    void OnTapOK();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }
    std::string Hint_Engine() const { return _privateHint_EngineProperty.Value; }
    std::string Hint_Armor() const { return _privateHint_ArmorProperty.Value; }
    std::string Hint_Radar() const { return _privateHint_RadarProperty.Value; }
    std::string Hint_Crane() const { return _privateHint_CraneProperty.Value; }

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateHint_EngineProperty;
    Zarn::Property<std::string> _privateHint_ArmorProperty;
    Zarn::Property<std::string> _privateHint_RadarProperty;
    Zarn::Property<std::string> _privateHint_CraneProperty;
};

/// The help page's first tab: the four kinds of equipment.
class PopPage_EquipmentIntroPage : public AbstractPageOf<PopPage_EquipmentIntroPageModel> {
protected:
    void OnCreate() override {
        if (StandardModel)
            StandardModel->Fill();
    }
    void OnBringIn() override {}
};

/// The help page's second tab, all of it in its template: how rarity and nature sort pieces.
class PopPage_EquipmentIntroSort : public AbstractPage {
protected:
    void OnCreate() override {}
    void OnBringIn() override {}
};

} // namespace ZarnGUI
