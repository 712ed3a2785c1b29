/*
 * Keeps one table for the whole program with the layers' names and, for each layer, a 32-bit mask
 * of the layers it meets. Setters throw on a layer out of range, while LayerToName and
 * CollisionMask answer with an empty name or an empty mask. The contact step reads the masks
 * afresh each time it runs.
 */
#include "engine/physics/layers.h"

#include "engine/base/errors.h"

#include <fmt/format.h>

namespace engine {

namespace {

struct Table {
    // Layers not listed get empty names.
    std::array<std::string, Layers::kCount> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    std::array<std::uint32_t, Layers::kCount> meets;
    Table() { meets.fill(0xFFFFFFFFu); }
};

Table& TheTable() {
    static Table table;
    return table;
}

bool InRange(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

void Check(int layer) {
    if (!InRange(layer)) {
        throw ArgumentError(fmt::format("Layer {} is not between 0 and {}", layer, Layers::kCount - 1));
    }
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = TheTable().names;
    for (int i = 0; i < kCount; ++i) {
        // An empty name must match nothing, or it would find the first unnamed layer. Of two
        // layers with the same name the lower one wins.
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return InRange(layer) ? TheTable().names[static_cast<std::size_t>(layer)] : std::string();
}

void Layers::SetLayerName(int layer, std::string name) {
    Check(layer);
    TheTable().names[static_cast<std::size_t>(layer)] = std::move(name);
}

// Unknown names are left out silently. With the starting names, Default and Water give bits 0 and
// 4, so 17.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    Check(a);
    Check(b);
    // Both rows are changed, so that the answer does not depend on which layer is asked first.
    auto& meets = TheTable().meets;
    const auto set = [&](int from, int to) {
        auto& bits = meets[static_cast<std::size_t>(from)];
        bits = ignore ? bits & ~(1u << to) : bits | (1u << to);
    };
    set(a, b);
    set(b, a);
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
    Check(a);
    Check(b);
    return (TheTable().meets[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

int Layers::CollisionMask(int layer) {
    return InRange(layer) ? static_cast<int>(TheTable().meets[static_cast<std::size_t>(layer)]) : 0;
}

} // namespace engine
