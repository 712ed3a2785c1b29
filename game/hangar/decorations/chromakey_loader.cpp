/*
 * Creates one model from a template on the first frame, or earlier if the load method is called
 * directly, and places it relative to its parent. The reference in chromakeyTrans decides whether
 * a call creates or only moves.
 */
#include "game/hangar/decorations/chromakey_loader.h"

#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void ChromakeyLoader::OnFirstFrame() {
    LoadChromakeySceneObject(templatePath, pos, euler, scale);
}

void ChromakeyLoader::LoadChromakeySceneObject(const std::string& templateName, engine::Vector3 position,
                                               engine::Vector3 eulerAngles, engine::Vector3 localScale) {
    // An empty name stops the call here, so it does not even move a model that already exists.
    if (templateName.empty())
        return;
    // The name matters only while there is no model; a later call with another name moves the
    // existing one. After a failed load the reference stays null, so the next call tries again.
    if (chromakeyTrans.Get() == nullptr) {
        if (rootTrans.Get() == nullptr)
            rootTrans = engine::Ref<engine::Transform>(&GetTransform());
        // The loader logs a template missing from the bundle; nothing is placed then.
        auto source = Loader::GameEctTemplateLoader(templateName);
        if (!source)
            return;
        engine::GameObject& made = engine::TemplateInstantiator::Instantiate(*source, rootTrans.Get());
        chromakeyTrans = engine::Ref<engine::Transform>(&made.GetTransform());
    }
    engine::Transform& model = *chromakeyTrans.Get();
    model.SetLocalPosition(position);
    model.SetLocalEulerAngles(eulerAngles);
    model.SetLocalScale(localScale);
}

} // namespace Zarn
