/*
 * Declares the model that keeps a package's texts and diamond count as bindable properties, and
 * the page that has it filled on bring-in.
 */
#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What one team gift package gives the squadron: the diamonds it holds and how they are shared.
class PopPage_TeamGiftInfoModel : public AbstractModel {
public:
    using AbstractModel::AbstractModel;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t Diamond() const { return _privateDiamondProperty.Value; }
    std::string GiftInfo() const { return _privateGiftInfoProperty.Value; }

    // Takes a place counted from 0 among the team gift packages; one out of range changes nothing.
    void Fill(std::int32_t index);

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateDiamondProperty;
    Zarn::Property<std::string> _privateGiftIconProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateGiftInfoProperty;
};

class PopPage_TeamGiftInfo : public AbstractPageOf<PopPage_TeamGiftInfoModel> {
protected:
    // Left empty, so a base class's creation step does not run for this page; the content is set
    // in OnBringIn.
    void OnCreate() override {}
    void OnBringIn() override;
};

} // namespace ZarnGUI
