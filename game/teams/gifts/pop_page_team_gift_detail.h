#pragma once

#include "game/teams/gifts/gift_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Every open gift of the squadron, newest first, each with its buyer, shares and time left and
/// the share to take. The list follows the team record while the pop-up is up, and the rows'
/// times run on once a second.
class PopPage_TeamGiftDetail : public AbstractPage {
public:
    Zarn::Collection<GiftModel>& GiftList() { return _privateGiftList; }
    std::string Title() const { return _privateTitleProperty.Value; }

    void Rebuild();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<GiftModel> _privateGiftList;
    double _lastUpdateTime = 0.0;
};

} // namespace ZarnGUI
