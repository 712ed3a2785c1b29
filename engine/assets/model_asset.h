#pragma once

#include "engine/assets/scene_template.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Material;
class Mesh;

/// A model read from a glTF 2.0 file (text with its buffers embedded, or binary): a tree of named
/// nodes with their local poses, meshes and materials. Components that a node's `extras` name
/// ({"components": [{"type": "RotateWing", "fields": {"isLeft": "true"}}]}) are added by class
/// name when the model is placed, with their fields set as a template's are.
///
/// glTF's space is right-handed with x to the left; the game's has x to the right, so x is
/// mirrored on the way in (which also turns glTF's counter-clockwise faces into the game's
/// front faces).
///
/// A file that is truncated, malformed or points outside itself (external buffers are not read)
/// is a logged error and gives no model; it never brings the program down.
class ModelAsset {
public:
    struct Node {
        std::string name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1.0f, 1.0f, 1.0f};
        std::shared_ptr<Mesh> mesh;
        int material = -1;
        int triangles = 0;
        std::vector<ComponentSpec> components;
        std::vector<Node> children;
    };

    /// The model in `bytes`, or null after logging what is wrong with it; `label` names the
    /// model in the log.
    static std::shared_ptr<ModelAsset> Parse(std::span<const std::uint8_t> bytes, const std::string& label);
    /// The same, reading the file at `path`.
    static std::shared_ptr<ModelAsset> Load(const std::string& path);
    /// The model `asset` ("F_C01") of the bundle file at `bundlePath`, or null (logged).
    static std::shared_ptr<ModelAsset> FromBundle(const std::string& bundlePath, const std::string& asset);

    const Node& Root() const { return _root; }
    const std::string& Label() const { return _label; }
    int TriangleCount() const;
    /// The first node of that name, searching depth first; null when there is none.
    const Node* FindNode(const std::string& name) const;

    /// A new scene object tree for the model under `parent`: every node an object, each mesh
    /// drawn by a mesh renderer with the model's shared materials (made on the first call, which
    /// needs the graphics device).
    GameObject& Instantiate(Transform* parent) const;
    /// The same at the top of the scene.
    GameObject& Instantiate() const { return Instantiate(nullptr); }

private:
    std::string _label;
    Node _root;
    std::vector<Color> _colours;
    mutable std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace engine
