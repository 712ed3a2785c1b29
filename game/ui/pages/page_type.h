#pragma once

#include <cstdint>

namespace ZarnGUI {

/// The kind of a page: which root it lives under, how it is stacked and whether back navigation
/// remembers it. Pop and Tip pages together are the "pop pages" of the cache's queries.
enum class PageType : std::int32_t {
    BasePage = 0,
    PopPage = 1,
    TabPage = 2,
    TipPage = 3,
    BubblePage = 4,
    SurfacePage = 5,
    BlockPage = 6
};

} // namespace ZarnGUI
