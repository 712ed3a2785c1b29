#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ModelAsset;
struct XmlElement;

/// One field of a component as written: its name and its value as text.
struct FieldSpec {
    std::string name;
    std::string text;
    int line = 0;
};

/// A component by its class name, with the fields the file sets.
struct ComponentSpec {
    std::string type;
    std::vector<FieldSpec> fields;
    int line = 0;
};

/// One scene object of a template: its name, layer, tag, whether it is active, its components and
/// children in written order. `templateName` is set for an object written as a copy of another
/// template; the packer replaces it with that template's tree. `model` names a model of the
/// template's own bundle whose nodes are placed under the object when it is built.
struct ObjectSpec {
    std::string name;
    std::string layer;
    std::string tag;
    bool active = true;
    std::string templateName;
    std::string model;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    int line = 0;
};

/// A scene or template, read from XML (after its pieces are expanded) or from its packed form.
/// The packed form is compact binary: the same tree, with file and line kept so that errors met
/// when it is instantiated still point at the source.
///
/// ```xml
/// <Object name="Hud" layer="UI">
///   <Radar range="1200" colour="#3CC8FF" target="Arrow"/>
///   <Object name="Arrow"><MeshRenderer castShadows="false"/></Object>
/// </Object>
/// ```
struct SceneTemplate {
    static constexpr std::uint32_t kFormatVersion = 2;

    std::string name;
    std::string file;
    ObjectSpec root;
    /// The models the objects name, by name, as the loader found them in the template's bundle.
    /// Not part of the packed form: a template read on its own has none.
    std::map<std::string, std::shared_ptr<const ModelAsset>> models;

    /// Every model name the tree uses, each once, in tree order.
    std::vector<std::string> ModelNames() const;

    /// The tree of an expanded document; throws `ContentError` for what is not an object, a
    /// component or a field.
    static SceneTemplate FromXml(const XmlElement& root, std::string name);

    std::vector<std::uint8_t> Encode() const;
    /// Throws `FormatError` for bytes that are truncated or not a packed template.
    static SceneTemplate Decode(std::span<const std::uint8_t> bytes);
};

} // namespace engine
