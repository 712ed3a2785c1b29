/*
 * Loads font faces through FreeType, draws glyphs into an atlas on demand and answers questions of
 * metrics and kerning. A Font holds a chain of faces; a character comes from the first whose
 * regular face has it. GetGlyph looks in the cache and calls Render on a miss, and the count of
 * atlas clears tells it when cached glyphs have lost their pixels. The chosen collection face and
 * the list of live fonts are shared by the process, so that changing the language's face can
 * reopen the files of existing fonts.
 */
#include "engine/text/font.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <fmt/format.h>

namespace engine {

namespace {

// Started on first use. If that throws, the static stays uninitialised and the next call tries
// again.
FT_Library Library() {
    // One library for the process; faces are only touched from the main thread.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0)
            throw Error("the font engine could not start");
        return created;
    }();
    return library;
}

// The face `collectionFace` of a font file (its first face for a single-face file), opened by
// index through `open`, which gives null for an index it cannot read.
template <typename Open>
FT_Face OpenFace(const std::string& label, std::string_view collectionFace, Open open) {
    // Face 0 is opened first because it tells how many faces the file has, and it stays open as
    // the fallback when no name matches. The caller owns whichever face is returned.
    FT_Face face = open(0);
    if (face == nullptr)
        throw Error(fmt::format("font file {} could not be read", label));
    if (collectionFace.empty() || face->num_faces <= 1)
        return face;
    const long count = face->num_faces;
    for (long i = 0; i < count; ++i) {
        // An index that will not open is skipped. On a match the fallback is closed before
        // returning; a candidate that does not match is closed at once, so a single face remains
        // open either way.
        FT_Face candidate = open(i);
        if (candidate == nullptr)
            continue;
        if (candidate->family_name && collectionFace == candidate->family_name) {
            FT_Done_Face(face);
            return candidate;
        }
        FT_Done_Face(candidate);
    }
    Log::Warning(fmt::format("font collection {} has no face {}; its first face is used", label, collectionFace));
    return face;
}

FT_Face OpenFace(const std::string& path, std::string_view collectionFace) {
    return OpenFace(path, collectionFace, [&](long index) {
        FT_Face face = nullptr;
        return FT_New_Face(Library(), path.c_str(), index, &face) == 0 ? face : nullptr;
    });
}

// FreeType does not copy the bytes, so they must outlive the face returned.
FT_Face OpenFace(const std::string& label, const std::vector<std::uint8_t>& bytes, std::string_view collectionFace) {
    return OpenFace(label, collectionFace, [&](long index) {
        FT_Face face = nullptr;
        return FT_New_Memory_Face(Library(), bytes.data(), static_cast<FT_Long>(bytes.size()), index, &face) == 0
                   ? face
                   : nullptr;
    });
}

// FreeType gives these measures in 26.6 fixed point, 64 units to a pixel: 96 becomes 1.5.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

// Packs the three parts into separate bits: style in the lowest 4, pixel size in the next 20, the
// character from bit 24 up. 'A' (65) at size 16 gives 65 << 24 plus 256 plus the style. A style
// value of 16 or more would run into the size.
std::uint64_t GlyphKey(char32_t character, int pixelSize, FontStyle style) {
    return (static_cast<std::uint64_t>(character) << 24) | (static_cast<std::uint64_t>(pixelSize & 0xFFFFF) << 4) |
           static_cast<std::uint64_t>(style);
}

// Font tables are big-endian. A read beyond the end gives 0, so the callers below can follow
// offsets from the file without a bounds check at each one.
std::uint32_t ReadU32(const std::vector<FT_Byte>& d, std::size_t at) {
    return at + 4 <= d.size()
               ? (static_cast<std::uint32_t>(d[at]) << 24) | (static_cast<std::uint32_t>(d[at + 1]) << 16) |
                     (static_cast<std::uint32_t>(d[at + 2]) << 8) | d[at + 3]
               : 0;
}

// The bytes 0x01 0x02 give 258; past the end it gives 0, as ReadU32 does.
std::uint16_t ReadU16(const std::vector<FT_Byte>& d, std::size_t at) {
    return at + 2 <= d.size() ? static_cast<std::uint16_t>((d[at] << 8) | d[at + 1]) : 0;
}

/// A face's kerning table, in both the OpenType layout (version 0) and the older Apple one
/// (version 1) that Play ships, which the font engine's own kerning does not read. Pair lists
/// (format 0) are read into a map; class tables (format 2) are looked up where they lie.
class KerningTable {
public:
    // Leaves both kinds of table empty when the face has no kerning table or one of an unknown
    // version, and Value then gives 0 for every pair. The first load passes no buffer and asks for
    // the length alone; the second fills the buffer.
    explicit KerningTable(FT_Face face) {
        FT_ULong length = 0;
        if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, nullptr, &length) != 0 || length < 8)
            return;
        _data.resize(length);
        if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, _data.data(), &length) != 0)
            return;
        // The Apple layout opens with a 32-bit version, 1.0 in fixed point; the OpenType one has a
        // 16-bit version of 0 followed by a 16-bit count.
        const bool apple = ReadU32(_data, 0) == 0x00010000;
        if (!apple && ReadU16(_data, 0) != 0)
            return;
        // Size of a subtable's own header in each layout. The table's header before the first
        // subtable is 8 or 4 bytes.
        const std::size_t header = apple ? 8 : 6;
        const std::uint32_t count = apple ? ReadU32(_data, 4) : ReadU16(_data, 2);
        std::size_t at = apple ? 8 : 4;
        for (std::uint32_t t = 0; t < count && at + header <= _data.size(); ++t) {
            // Apple subtables begin with a 32-bit length; OpenType ones have a 16-bit version
            // first and a 16-bit length after it. The coverage field lies at offset 4 in both.
            const std::size_t size = apple ? ReadU32(_data, at) : ReadU16(_data, at + 2);
            const std::uint16_t coverage = ReadU16(_data, at + 4);
            // Horizontal, not cross-stream, no variations or minimum values.
            const bool plain = apple ? (coverage & 0xE000) == 0 : (coverage & 0x7) == 0x1;
            // The format is in the low byte for Apple and in the high byte for OpenType: an
            // OpenType coverage of 0x0201 is horizontal and format 2.
            const int format = apple ? coverage & 0xFF : coverage >> 8;
            if (plain && format == 0)
                ReadPairs(at + header, at + size);
            if (plain && format == 2)
                _classTables.push_back({at, at + header});
            // Moves on by at least a header, so a length of 0 in the file cannot keep the loop in
            // one place.
            at += std::max(size, header);
        }
    }

    /// Font units, 0 where the pair is not kerned.
    int Value(std::uint32_t left, std::uint32_t right) const {
        // Pair lists take precedence over class tables. The key holds the left glyph in its upper
        // 16 bits and the right one in the lower, as ReadPairs stores them.
        if (const auto found = _pairs.find((left << 16) | right); found != _pairs.end())
            return found->second;
        for (const auto& [start, body] : _classTables) {
            const std::size_t row = ClassOf(start, ReadU16(_data, body + 2), left);
            const std::size_t column = ClassOf(start, ReadU16(_data, body + 4), right);
            // Rows are offsets from the subtable's start, so a row inside the header means none.
            if (row >= ReadU16(_data, body + 6) && column != kNone)
                return static_cast<std::int16_t>(ReadU16(_data, start + row + column));
        }
        return 0;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // The list starts with its count and three 16-bit search fields, 8 bytes together, which are
    // skipped. Each entry then takes 6 bytes: left glyph, right glyph, signed value. Reading stops
    // at the end of the subtable or of the data, whichever comes first. When a pair occurs twice,
    // the first value stays.
    void ReadPairs(std::size_t at, std::size_t end) {
        const std::size_t count = ReadU16(_data, at);
        at += 8;
        for (std::size_t i = 0; i < count && at + 6 <= std::min(end, _data.size()); ++i, at += 6)
            _pairs.emplace((static_cast<std::uint32_t>(ReadU16(_data, at)) << 16) | ReadU16(_data, at + 2),
                           static_cast<std::int16_t>(ReadU16(_data, at + 4)));
    }

    // A class table is a first glyph, a count and one 16-bit value for each glyph: with first =
    // 36, glyph 38 is read at 4 + 2 * 2 = 8 bytes into the table. These values are byte offsets
    // already, so Value adds them without scaling.
    std::size_t ClassOf(std::size_t start, std::size_t table, std::uint32_t glyph) const {
        const std::uint32_t first = ReadU16(_data, start + table);
        const std::uint32_t count = ReadU16(_data, start + table + 2);
        if (glyph < first || glyph >= first + count)
            return kNone;
        return ReadU16(_data, start + table + 4 + 2 * (glyph - first));
    }

    // Kept after construction, because class tables are looked up in these bytes.
    std::vector<FT_Byte> _data;
    std::unordered_map<std::uint32_t, std::int16_t> _pairs;
    // Positions in _data of a subtable's start and of its body after the header. Both are needed:
    // the table's offsets count from the start, its fields from the body.
    std::vector<std::pair<std::size_t, std::size_t>> _classTables;
};

} // namespace

/// A family's regular face and, where it has one, its bold face, sized on demand.
struct Font::Face {
    // The files of a face read from memory; the font engine reads them for as long as the face lives.
    std::shared_ptr<const std::vector<std::uint8_t>> regularBytes;
    std::shared_ptr<const std::vector<std::uint8_t>> boldBytes;
    // Where the files lie on disk, for a face opened from a family (empty for one read from memory).
    std::string regularPath;
    std::string boldPath;
    std::string label;
    // The family's own choice of face within a collection; empty for a single-face file.
    std::string collectionFace;
    FT_Face regular = nullptr;
    // Null when the family has no bold file; Sized then gives the regular face and Render thickens
    // the glyph itself.
    FT_Face bold = nullptr;
    // The pixel size last set on each face, 0 for none yet, which lets Sized skip setting it
    // again.
    int regularSize = 0;
    int boldSize = 0;
    std::optional<KerningTable> regularKerning;
    std::optional<KerningTable> boldKerning;

    // Runs before the members are destroyed, so the faces are closed while the bytes they read
    // from are still held.
    ~Face() {
        if (bold)
            FT_Done_Face(bold);
        if (regular)
            FT_Done_Face(regular);
    }

    bool IsCollection() const { return regular != nullptr && regular->num_faces > 1; }

    /// Opens the files again, taking `choice` within a collection (the family's own when empty).
    void Open(std::string_view choice) {
        const std::string_view wanted = choice.empty() ? std::string_view(collectionFace) : choice;
        FT_Face newRegular = regularBytes ? OpenFace(label, *regularBytes, wanted) : OpenFace(regularPath, wanted);
        FT_Face newBold = nullptr;
        if (boldBytes)
            newBold = OpenFace(label + " (bold)", *boldBytes, wanted);
        else if (!boldPath.empty())
            newBold = OpenFace(boldPath, wanted);
        // The old faces are closed only after the new ones have opened; if opening throws, the
        // pair in use stays as it was.
        if (bold)
            FT_Done_Face(bold);
        if (regular)
            FT_Done_Face(regular);
        regular = newRegular;
        bold = newBold;
        // Newly opened faces have no size set. Without this reset Sized would take the old size
        // for theirs and skip setting it.
        regularSize = boldSize = 0;
        regularKerning.emplace(regular);
        boldKerning.reset();
        if (bold)
            boldKerning.emplace(bold);
    }

    // The size stays on the face until a call with another one, so a caller should use the face
    // before asking for a different size.
    FT_Face Sized(bool wantBold, int pixelSize) {
        FT_Face face = wantBold && bold ? bold : regular;
        int& current = face == bold ? boldSize : regularSize;
        if (current != pixelSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            current = pixelSize;
        }
        return face;
    }
};

namespace {

/// The face the game's language asks for within font collections, and the fonts alive now.
std::string& ChosenCollectionFace() {
    static std::string face;
    return face;
}

std::vector<Font*>& LiveFonts() {
    // Plain pointers that own nothing: the constructor adds each font and the destructor removes
    // it.
    static std::vector<Font*> fonts;
    return fonts;
}

} // namespace

Font::Font(std::string name, std::span<const FontFaceBytes> faces, std::span<const FontFamily> chain)
    : _name(std::move(name)) {
    // Faces from memory go ahead of the chain. The order matters, since Render takes the first
    // face that has a character, and _faceNames must keep the same order because both are indexed
    // by glyph.face.
    for (const FontFaceBytes& bytes : faces) {
        if (!bytes.regular)
            throw ArgumentError("font " + _name + ": the face " + bytes.name + " has no regular file");
        auto face = std::make_unique<Face>();
        face->regularBytes = bytes.regular;
        face->boldBytes = bytes.bold;
        face->label = bytes.name;
        face->collectionFace = bytes.collectionFace;
        face->Open(ChosenCollectionFace());
        _faces.push_back(std::move(face));
        _faceNames.push_back(bytes.name);
    }
    for (const FontFamily& family : chain) {
        auto face = std::make_unique<Face>();
        face->regularPath = FontFiles::Find(family, family.regularFile);
        if (!family.boldFile.empty())
            face->boldPath = FontFiles::Find(family, family.boldFile);
        face->label = family.name;
        face->collectionFace = family.collectionFace;
        face->Open(ChosenCollectionFace());
        _faces.push_back(std::move(face));
        _faceNames.emplace_back(family.name);
    }
    if (_faces.empty())
        throw ArgumentError("a font needs at least one face");
    _cacheVersion = _atlas.Clears();
    // Registered last: the destructor does not run for a constructor that throws, so an earlier
    // entry would be left pointing at a dead font.
    LiveFonts().push_back(this);
}

void Font::SetCollectionFace(std::string face) {
    // The same choice again would reopen files and empty atlases for nothing.
    if (face == ChosenCollectionFace())
        return;
    ChosenCollectionFace() = std::move(face);
    for (Font* font : LiveFonts()) {
        bool changed = false;
        for (auto& own : font->_faces) {
            // Files with a single face look the same whatever is chosen, so a font made up of
            // those keeps its atlas and its glyphs.
            if (own->IsCollection()) {
                own->Open(ChosenCollectionFace());
                changed = true;
            }
        }
        // Glyphs drawn from the former face go; every text lays itself out again.
        if (changed)
            font->_atlas.Clear();
    }
}

void Font::RefreshAtlasTextures() {
    for (Font* font : LiveFonts())
        font->_atlas.RefreshTexture();
}

Font::~Font() {
    // Without this, SetCollectionFace and RefreshAtlasTextures would go on to use a destroyed
    // font.
    std::erase(LiveFonts(), this);
}

std::shared_ptr<Font> Font::Create(std::string name, std::span<const FontFamily> chain) {
    return std::shared_ptr<Font>(new Font(std::move(name), {}, chain));
}

std::shared_ptr<Font> Font::Create(std::string name, std::span<const FontFaceBytes> faces,
                                   std::span<const FontFamily> behind) {
    return std::shared_ptr<Font>(new Font(std::move(name), faces, behind));
}

std::shared_ptr<Font> Font::Find(const std::string& name) {
    // Weak, so the map does not keep a font alive: callers asking for one name share it while
    // somebody holds it, and a later request loads it afresh.
    static std::unordered_map<std::string, std::weak_ptr<Font>> loaded;
    if (auto font = loaded[name].lock())
        return font;
    std::shared_ptr<Font> font;
    if (name == "Play") {
        const FontFamily chain[] = {FontFiles::kPlay, FontFiles::kNotoSansCjk};
        font = Create(name, chain);
    } else if (name == "Play Icons") {
        // Icons come last, so a character that a text face also has is drawn from the text face.
        const FontFamily chain[] = {FontFiles::kPlay, FontFiles::kNotoSansCjk, FontFiles::kMaterialIcons};
        font = Create(name, chain);
    } else if (name == "Material Icons") {
        const FontFamily chain[] = {FontFiles::kMaterialIcons};
        font = Create(name, chain);
    } else {
        throw Error(fmt::format("no font is called {}", name));
    }
    loaded[name] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Held for the whole run, so texts that ask for it share one atlas.
    static const std::shared_ptr<Font> font = Find("Play");
    return font;
}

FontMetrics Font::Metrics(int pixelSize) const {
    // The first face's regular cut sets the line for the whole font; fallback faces and bold do
    // not change it.
    FT_Face face = _faces.front()->Sized(false, pixelSize);
    const FT_Size_Metrics& m = face->size->metrics;
    const float ascent = FromFixed(m.ascender);
    // FreeType's descender is negative below the baseline, so it is turned positive. With 15 up,
    // -4 down and a height of 22, the line gap is 22 - 15 - 4 = 3; a smaller height gives 0.
    const float descent = -FromFixed(m.descender);
    return {ascent, descent, std::max(0.0f, FromFixed(m.height) - ascent - descent)};
}

// Index 0 means the face lacks the character. Regular faces alone are asked, as Render does when
// it chooses a face.
bool Font::HasCharacter(char32_t character) const {
    return std::any_of(_faces.begin(), _faces.end(),
                       [&](const auto& face) { return FT_Get_Char_Index(face->regular, character) != 0; });
}

const Glyph& Font::GetGlyph(char32_t character, int pixelSize, FontStyle style) {
    // The atlas has been cleared since the cache was filled, by SetCollectionFace for one, so the
    // cached slots point at pixels that are gone. The reference this method returns lasts only
    // until the cache is next cleared, which a later call may do.
    if (_cacheVersion != _atlas.Clears()) {
        _glyphs.clear();
        _cacheVersion = _atlas.Clears();
    }
    const std::uint64_t key = GlyphKey(character, pixelSize, style);
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;
    Glyph glyph = Render(character, pixelSize, style);
    // Added after Render has returned, because Render may itself clear the cache. Glyphs that
    // failed to draw are kept too, so their warning does not come back on each request.
    return _glyphs.emplace(key, glyph).first->second;
}

Glyph Font::Render(char32_t character, int pixelSize, FontStyle style) {
    Glyph glyph;
    FT_UInt index = 0;
    for (std::size_t i = 0; i < _faces.size() && index == 0; ++i) {
        index = FT_Get_Char_Index(_faces[i]->regular, character);
        if (index != 0)
            glyph.face = static_cast<int>(i);
    }
    // No face has the character; index 0, the face's own sign for a missing glyph, is drawn
    // instead.
    glyph.missing = index == 0;
    Face& face = *_faces[static_cast<std::size_t>(glyph.face)];
    const bool synthesiseBold = IsBold(style) && !face.bold;
    FT_Face ft = face.Sized(IsBold(style), pixelSize);
    if (ft == face.bold) {
        // Glyph indices belong to one file, so the index found in the regular face has to be
        // looked up again in the bold one. Kerning relies on this as well.
        index = FT_Get_Char_Index(ft, character);
        glyph.boldFace = true;
    }
    glyph.index = index;

    // Embedded bitmaps are refused so that an outline is loaded, which the slant below needs.
    if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
        Log::Warning(fmt::format("glyph U+{:04X} of {} could not be loaded", static_cast<std::uint32_t>(character),
                                 _faceNames[static_cast<std::size_t>(glyph.face)]));
        return glyph;
    }
    FT_GlyphSlot slot = ft->glyph;
    // Thickening and slanting change the outline, so they come before rendering, and before the
    // advance is read, since thickening widens that too.
    if (synthesiseBold)
        FT_GlyphSlot_Embolden(slot);
    if (IsItalic(style))
        FT_GlyphSlot_Oblique(slot);
    glyph.advance = std::round(FromFixed(slot->advance.x));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;

    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    glyph.minX = static_cast<float>(slot->bitmap_left);
    glyph.maxX = glyph.minX + static_cast<float>(width);
    // Measured upwards from the baseline: a top of 12 with 15 rows puts minY at -3, three pixels
    // below it.
    glyph.maxY = static_cast<float>(slot->bitmap_top);
    glyph.minY = glyph.maxY - static_cast<float>(height);
    // A space, for example, has an advance but no pixels, so it takes no room in the atlas.
    if (width == 0 || height == 0)
        return glyph;

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    // Rows in FreeType's bitmap lie pitch bytes apart, which may be more than the width; the copy
    // packs them without gaps for the atlas.
    for (int row = 0; row < height; ++row)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, width,
                    coverage.begin() + static_cast<std::ptrdiff_t>(row) * width);
    auto placed = _atlas.Add(width, height, coverage);
    if (!placed) {
        // The atlas is at its largest: start it afresh with the glyphs now in use, which the
        // texts re-render as they notice the new version.
        _atlas.Clear();
        // The cache goes with the atlas, and the new count is recorded at once. Otherwise the next
        // GetGlyph would see a difference and throw away the glyph being drawn now.
        _glyphs.clear();
        _cacheVersion = _atlas.Clears();
        placed = _atlas.Add(width, height, coverage);
    }
    // If even the emptied atlas has no room, the glyph keeps its measures and a default slot.
    if (placed)
        glyph.slot = *placed;
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right, int pixelSize) const {
    // Indices from different faces, or from regular and bold, cannot be looked up in one table, so
    // such pairs are not kerned.
    if (left.face != right.face || left.boldFace != right.boldFace || left.missing || right.missing)
        return 0.0f;
    const Face& face = *_faces[static_cast<std::size_t>(left.face)];
    const auto& table = left.boldFace ? face.boldKerning : face.regularKerning;
    const int value = table ? table->Value(left.index, right.index) : 0;
    if (value == 0)
        return 0.0f;
    // Converts font units to pixels through the face's em size: -100 units at 20 pixels with 1000
    // units to the em give -2.
    const FT_Face ft = left.boldFace ? face.bold : face.regular;
    // Whole pixels, as the hinted advances are.
    return std::round(static_cast<float>(value) * static_cast<float>(pixelSize) / static_cast<float>(ft->units_per_EM));
}

} // namespace engine
