#pragma once

#include "game/activities/activity_type.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// A button of the activity centre's list: an activity (or, with `End`, a bulletin), its title
/// and theme, whether it is the one shown, and its red dot ("", "1" to "9", "9+").
class ActivityBtnModel : public Zarn::ItemContext {
public:
    Zarn::ActivityType actType = Zarn::ActivityType::End;
    /// The return-player page's own tab type.
    std::int32_t rtType = 0;
    /// The activity's period id, or the bulletin's id.
    std::int32_t actId = 0;

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Theme() const { return _privateThemeProperty.Value; }
    bool Selected() const { return _privateSelectedProperty.Value; }
    const std::string& MarkCnt() const { return _privateMarkCntProperty.Value; }
    void SetTitle(std::string value) { _privateTitleProperty.SetValue(std::move(value)); }
    void SetTheme(std::string value) { _privateThemeProperty.SetValue(std::move(value)); }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    void SetMarkCnt(std::string value) { _privateMarkCntProperty.SetValue(std::move(value)); }

    /// The dot's text of a count: empty for none, the number up to 9, then "9+".
    static std::string MarkText(std::int32_t count);

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateThemeProperty;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::Property<std::string> _privateMarkCntProperty;
};

} // namespace ZarnGUI
