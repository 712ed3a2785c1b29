#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"

#include <string>

namespace ZarnGUI {

/// One line of a rules text.
class RuleTips : public Zarn::ItemContext {
public:
    std::string Tips() const { return _privateTipsProperty.Value; }
    void SetTips(std::string tips) { _privateTipsProperty.SetValue(std::move(tips)); }

private:
    Zarn::Property<std::string> _privateTipsProperty;
};

/// A titled group of rule lines.
class RuleItem : public Zarn::ItemContext {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    void SetTitle(std::string title) { _privateTitleProperty.SetValue(std::move(title)); }
    Zarn::Collection<RuleTips>& RuleList() { return _privateRuleList; }

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<RuleTips> _privateRuleList;
};

/// Fills rule lists from texts whose lines are the rules.
class RuleTipsFactory {
public:
    /// Line k of the key's text into item k, reusing items; items past the last line stay.
    static void InitRules(Zarn::Collection<RuleTips>& rules, const std::string& rulesKey);
    /// The same from lines already split.
    static void FillRules(Zarn::Collection<RuleTips>& rules, const std::vector<std::string>& lines);
    /// Each line feed ends a line, so a text ending in one has an empty last line.
    static std::vector<std::string> SplitLines(const std::string& text);
    /// The key's text with its line breaks.
    static std::string LinesOf(const std::string& key);
};

} // namespace ZarnGUI
