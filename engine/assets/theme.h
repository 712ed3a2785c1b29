#pragma once

#include "engine/assets/xml_element.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shared skin of templates: named pieces, each an XML fragment with parameters. An element
/// whose name is a piece expands into a copy of its fragment, in which "{param}" stands for the
/// value written at the use (or the piece's default); an attribute whose whole value is an empty
/// parameter is dropped. The use's `name` names the fragment's root, and the use's own children
/// go where the fragment holds `<Slot/>` (at the end of its root when it holds none). Pieces may
/// use pieces; expansion is recursive.
///
/// ```xml
/// <Theme>
///   <Piece name="Button" text="" style="normal">
///     <Object name="Button"><ButtonView style="{style}" label="{text}"/></Object>
///   </Piece>
/// </Theme>
/// ```
class Theme {
public:
    static constexpr int kMaxDepth = 32;

    struct Piece {
        std::string name;
        /// Parameter names with their defaults, in written order.
        std::vector<XmlAttribute> params;
        XmlElement fragment;
    };

    /// Adds the pieces of one theme file (root `<Theme>`); a malformed one, or a piece declared
    /// twice, throws `ContentError`.
    void Add(const XmlElement& themeFile);

    const Piece* Find(std::string_view name) const;
    bool Empty() const { return _pieces.empty(); }

    /// Expands every piece in the tree under `element`, the element itself included. An unknown
    /// parameter or pieces that expand into themselves throw `ContentError` at the use.
    void Expand(XmlElement& element) const;

private:
    void Expand(XmlElement& element, int depth) const;
    XmlElement Instantiate(const Piece& piece, const XmlElement& use) const;

    std::map<std::string, Piece, std::less<>> _pieces;
};

} // namespace engine
