#pragma once

#include "engine/assets/xml_element.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shared skin of templates: named pieces, each an XML fragment with parameters. An element
/// whose name is a piece expands into a copy of its fragment, in which "{param}" stands for the
/// value written at the use (or the piece's default); an attribute whose whole value is an empty
/// parameter is dropped. The use's `name` names the fragment's root, and the use's own children
/// go where the fragment holds `<Slot/>` (at the end of its root when it holds none). Pieces may
/// use pieces; expansion is recursive. An element of a fragment that carries `when="{param}"` is
/// left out, with all it holds, where that value is empty or "false".
///
/// The theme also holds the palette and the text styles, so that no template writes a colour or a
/// type size of its own. A value "#name" is the palette's colour of that name, "#name/40" the same
/// at 40 % opacity; `style="name"` on a `Text` writes that style's size, weight and colour, and what
/// the `Text` writes itself wins over its style.
///
/// ```xml
/// <Theme>
///   <Colour name="amber" value="#FFB02EFF"/>
///   <TextStyle name="title" size="42" weight="Bold" colour="#text"/>
///   <Piece name="Button" text="" style="normal">
///     <Object name="Button"><ButtonView style="{style}" label="{text}" tint="#amber"/></Object>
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

    /// The fields a text style writes on a `Text`, in the order they are written.
    struct TextStyle {
        std::vector<XmlAttribute> fields;
    };

    /// Adds the pieces of one theme file (root `<Theme>`); a malformed one, or a piece declared
    /// twice, throws `ContentError`.
    void Add(const XmlElement& themeFile);

    const Piece* Find(std::string_view name) const;
    bool Empty() const { return _pieces.empty(); }

    /// The colour "#name" or "#name/percent" stands for, as "#RRGGBBAA"; null when `value` does not
    /// name a colour. A name the palette lacks throws `ContentError` at `where`.
    std::optional<std::string> Colour(std::string_view value, const XmlElement& where) const;

    /// Expands every piece in the tree under `element`, the element itself included, then its
    /// rows, columns and grids (`LayoutPieces`), colour names and text styles. An unknown
    /// parameter, colour or style, or pieces that expand into themselves, throw `ContentError` at
    /// the use.
    void Expand(XmlElement& element) const;

    /// Throws `ContentError` at the first colour written as digits ("#RRGGBB" or "#RRGGBBAA")
    /// under `element`: templates name their colours from the palette.
    static void RefuseLiteralColours(const XmlElement& element);

private:
    void Expand(XmlElement& element, int depth) const;
    XmlElement Instantiate(const Piece& piece, const XmlElement& use) const;
    void ResolveNames(XmlElement& element) const;
    void AddColour(const XmlElement& element);
    void AddTextStyle(const XmlElement& element);

    std::map<std::string, Piece, std::less<>> _pieces;
    std::map<std::string, std::string, std::less<>> _colours;
    std::map<std::string, TextStyle, std::less<>> _textStyles;
};

} // namespace engine
