#pragma once

#include "engine/base/log.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <type_traits>

namespace ZarnGUI {

/// A page whose bindable state lives in a model of type `T`, made with the page when the page
/// object comes to life and bound as the page's context. A model that fails to construct is
/// logged, and the page goes on without one.
template <typename T>
class AbstractPageOf : public AbstractPage {
    static_assert(std::is_base_of_v<AbstractModel, T>, "a page model derives from AbstractModel");

public:
    std::shared_ptr<T> StandardModel;

protected:
    void OnObjectCreated() override {
        Zarn::RootModelView* view = GetComponent<Zarn::RootModelView>();
        if (view == nullptr)
            return;
        if (!StandardModel) {
            try {
                StandardModel = std::make_shared<T>(this);
            } catch (const std::exception& error) {
                engine::Log::Exception(error, GetName());
                return;
            }
        }
        view->SetContext(StandardModel.get(), false);
    }
};

} // namespace ZarnGUI
