#include "game/ui/binding/context.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "game/ui/binding/context_members.h"
#include "game/ui/binding/property.h"

namespace Zarn {
namespace {

// The field `_private{Name}Property` decides when it exists; only without it is the accessor
// `{Name}Property` tried. A member holding something else is reported only when `report` is set.
PropertyBase* LookUp(IContext* context, const std::string& propertyName, const std::string& privatePropertyName,
                     bool report) {
    const engine::Value self = ContextMembers::AsValue(context);
    const engine::TypeInfo* type = ContextMembers::TypeOf(self);
    if (type == nullptr)
        return nullptr;
    const std::string fieldName =
        privatePropertyName.empty() ? "_private" + propertyName + "Property" : privatePropertyName;
    if (const engine::FieldInfo* field = ContextMembers::InstanceField(*type, fieldName)) {
        if (auto property = ContextMembers::Read(self, *type, *field).AsObject<PropertyBase>())
            return property.get();
        if (report)
            engine::Log::Error(
                engine::Format("{0}({1}) Found But is Not UIBinding Property", fieldName, field->typeName));
        return nullptr;
    }
    const engine::MethodInfo* accessor = ContextMembers::Accessor(*type, propertyName + "Property", false, false);
    if (accessor == nullptr)
        return nullptr;
    if (auto property = ContextMembers::Call(self, *type, *accessor).AsObject<PropertyBase>())
        return property.get();
    if (report)
        engine::Log::Error(
            engine::Format("{0}Property({1}) Found But is Not UIBinding Property", propertyName, accessor->returnType));
    return nullptr;
}

} // namespace

IContext::~IContext() = default;

PropertyBase* Context::FindProperty(const std::string& propertyName, const std::string& privatePropertyName) {
    return LookUp(this, propertyName, privatePropertyName, true);
}

PropertyBase* ComponentContext::FindProperty(const std::string& propertyName, const std::string& privatePropertyName) {
    return LookUp(this, propertyName, privatePropertyName, false);
}

void ItemContext::ClickItem() {
    // Only a shared item can stand in a collection, so only a shared one has anyone to tell.
    if (std::shared_ptr<ItemContext> self = weak_from_this().lock())
        OnItemClick.Invoke(self);
    Click();
}

void ItemContext::Click() {}

} // namespace Zarn
