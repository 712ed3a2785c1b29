/*
 * Strips blanks around the path first, so the base edit step works on the trimmed text.
 */
#include "game/ui/widgets/layout/item_collection_extend_binding.h"

#include "engine/base/number_parse.h"

namespace Zarn {

void ItemCollectionExtendBinding::OnEdited() {
    Path = std::string(engine::NumberParse::Trim(Path));
    ItemCollectionBinding::OnEdited();
}

} // namespace Zarn
