#pragma once

#include "engine/math/vector.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/single_binding.h"

#include <vector>

namespace Zarn {

/// Shows an int property as an index, negative values raised to 0. Members that pick from an
/// array take the last element for an index past the end, and nothing from an empty array.
class IndexActiveBinding : public SingleBinding {
public:
    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;

    /// -1 while unbound.
    int GetValue() const;

protected:
    virtual void ApplyNewValue(int index) = 0;
    /// The int property the path names, silently none otherwise.
    Property<int>* FillIntProperty(const std::string& path, const std::string& processedPath);

    /// The element an index picks, or null for an empty array.
    template <typename T>
    static const T* Pick(const std::vector<T>& items, int index) {
        if (items.empty())
            return nullptr;
        return &items[std::min<std::size_t>(static_cast<std::size_t>(index), items.size() - 1)];
    }

private:
    BoundMember<Property<int>> _property;
};

/// Moves its own object to the position at the index.
class IndexActivePositionBinding : public IndexActiveBinding {
public:
    std::vector<engine::Vector3> Positions;
    engine::Space Space = engine::Space::Self;

protected:
    void ApplyNewValue(int index) override;
};

} // namespace Zarn
