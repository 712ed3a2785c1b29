#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;
class VertexHelper;

/// Something that rewrites a graphic's mesh each time it is rebuilt (gradients, outlines,
/// shadows). Every active one on the graphic's object runs, in component order, after the
/// graphic filled the mesh.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

/// The component base of mesh effects: it finds its graphic and asks for a rebuild when it
/// is switched on or off or its rectangle changes.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    /// The graphic on the same object, or null.
    Graphic* GetGraphic() const;

protected:
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }
    void OnRectTransformDimensionsChange() override { Refresh(); }

private:
    void Refresh() const;
};

} // namespace engine
