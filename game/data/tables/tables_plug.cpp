// The server's replacements of table files that a reply brings.
#include "game/data/tables/config_data_helper.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

// The server's replacements of configuration tables, by file name; a null entry stands for no text.
void ImportConfigData(const JsonRPCResult& reply) {
    const engine::Value* value = reply.TryGetValue("ConfigData");
    const auto files = value != nullptr ? value->AsDict() : nullptr;
    if (!files)
        return;
    for (const auto& [name, text] : *files)
        ConfigDataHelper::SetServerConfigData(name, text.IsNone() ? std::nullopt : std::optional(text.ToString()));
}

// After every loader of a feature.
const ReplyImport kConfigData(14, "server configuration files", &ImportConfigData);

} // namespace
} // namespace Zarn
