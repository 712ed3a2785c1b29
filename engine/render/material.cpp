/*
 * Holds a material's shader, keywords and draw state; the keyword list behaves as a set, because
 * EnableKeyword adds a name only when IsKeywordEnabled does not find it.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {
    SetMainColor({1, 1, 1, 1});
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword))
        _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(_keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

// Cull mode and depth test stay as they were.
void Material::MakeTransparent(BlendMode mode) {
    blend = mode;
    renderQueue = kQueueTransparent;
    depthWrite = false;
}

} // namespace engine
