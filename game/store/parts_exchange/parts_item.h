#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"
#include "game/ui/pages/general_bubble.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One raw material with the amount held; a tap opens its bubble, which offers the parts exchange
/// for a first-grade part held at least ten times.
class PartsItem : public Zarn::ItemContext {
public:
    void SetUp(const std::string& resId, std::int32_t amount);
    void OnTapOwnPart();

    std::int32_t CostValue() const { return _privateCostValueProperty.Value; }
    void SetCostValue(std::int32_t value) { _privateCostValueProperty.SetValue(value); }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    void SetCostIcon(const std::string& value) { _privateCostIconProperty.SetValue(value); }
    bool Active() const { return _privateActiveProperty.Value; }
    bool ColorVisible() const { return _privateColorVisibleProperty.Value; }
    void SetColorVisible(bool value) { _privateColorVisibleProperty.SetValue(value); }

    std::string PartType;

private:
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::BoolProperty _privateColorVisibleProperty;
};

/// A part's name and description, and the way to its exchange when it can be exchanged.
class PartsBubble : public GeneralBubble {
public:
    void OnTapExchange();
    bool ButtonActive() const { return _privateButtonActiveProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }

protected:
    void OnBringIn() override;

private:
    Zarn::BoolProperty _privateButtonActiveProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    std::string partType;
};

/// The exchange of a first-grade part for the next grade at ten to one: what is given, what comes.
class PopPage_ExchangePartsModel : public AbstractModel {
public:
    explicit PopPage_ExchangePartsModel(AbstractPage* page);
    void Fill(const std::string& fromId);
    void OnTapExchange();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Tips() const { return _privateTipsProperty.Value; }
    std::string OriginIcon() const { return _privateOriginIconProperty.Value; }
    std::int32_t OriginValue() const { return _privateOriginValueProperty.Value; }
    std::string ConvertIcon() const { return _privateConvertIconProperty.Value; }
    std::int32_t ConvertValue() const { return _privateConvertValueProperty.Value; }

    std::string PartType;
    std::string toPartType;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::Property<std::string> _privateOriginIconProperty;
    Zarn::IntProperty _privateOriginValueProperty;
    Zarn::Property<std::string> _privateConvertIconProperty;
    Zarn::IntProperty _privateConvertValueProperty;
};

class PopPage_ExchangeParts : public AbstractPageOf<PopPage_ExchangePartsModel> {
protected:
    void OnCreate() override;
    void OnBringIn() override;
};

} // namespace ZarnGUI
