#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// A plane of the planes tab: its picture, class and nature, and its names.
class ViewCommonPlaneModel : public Zarn::ItemContext {
public:
    const std::string& PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    const std::string& PlaneInfo() const { return _privatePlaneInfoProperty.Value; }
    void SetUp(const std::string& code);

private:
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privatePlaneInfoProperty;
    Zarn::Property<std::string> _privatePlaneShortNameProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    /// The plane's rendered picture.
    Zarn::Property<std::string> _privatePlanePictureProperty;
};

/// The planes tab of the player's own profile: the plane he flies in each class, C to S.
class Person_Plane : public AbstractPage {
public:
    Zarn::Collection<ViewCommonPlaneModel>& PlaneList() { return _privatePlaneList; }
    void Refresh();

protected:
    void OnCreate() override {}
    void OnBringIn() override { Refresh(); }

private:
    Zarn::Collection<ViewCommonPlaneModel> _privatePlaneList;
};

} // namespace ZarnGUI
