/*
 * Holds the values the technology page shows, the plain ones behind a getter and a property
 * written through SetValue. Numbers, flags and texts are returned as copies, so callers change
 * them through the setters, while the two collections are handed out by reference and their rows
 * are edited in place. The progress and its label form a pair that SetProgress writes together.
 */
#pragma once

#include "game/hangar/refit/tech_item.h"
#include "game/planes/characters/pages/plane_char_sloat_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What the technology page shows of one plane: the 25 positions of its tree, how far the tree is
/// researched, the plane's score, the technology chips held, and for a season theme plane on
/// trial the time left.
class PopPage_TechPageModel : public AbstractModel {
public:
    explicit PopPage_TechPageModel(AbstractPage* page);

    // The three tap handlers change no property here; they just open bubbles.
    void OnTapProgress();
    void OnTapChip();
    // Takes the plane from the hangar carousel, not from this model's own values.
    void OnTapTheme();

    std::string TecnologyIntro() const { return _privateTecnologyIntroProperty.Value; }
    // A fraction, with 1 for complete: the label is this value times 100.
    float Progress() const { return _privateProgressProperty.Value; }
    std::string ProgressLabel() const { return _privateProgressLabelProperty.Value; }
    std::int32_t ChipAmount() const { return _privateChipAmountProperty.Value; }
    // The rows belong to this model, so the reference must not be kept longer than the model
    // lives.
    Zarn::Collection<TechItem>& TechItemList() { return _privateTechItemList; }
    /// The plane's four character slots.
    Zarn::Collection<PlaneCharSloatItem>& PlaneCharList() { return _privatePlaneCharList; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::int32_t PlaneScore() const { return _privatePlaneScoreProperty.Value; }
    std::string ThemePlaneTime() const { return _privateThemePlaneTimeProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }

    void SetTecnologyIntro(const std::string& value) { _privateTecnologyIntroProperty.SetValue(value); }
    /// Sets the progress and its whole-percent label.
    void SetProgress(float value);
    void SetChipAmount(std::int32_t value) { _privateChipAmountProperty.SetValue(value); }
    void SetIsThemePlane(bool value) { _privateIsThemePlaneProperty.SetValue(value); }
    void SetPlaneName(const std::string& value) { _privatePlaneNameProperty.SetValue(value); }
    void SetPlaneScore(std::int32_t value) { _privatePlaneScoreProperty.SetValue(value); }
    void SetThemePlaneTime(const std::string& value) { _privateThemePlaneTimeProperty.SetValue(value); }
    void SetTip(const std::string& value) { _privateTipProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateTecnologyIntroProperty;
    Zarn::FloatProperty _privateProgressProperty;
    // Derived from the progress and therefore without a setter of its own. Writing it anywhere but
    // in SetProgress could let the value and its label disagree.
    Zarn::Property<std::string> _privateProgressLabelProperty;
    Zarn::IntProperty _privateChipAmountProperty;
    Zarn::Collection<TechItem> _privateTechItemList;
    Zarn::Collection<PlaneCharSloatItem> _privatePlaneCharList;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::IntProperty _privatePlaneScoreProperty;
    Zarn::Property<std::string> _privateThemePlaneTimeProperty;
    Zarn::Property<std::string> _privateTipProperty;
};

} // namespace ZarnGUI
