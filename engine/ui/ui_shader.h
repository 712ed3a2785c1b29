#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Shader;

/// The shader canvases draw with: vertex colour times `_Color` times `_MainTex`, discarding
/// what lies outside `_ClipRect` (canvas units, x min, y min, x max, y max) while `_UseClip`
/// is 1. Positions arrive in the canvas root's space; `_ObjectToWorld` places that root.
class UIShader {
public:
    static constexpr std::string_view kGrayName = "UI/CustomGray";

    static std::shared_ptr<Shader> Default();
    /// The same shader, drawing grey in proportion to the float `_GrayEnable` (0 to 1).
    static std::shared_ptr<Shader> Gray();
};

} // namespace engine
