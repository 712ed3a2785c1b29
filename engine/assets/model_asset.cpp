/*
 * Reads a glTF model, as text or binary, into a tree of nodes with poses, meshes and component
 * lists, and builds game objects from that tree. Parse runs the loader and then ReadNode, which
 * recurses through the children and calls ReadMesh and ReadComponents; a fault found on the way is
 * thrown, and Parse turns it into a log line and a null result. Instantiate copies the tree into
 * an ObjectSpec for TemplateInstantiator, after which Dress walks nodes and objects side by side
 * to set what the spec leaves out. Materials are made on the first call and kept in the asset for
 * later ones.
 */
#include "engine/assets/model_asset.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

#include <tiny_gltf.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kModeTriangles = 4;
// The root has depth 0, so 65 levels pass. The limit is also what ends the recursion when a node
// is its own descendant.
constexpr int kMaxDepth = 64;

// A fault in the file; caught at the top of Parse and logged with the model's label.
struct ModelFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only the buffers inside the file are read: a model never names a file on the disk.
bool RefuseFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error != nullptr)
        *error = "the model names an outside file (" + path + "), which is not read";
    return false;
}

bool NoFileExists(const std::string&, void*) {
    return false;
}

std::string SamePath(const std::string& path, void*) {
    return path;
}

bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

bool RefuseImage(tinygltf::Image*, const int, std::string* error, std::string*, int, int, const unsigned char*, int,
                 void*) {
    if (error != nullptr)
        *error = "models carry no images";
    return false;
}

// Turns accessors into plain arrays. It keeps only a reference, so the model must outlive it.
class Reader {
public:
    explicit Reader(const tinygltf::Model& model) : _model(model) {}

    // The elements of an accessor as floats, `width` per element, checked against its buffer.
    std::vector<float> Floats(int index, int width) const {
        const tinygltf::Accessor& accessor = At(_model.accessors, index, "accessor");
        if (tinygltf::GetNumComponentsInType(accessor.type) != width)
            throw ModelFault("accessor " + std::to_string(index) + " has the wrong element type");
        std::vector<float> values;
        values.reserve(accessor.count * width);
        ForEach(accessor, [&](const unsigned char* element) {
            for (int c = 0; c < width; ++c)
                values.push_back(Component(accessor, element, c));
        });
        return values;
    }

    // Widens indices of 8, 16 or 32 bits to 32 and checks each against the vertices of the same
    // primitive: with vertexCount 4, only 0 to 3 pass. The caller adds the primitive's offset
    // afterwards.
    std::vector<std::uint32_t> Indices(int index, std::size_t vertexCount) const {
        const tinygltf::Accessor& accessor = At(_model.accessors, index, "accessor");
        if (accessor.type != TINYGLTF_TYPE_SCALAR)
            throw ModelFault("index accessor " + std::to_string(index) + " is not scalar");
        std::vector<std::uint32_t> indices;
        indices.reserve(accessor.count);
        ForEach(accessor, [&](const unsigned char* element) {
            std::uint32_t value = 0;
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                value = *element;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, element, sizeof v);
                value = v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                std::memcpy(&value, element, sizeof value);
                break;
            default:
                throw ModelFault("index accessor " + std::to_string(index) + " has no integer type");
            }
            if (value >= vertexCount)
                throw ModelFault("an index points past the vertices");
            indices.push_back(value);
        });
        return indices;
    }

    // Looks up an index taken from the file. The loader uses -1 for a reference that was not
    // given, and that ends here as a fault too.
    template <typename T>
    static const T& At(const std::vector<T>& list, int index, const char* what) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw ModelFault(std::string("there is no ") + what + " " + std::to_string(index));
        return list[static_cast<std::size_t>(index)];
    }

private:
    void ForEach(const tinygltf::Accessor& accessor, const std::function<void(const unsigned char*)>& visit) const {
        // A sparse accessor replaces some of its elements from a second list; reading the base
        // alone would give wrong values without a sign.
        if (accessor.sparse.isSparse)
            throw ModelFault("sparse accessors are not read");
        const tinygltf::BufferView& view = At(_model.bufferViews, accessor.bufferView, "buffer view");
        const tinygltf::Buffer& buffer = At(_model.buffers, view.buffer, "buffer");
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const int count = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        if (size <= 0 || count <= 0)
            throw ModelFault("an accessor has an unknown type");
        const std::size_t element = static_cast<std::size_t>(size) * static_cast<std::size_t>(count);
        // A stride of 0 means the elements are packed. Three floats make an element of 12 bytes,
        // so they start at 0, 12, 24; interleaved with a stride of 32 they start at 0, 32, 64.
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : element;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (view.byteOffset + view.byteLength > buffer.data.size() || accessor.byteOffset > view.byteLength)
            throw ModelFault("a buffer view reaches past its buffer");
        if (accessor.count > 0 && accessor.byteOffset + stride * (accessor.count - 1) + element > view.byteLength)
            throw ModelFault("an accessor reaches past its buffer view");
        for (std::size_t i = 0; i < accessor.count; ++i)
            visit(buffer.data.data() + start + i * stride);
    }

    // Reads component c of one element. Unsigned bytes and shorts count as fractions of their
    // largest value, so a byte of 51 gives 0.2 and 255 gives 1.
    static float Component(const tinygltf::Accessor& accessor, const unsigned char* element, int c) {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float v;
            std::memcpy(&v, element + c * 4, 4);
            return v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return element[c] / 255.0f;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t v;
            std::memcpy(&v, element + c * 2, 2);
            return v / 65535.0f;
        }
        default:
            throw ModelFault("a vertex attribute has a type that is not read");
        }
    }

    const tinygltf::Model& _model;
};

// glTF's x points left; the game's points right.
Vector3 Mirror(float x, float y, float z) {
    // Negating one axis also turns the winding of triangles round; ReadMesh leaves the index order
    // as it is, and ReadNode mirrors rotations to match.
    return {-x, y, z};
}

// Joins all primitives of a glTF mesh into one Mesh. The vertex lists grow side by side, so entry
// i of each list in use must belong to vertex i. material and triangles are results; with no
// primitives, material is left as it was.
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& source, int& material,
                               int& triangles) {
    const Reader reader(model);
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colours;
    std::vector<std::uint32_t> indices;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // -1 is the loader's value for a mode not given, which in glTF means triangles.
        if (primitive.mode != kModeTriangles && primitive.mode != -1)
            throw ModelFault("mesh " + source.name + " has a primitive that is not triangles");
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end())
            throw ModelFault("mesh " + source.name + " has a primitive without positions");
        const std::vector<float> p = reader.Floats(position->second, 3);
        const std::size_t count = p.size() / 3, first = positions.size();
        for (std::size_t i = 0; i < count; ++i)
            positions.push_back(Mirror(p[3 * i], p[3 * i + 1], p[3 * i + 2]));
        if (const auto normal = primitive.attributes.find("NORMAL"); normal != primitive.attributes.end()) {
            const std::vector<float> n = reader.Floats(normal->second, 3);
            if (n.size() != p.size())
                throw ModelFault("mesh " + source.name + " has fewer normals than positions");
            for (std::size_t i = 0; i < count; ++i)
                normals.push_back(Mirror(n[3 * i], n[3 * i + 1], n[3 * i + 2]));
        }
        // Earlier primitives may have had no texture coordinates, so the list is first padded to
        // this primitive's own start: with 4 vertices before it and none filled, 4 default entries
        // go in ahead.
        if (const auto uv = primitive.attributes.find("TEXCOORD_0"); uv != primitive.attributes.end()) {
            const std::vector<float> t = reader.Floats(uv->second, 2);
            if (t.size() / 2 != count)
                throw ModelFault("mesh " + source.name + " has fewer texture coordinates than positions");
            // glTF counts v from the picture's top; textures here count it from the bottom.
            uvs.resize(first);
            for (std::size_t i = 0; i < count; ++i)
                uvs.push_back({t[2 * i], 1.0f - t[2 * i + 1]});
        }
        // Colours differ from normals: each primitive adds count entries, white where the file has
        // none, so the list stays in step without later padding.
        if (const auto colour = primitive.attributes.find("COLOR_0"); colour != primitive.attributes.end()) {
            const tinygltf::Accessor& accessor = Reader::At(model.accessors, colour->second, "accessor");
            const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
            if (width != 3 && width != 4)
                throw ModelFault("mesh " + source.name + " has colours that are neither RGB nor RGBA");
            const std::vector<float> c = reader.Floats(colour->second, width);
            if (c.size() / width != count)
                throw ModelFault("mesh " + source.name + " has fewer colours than positions");
            for (std::size_t i = 0; i < count; ++i)
                colours.push_back(
                    {c[width * i], c[width * i + 1], c[width * i + 2], width == 4 ? c[width * i + 3] : 1.0f});
        } else {
            colours.insert(colours.end(), count, Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
        if (primitive.indices >= 0) {
            // Indices in the file count from their own primitive: after one of 4 vertices, index 2
            // becomes 6.
            for (std::uint32_t index : reader.Indices(primitive.indices, count))
                indices.push_back(static_cast<std::uint32_t>(first) + index);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                indices.push_back(static_cast<std::uint32_t>(first + i));
        }
        if (indices.size() % 3 != 0)
            throw ModelFault("mesh " + source.name + " has an index count that is not a multiple of 3");
        // The joined mesh has one material, so the last primitive's choice stands for all; -1
        // means it named none.
        material = primitive.material;
    }
    triangles = static_cast<int>(indices.size() / 3);
    auto mesh = std::make_shared<Mesh>();
    // A primitive adds either all its normals or none, so equal sizes mean that none was left out;
    // otherwise all normals are recalculated. Compared here because positions is moved away below.
    const bool hasNormals = normals.size() == positions.size();
    // A primitive without texture coordinates beside one with them reads the picture's corner.
    if (!uvs.empty())
        uvs.resize(positions.size());
    mesh->SetVertices(std::move(positions));
    if (!uvs.empty())
        mesh->SetUvs(std::move(uvs));
    mesh->SetColors(std::move(colours));
    mesh->SetIndices(std::move(indices));
    if (hasNormals)
        mesh->SetNormals(std::move(normals));
    else
        mesh->RecalculateNormals();
    return mesh;
}

// Takes the list under components in the node's extras. Each entry needs a type and may have
// fields, an object of texts; numbers must be quoted too, so 2 is refused where "2" passes. The
// texts are not interpreted here.
std::vector<ComponentSpec> ReadComponents(const tinygltf::Value& extras, const std::string& node) {
    std::vector<ComponentSpec> components;
    if (!extras.IsObject() || !extras.Has("components"))
        return components;
    const tinygltf::Value& list = extras.Get("components");
    if (!list.IsArray())
        throw ModelFault("node " + node + " has components that are not a list");
    for (std::size_t i = 0; i < list.ArrayLen(); ++i) {
        const tinygltf::Value& entry = list.Get(static_cast<int>(i));
        // Get on a missing key gives a null value, which is not a string, so an absent type fails
        // here too. Absent fields are likewise no object, and the component then has none.
        if (!entry.IsObject() || !entry.Get("type").IsString())
            throw ModelFault("node " + node + " has a component without a type");
        ComponentSpec spec{.type = entry.Get("type").Get<std::string>(), .fields = {}, .line = 0};
        const tinygltf::Value& fields = entry.Get("fields");
        if (fields.IsObject()) {
            for (const std::string& key : fields.Keys()) {
                if (!fields.Get(key).IsString())
                    throw ModelFault("node " + node + ": the field " + key + " of " + spec.type + " is not text");
                spec.fields.push_back({key, fields.Get(key).Get<std::string>(), 0});
            }
        }
        components.push_back(std::move(spec));
    }
    return components;
}

// Copies a node and everything under it into the asset's own form, so the loader's model can go
// once Parse returns. A mesh named by two nodes is read twice, once for each.
ModelAsset::Node ReadNode(const tinygltf::Model& model, int index, int depth) {
    if (depth > kMaxDepth)
        throw ModelFault("the nodes nest deeper than " + std::to_string(kMaxDepth) + " (or in a circle)");
    const tinygltf::Node& source = Reader::At(model.nodes, index, "node");
    ModelAsset::Node node;
    node.name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
    if (source.matrix.size() == 16)
        throw ModelFault("node " + node.name + " is posed by a matrix, which is not read");
    // The loader leaves these lists empty when the file has none, so a missing value keeps the
    // default of Node.
    if (source.translation.size() == 3)
        node.position = Mirror(static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                               static_cast<float>(source.translation[2]));
    // Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about y,
    // 0,0.707,0,0.707 as x,y,z,w, becomes 0,-0.707,0,0.707.
    if (source.rotation.size() == 4)
        node.rotation = {static_cast<float>(source.rotation[0]), -static_cast<float>(source.rotation[1]),
                         -static_cast<float>(source.rotation[2]), static_cast<float>(source.rotation[3])};
    if (source.scale.size() == 3)
        node.scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                      static_cast<float>(source.scale[2])};
    if (source.mesh >= 0)
        node.mesh = ReadMesh(model, Reader::At(model.meshes, source.mesh, "mesh"), node.material, node.triangles);
    node.components = ReadComponents(source.extras, node.name);
    for (int child : source.children)
        node.children.push_back(ReadNode(model, child, depth + 1));
    return node;
}

// Carries names, components and children only; pose and mesh are left to Dress. The order of
// children is kept, as Dress pairs them by position.
ObjectSpec Spec(const ModelAsset::Node& node) {
    ObjectSpec spec;
    spec.name = node.name;
    spec.components = node.components;
    for (const ModelAsset::Node& child : node.children)
        spec.children.push_back(Spec(child));
    return spec;
}

// Sets pose and mesh on an object made from node, then goes on to the children. They are paired by
// index and not by name, so equal names do no harm; the loop stops at the shorter list.
void Dress(const ModelAsset::Node& node, GameObject& object, const std::vector<std::shared_ptr<Material>>& materials) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    if (node.mesh) {
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = node.mesh;
        // Parse appends a white colour after the file's own, so the last material is the fallback:
        // with 2 materials in the file, -1 picks slot 2.
        const std::size_t slot = node.material >= 0 && static_cast<std::size_t>(node.material) < materials.size()
                                     ? static_cast<std::size_t>(node.material)
                                     : materials.size() - 1;
        renderer.SetSharedMaterial(materials[slot]);
    }
    for (std::size_t i = 0; i < node.children.size() && i < transform.ChildCount(); ++i)
        Dress(node.children[i], transform.GetChild(i).GetGameObject(), materials);
}

int CountTriangles(const ModelAsset::Node& node) {
    int count = node.triangles;
    for (const ModelAsset::Node& child : node.children)
        count += CountTriangles(child);
    return count;
}

// Depth first, a node before its children, so among equal names the first one met wins.
const ModelAsset::Node* Find(const ModelAsset::Node& node, const std::string& name) {
    if (node.name == name)
        return &node;
    for (const ModelAsset::Node& child : node.children) {
        if (const ModelAsset::Node* found = Find(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ModelAsset> ModelAsset::Parse(std::span<const std::uint8_t> bytes, const std::string& label) {
    try {
        tinygltf::TinyGLTF loader;
        loader.SetFsCallbacks({&NoFileExists, &SamePath, &RefuseFile, &RefuseWrite, nullptr});
        loader.SetImageLoader(&RefuseImage, nullptr);
        tinygltf::Model model;
        std::string error, warning;
        // A binary glTF file begins with these four letters; anything else is tried as JSON text.
        // The size is tested first so that memcmp does not read past a short input.
        const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
        const bool read =
            binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                                 static_cast<unsigned int>(bytes.size()))
                   : loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<unsigned int>(bytes.size()), "");
        if (!read)
            throw ModelFault(error.empty() ? "it is not a glTF model" : error);
        if (model.scenes.empty() && model.nodes.empty())
            throw ModelFault("it has no nodes");
        // -1 means the file names no default scene, and the first is taken; with no scenes at all,
        // node 0 is the root.
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        const std::vector<int> roots =
            model.scenes.empty() ? std::vector<int>{0} : Reader::At(model.scenes, scene, "scene").nodes;
        if (roots.size() != 1)
            throw ModelFault("its scene has " + std::to_string(roots.size()) + " root nodes; a model has one");
        auto asset = std::make_shared<ModelAsset>();
        asset->_label = label;
        asset->_root = ReadNode(model, roots.front(), 0);
        // One colour for each material in file order, so a node's material index fits this list as
        // it stands.
        for (const tinygltf::Material& source : model.materials) {
            const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
            asset->_colours.push_back(base.size() == 4 ? Color{static_cast<float>(base[0]), static_cast<float>(base[1]),
                                                               static_cast<float>(base[2]), static_cast<float>(base[3])}
                                                       : Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
        // A mesh without a material of its own takes a plain white one.
        asset->_colours.push_back({1.0f, 1.0f, 1.0f, 1.0f});
        return asset;
    } catch (const std::exception& fault) {
        // Faults of the standard library end here as well as ModelFault, so callers test for null
        // instead of catching.
        Log::Error("model " + label + " cannot be read: " + fault.what());
        return nullptr;
    }
}

std::shared_ptr<ModelAsset> ModelAsset::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("model " + path + " cannot be read: there is no such file");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(bytes, path);
}

// The bundle is held only for this call. Null means that it did not open or gave no such model;
// the second case is logged here.
std::shared_ptr<ModelAsset> ModelAsset::FromBundle(const std::string& bundlePath, const std::string& asset) {
    const std::unique_ptr<Bundle> bundle = Bundle::Open(bundlePath);
    if (!bundle)
        return nullptr;
    std::shared_ptr<ModelAsset> model = AssetReader::LoadModel(*bundle, asset);
    if (!model)
        Log::Error("there is no model " + asset + " in " + bundlePath);
    return model;
}

int ModelAsset::TriangleCount() const {
    return CountTriangles(_root);
}

// The pointer refers into this asset's tree and is valid only as long as the asset is; null means
// no node has the name.
const ModelAsset::Node* ModelAsset::FindNode(const std::string& name) const {
    return Find(_root, name);
}

GameObject& ModelAsset::Instantiate(Transform* parent) const {
    SceneTemplate source;
    source.name = _root.name;
    source.file = _label;
    source.root = Spec(_root);
    // Built under a switched-off holder, so that no component wakes before its pose and mesh are set.
    GameObject& holder = GameObject::Create("ModelHolder");
    holder.SetActive(false);
    GameObject& root = TemplateInstantiator::Instantiate(source, &holder.GetTransform());
    // Materials are made when the model is first placed, since they need the graphics device.
    if (_materials.empty()) {
        // Materials follow the order of _colours, which Dress relies on. They stay in the asset,
        // so each placed copy shares them and a change to one shows on all.
        for (const Color& colour : _colours) {
            auto material = std::make_shared<Material>(Shader::Find("Lit"));
            material->SetMainColor(colour);
            _materials.push_back(std::move(material));
        }
    }
    // Runs while the root is still under the switched-off holder. Only then does the root move to
    // parent, and it must do so before the holder is destroyed.
    Dress(_root, root, _materials);
    root.GetTransform().SetParent(parent, false);
    Object::DestroyImmediate(&holder);
    return root;
}

} // namespace engine
