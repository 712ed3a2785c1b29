#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>

namespace Zarn::Realtime {

/// The actor properties the local player publishes in a group, keyed by the decimal text of the
/// battle parameter keys, and small queries over the current group.
class GroupUtils {
public:
    static engine::ValueDict GetPlayerProperties(std::int32_t stage, const std::string& plane,
                                                 const std::string& cannon, const std::string& missile,
                                                 std::uint8_t actMode);
    static engine::ValueDict GetPlaneRelatedProperty(const std::string& plane);
    /// The invitation a group master posts to the lobby: the message and who posts it.
    static engine::ValueDict GetInvitationInfo(const std::string& message);
    static bool InGroup();
    static bool IsPlaneUsedInGroup(const std::string& planeCode);
};

} // namespace Zarn::Realtime
