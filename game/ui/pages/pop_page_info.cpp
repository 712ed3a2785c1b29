#include "game/ui/pages/pop_page_info.h"

#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ZarnGUI {

namespace {

// The least height of the box, and the room left under the last line.
constexpr float kMinPanelHeight = 400.0f;
constexpr float kBottomRoom = 40.0f;

engine::RectTransform* RectAt(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

void PopPage_Info::OnCreate() {
    if (engine::RectTransform* panel = RectAt(GetTransform(), "Frame/Panel"))
        _fullHeight = panel->GetSizeDelta().y;
}

void PopPage_Info::OnFrame() {
    FitPanel();
}

void PopPage_Info::FitPanel() {
    engine::RectTransform* panel = RectAt(GetTransform(), "Frame/Panel");
    engine::RectTransform* body = RectAt(GetTransform(), "Frame/Panel/Body");
    engine::RectTransform* lines = RectAt(GetTransform(), "Frame/Panel/Body/Lines");
    if (panel == nullptr || body == nullptr || lines == nullptr || _fullHeight <= 0.0f)
        return;
    float height = _fullHeight;
    if (!_privateShowGroupsProperty.Value) {
        // The body keeps its margins under the title bar and above the frame's edge.
        const float margins = panel->GetRect().height - body->GetRect().height;
        const float needed = margins + engine::LayoutUtility::GetPreferredHeight(*lines) + kBottomRoom;
        height = std::clamp(needed, std::min(kMinPanelHeight, _fullHeight), _fullHeight);
    }
    if (std::abs(panel->GetRect().height - height) > 0.5f)
        panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void PopPage_Info::OnBringIn() {
    _privateTitleProperty.SetValue(
        Param.TryPopGet<std::string>("title", Zarn::LanguageManager::GetValue("Explanation")));
    const std::string tipsKey = Param.TryPopGet<std::string>("tipsKey");
    // A rule text that its caller has already filled in with dates or numbers comes as the text.
    const std::string tips = Param.TryPopGet<std::string>("tips");
    const std::shared_ptr<engine::ValueList> pairs = Param.TryPopGet<std::shared_ptr<engine::ValueList>>("dataArr");
    if (!tipsKey.empty() || !tips.empty()) {
        TrimTo(_privateRuleItemList, 0);
        _privateShowGroupsProperty.SetValue(false);
        const std::vector<std::string> lines =
            RuleTipsFactory::SplitLines(tipsKey.empty() ? tips : RuleTipsFactory::LinesOf(tipsKey));
        RuleTipsFactory::FillRules(_privateRuleList, lines);
        TrimTo(_privateRuleList, static_cast<int>(lines.size()));
        return;
    }
    // Neither given: the page comes back along the navigation path, showing what it showed.
    if (!pairs)
        return;
    TrimTo(_privateRuleList, 0);
    _privateShowGroupsProperty.SetValue(true);
    FillGroups(*pairs);
}

std::vector<std::string> PopPage_Info::GroupLines(const engine::Value& lines) {
    std::vector<std::string> result;
    if (const auto list = lines.TryGet<std::shared_ptr<engine::ValueList>>()) {
        bool allStrings = true;
        for (const engine::Value& line : **list)
            allStrings = allStrings && line.Is<std::string>();
        if (allStrings) {
            for (const engine::Value& line : **list)
                result.push_back(Zarn::LanguageManager::GetValue(line.ToString()));
            return result;
        }
    }
    // A caller may hand a group's lines already in words (a season's dates filled in): a key is
    // written in letters, digits, '_', '-' and '.' alone.
    const std::string text = lines.ToString();
    const bool inWords = std::any_of(text.begin(), text.end(), [](char c) {
        return !std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.';
    });
    if (inWords)
        return RuleTipsFactory::SplitLines(text);
    return RuleTipsFactory::SplitLines(RuleTipsFactory::LinesOf(text));
}

void PopPage_Info::FillGroups(const engine::ValueList& pairs) {
    const int groups = static_cast<int>(pairs.Count() / 2);
    for (int k = 0; k < groups; ++k) {
        const std::shared_ptr<RuleItem> group = Zarn::UIBindingHelper::GetItem(k, _privateRuleItemList);
        group->SetTitle(Zarn::LanguageManager::GetValue(pairs[2 * k].ToString()));
        const std::vector<std::string> lines = GroupLines(pairs[2 * k + 1]);
        RuleTipsFactory::FillRules(group->RuleList(), lines);
        TrimTo(group->RuleList(), static_cast<int>(lines.size()));
    }
    TrimTo(_privateRuleItemList, groups);
}

} // namespace ZarnGUI
