#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <string>

namespace ZarnGUI {

/// The rules behind the game's many information buttons: a title over one list of rule lines
/// ("tipsKey", a text whose lines are the rules), or over titled groups ("dataArr", pairs of a
/// group title and its lines). List items are reused between showings; only the surplus goes.
class PopPage_Info : public AbstractPage {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<RuleTips>& RuleList() { return _privateRuleList; }
    Zarn::Collection<RuleItem>& RuleItemList() { return _privateRuleItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;

private:
    /// One list of lines stands in a box as high as the lines need, up to the template's height;
    /// titled groups keep the whole height and scroll.
    void FitPanel();
    void FillGroups(const engine::ValueList& pairs);
    /// A group's lines: each string of an array looked up, or one text split at its line feeds.
    static std::vector<std::string> GroupLines(const engine::Value& lines);
    template <typename T>
    static void TrimTo(Zarn::Collection<T>& collection, int count) {
        for (int i = collection.Count() - 1; i >= count; --i)
            collection.Remove(i);
    }

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<RuleTips> _privateRuleList;
    Zarn::Collection<RuleItem> _privateRuleItemList;
    /// Whether the page shows titled groups rather than one list of lines.
    Zarn::BoolProperty _privateShowGroupsProperty;
    /// The panel's height as the template gives it; 0 until the page is made.
    float _fullHeight = 0.0f;
};

} // namespace ZarnGUI
