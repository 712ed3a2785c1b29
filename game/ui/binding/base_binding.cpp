/*
 * Connects a binding to a property of a model view and moves values between the two as text or
 * numbers. A bind resolves the path by climbing to the right model view, asks it for the property
 * and checks the property's kind; listeners are then added and removed through the subscribe
 * helpers. Binding anew starts with an unbind, so old subscriptions go before new ones are made.
 * The conversions share one list of numeric kinds, so a kind missing from it counts as neither
 * numeric nor text-like, strings aside.
 */
#include "game/ui/binding/base_binding.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/main_thread_dispatcher.h"
#include "game/ui/binding/model_view.h"

#include <cmath>
#include <cstdint>

namespace Zarn {
namespace {

// Calls `visit` with the property seen as its generic form, for the kinds that show as text.
template <typename Visit>
bool VisitNumeric(const PropertyBase* property, Visit&& visit) {
    // Casting a null pointer gives null, so a null property matches nothing and ends in false, as
    // does a kind not tried here. Whatever the visitor returns is dropped.
    if (auto* p = dynamic_cast<const Property<std::int32_t>*>(property))
        return visit(*p), true;
    if (auto* p = dynamic_cast<const Property<float>*>(property))
        return visit(*p), true;
    if (auto* p = dynamic_cast<const Property<double>*>(property))
        return visit(*p), true;
    if (auto* p = dynamic_cast<const Property<std::int64_t>*>(property))
        return visit(*p), true;
    if (auto* p = dynamic_cast<const Property<std::int16_t>*>(property))
        return visit(*p), true;
    if (auto* p = dynamic_cast<const Property<std::uint8_t>*>(property))
        return visit(*p), true;
    return false;
}

template <typename Visit>
bool VisitNumeric(PropertyBase* property, Visit&& visit) {
    // Reuses the list of kinds above. Casting the const away is allowed because the caller handed
    // in a non-const property.
    return VisitNumeric(static_cast<const PropertyBase*>(property), [&](const auto& p) {
        using P = std::remove_cvref_t<decltype(p)>;
        visit(const_cast<P&>(p));
    });
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return engine::NumberParse::TryParseInt32(text);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return engine::NumberParse::TryParseInt64(text);
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return engine::NumberParse::TryParseInt16(text);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return engine::NumberParse::TryParseUInt8(text);
    else if constexpr (std::is_same_v<T, float>)
        return engine::NumberParse::TryParseSingle(text);
    else
        return engine::NumberParse::TryParseDouble(text);
}

// Truncation toward zero into 32 bits, then the low bits, as the narrow integer kinds take it.
std::int32_t Truncate32(double value) {
    // NaN, infinities and values outside 32 bits become 0, since converting them directly to an
    // integer is undefined in C++. The range is tested after truncation, so 2147483647.9 still
    // fits and gives 2147483647.
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= 2147483648.0 || truncated < -2147483648.0)
        return 0;
    return static_cast<std::int32_t>(truncated);
}

template <typename T>
T FromDouble(double value) {
    if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(value);
    else if constexpr (std::is_same_v<T, double>)
        return value;
    else if constexpr (std::is_same_v<T, std::int64_t>) {
        const double truncated = std::isfinite(value) ? std::trunc(value) : 0.0;
        // The upper bound is 2^63 itself, excluded by `>=`, because the largest 64-bit integer has
        // no exact double.
        return truncated >= 9223372036854775808.0 || truncated < -9223372036854775808.0
                   ? 0
                   : static_cast<std::int64_t>(truncated);
    } else
        return static_cast<T>(static_cast<std::uint32_t>(Truncate32(value)));
}

} // namespace

IBinding::~IBinding() = default;

void BaseBinding::OnContextChange() {
    Rebind();
}

void BaseBinding::Rebind() {
    // Comes first so that the listener isn't left on a property of the former context. `Binded` is
    // set last, after the first refresh.
    Unbind();
    Bind();
    OnChange(false);
    Binded = true;
}

void BaseBinding::OnChange(bool) {}

void BaseBinding::OnFirstFrame() {
    // A context change may have bound already; then a refresh is enough and the lookup isn't
    // repeated.
    if (Binded)
        OnChange(false);
    else
        Rebind();
}

void BaseBinding::OnObjectDestroyed() {
    Unbind();
}

Zarn::ModelView* BaseBinding::GetModelView(std::string& path) {
    // An empty path means no lookup at all, and `IsModeViewFound` keeps its former value.
    if (path.empty())
        return nullptr;
    // `ModelView` is where the climb starts, whoever set it, so a marked path means the same
    // on every bind and inside an item view as well.
    Zarn::ModelView* found = ModelView.Get();
    if (found == nullptr) {
        found = GetGameObject().GetComponentInParent<Zarn::ModelView>();
        ModelView = found;
    }
    // Each leading slash climbs one model view and is cut from the path: "/Gold" asks the next one
    // up for "Gold", "//Gold" the one above that. If the views run out, the result is null. The
    // climb moves only `found`, not the stored starting point.
    while (found != nullptr && path.starts_with('/')) {
        found = Utils::GetParentComponent<Zarn::ModelView>(found->GetTransform());
        path.erase(0, 1);
    }
    IsModeViewFound = found != nullptr;
    return found;
}

PropertyBase* BaseBinding::FindPropertyFor(const std::string& path, const std::string& processedPath) {
    // `GetModelView` cuts the slashes from the string it is given, so it gets a copy and the
    // caller's path can be resolved again later.
    std::string shortened = path;
    Zarn::ModelView* modelView = GetModelView(shortened);
    return modelView == nullptr ? nullptr : modelView->FindProperty(shortened, processedPath);
}

void BaseBinding::ReportWrongClass(const std::string& message) {
    engine::Log::Error(message + "\n" + Utils::GetDisplayHierarchy(&GetTransform()));
}

void BaseBinding::Subscribe(PropertyBase* property) {
    // A failed lookup can be passed straight in, as null is ignored.
    if (property != nullptr)
        property->OnChange.Add(ChangeListener());
}

void BaseBinding::Unsubscribe(BoundMember<PropertyBase>& property) {
    // The property may be gone already, leaving no listener to remove. Clearing the member
    // afterwards makes a second call harmless.
    if (PropertyBase* held = property.Get())
        held->OnChange.Remove(ChangeListener());
    property = {};
}

void BaseBinding::ApplyOnMainThread(std::function<void()> apply) {
    if (!NeedDispatchToMainThread) {
        apply();
        return;
    }
    // A dispatched call can run after the binding is destroyed, so it goes through a reference
    // that is checked first.
    const engine::Ref<BaseBinding> self(this);
    MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegate([self, apply = std::move(apply)] {
                                                   if (self)
                                                       apply();
                                               }),
                                               true);
}

bool BaseBinding::IsTextLike(const PropertyBase* property) {
    return dynamic_cast<const Property<std::string>*>(property) != nullptr || IsNumeric(property);
}

bool BaseBinding::IsNumeric(const PropertyBase* property) {
    return VisitNumeric(property, [](const auto&) {});
}

PropertyBase* BaseBinding::FillTextProperties(const std::string& path, const std::string& processedPath) {
    PropertyBase* found = FindPropertyFor(path, processedPath);
    // Null passes through without a report, since a missing property is not a wrong kind. Only a
    // property of another kind is logged, and the caller gets null for it too.
    if (found == nullptr || IsTextLike(found))
        return found;
    ReportWrongClass("path: " + path + ", processedPath : " + processedPath +
                     " Property Found But Not UIBinding Property " + found->ClassName());
    return nullptr;
}

PropertyBase* BaseBinding::FillNumericProperties(const std::string& path, const std::string& processedPath) {
    PropertyBase* found = FindPropertyFor(path, processedPath);
    if (found == nullptr || IsNumeric(found))
        return found;
    ReportWrongClass("path : " + path + " , processedPath : " + processedPath +
                     " Property Found But Not UIBinding Property " + found->ClassName());
    return nullptr;
}

engine::Value BaseBinding::GetTextValue(const PropertyBase* property) {
    // A null string gives an empty value, not an empty text, and so does a property that is
    // neither text nor number.
    if (auto* text = dynamic_cast<const Property<std::string>*>(property))
        return text->IsNull() ? engine::Value() : engine::Value(text->Value);
    engine::Value number;
    VisitNumeric(property, [&](const auto& p) { number = engine::Value(p.Value); });
    return number;
}

void BaseBinding::SetTextValue(PropertyBase* property, const std::string& val) {
    if (auto* text = dynamic_cast<Property<std::string>*>(property)) {
        text->SetValue(val, false);
        return;
    }
    VisitNumeric(property, [&](auto& p) {
        using T = std::remove_cvref_t<decltype(p.Value)>;
        // Text that doesn't parse as the property's own type leaves the number as it was.
        if (std::optional<T> parsed = ParseNumber<T>(val))
            p.SetValue(*parsed, false);
    });
}

double BaseBinding::GetNumericValue(const PropertyBase* property) {
    double value = 0.0;
    // Stays 0 for null or a non-numeric property. A 64-bit integer beyond 2^53 may be rounded on
    // its way into a double.
    VisitNumeric(property, [&](const auto& p) { value = static_cast<double>(p.Value); });
    return value;
}

void BaseBinding::SetNumericValue(PropertyBase* property, double val) {
    VisitNumeric(property, [&](auto& p) {
        using T = std::remove_cvref_t<decltype(p.Value)>;
        // Fractions are cut for integer kinds, and narrow ones keep the low bits: 7.9 becomes 7,
        // while 300 written to an 8-bit property becomes 44.
        p.SetValue(FromDouble<T>(val), false);
    });
}

} // namespace Zarn
