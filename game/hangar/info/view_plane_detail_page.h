#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/hangar/info/plane_attr_model.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
}

namespace Zarn {
class PlaneAttrCalc;
class RootModelView;
} // namespace Zarn

namespace ZarnGUI {

/// A panel over the hangar that lists everything about the plane on show: its name, class, type,
/// level and research, the special attributes it is known for, and every attribute value in the
/// information page's groups. The long list fills one row a frame, so opening the panel never
/// stalls the hangar.
class ViewPlaneDetailPage : public Zarn::ComponentContext {
public:
    /// The rows of the full list; None is a hidden separator between groups.
    static const std::array<Zarn::PlaneAttrType, 30>& DetailOrder();

    engine::Ref<engine::ScrollRect> scroll;

    Zarn::RootModelView* View();
    /// Shows the plane the hangar shows now, or the basic plane without one.
    void Refresh();
    /// Shows the plane given, or the basic plane for none.
    void ShowPlane(const std::string& planeCode);
    void OnTapClose();

    const std::string& PlaneCode() const { return _planeCode; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string Class() const { return _privateClassProperty.Value; }
    std::string Type() const { return _privateTypeProperty.Value; }
    std::string TypeIcon() const { return _privateTypeIconProperty.Value; }
    std::string Level() const { return _privateLevelProperty.Value; }
    std::string TechProgress() const { return _privateTechProgressProperty.Value; }
    Zarn::Collection<PlaneAttrModel>& MainAttr() { return _privateMainAttr; }
    Zarn::Collection<PlaneAttrModel>& DetailAttr() { return _privateDetailAttr; }

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshMainAttr();
    engine::Routine RefreshDetailAttr();
    void ResetContentSize();
    void OnChangePlane(std::string planeCode);

    std::string _planeCode;
    std::shared_ptr<Zarn::PlaneAttrCalc> _calc;
    engine::Ref<Zarn::RootModelView> _view;
    engine::RoutineHandle _detailRoutine;

    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateClassProperty;
    Zarn::Property<std::string> _privateTypeProperty;
    Zarn::Property<std::string> _privateTypeIconProperty;
    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::Property<std::string> _privateTechProgressProperty;
    Zarn::Collection<PlaneAttrModel> _privateMainAttr;
    Zarn::Collection<PlaneAttrModel> _privateDetailAttr;
};

} // namespace ZarnGUI
