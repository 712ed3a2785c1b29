#pragma once

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"

namespace Zarn {

/// Sizes its element to its content, as a content size fitter does, and then its parent
/// around it: the element's size plus the padding, within optional bounds. A bubble's frame
/// grows with its text this way.
class ParentSizeFitter : public engine::ContentSizeFitter {
public:
    /// A bound of 0.1 or less counts as none.
    static constexpr float kBoundEpsilon = 0.1f;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    bool m_FitParentHorizontal = false;
    bool m_FitParentVertical = false;
    float m_MaxSizeX = 0.0f;
    float m_MaxSizeY = 0.0f;
    float m_MinSizeX = 0.0f;
    float m_MinSizeY = 0.0f;
    engine::RectOffset m_PaddingToParent;

private:
    void FitParent(Axis axis);
};

} // namespace Zarn
