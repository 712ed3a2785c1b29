#pragma once

namespace Zarn {
class JsonRPCResult;
}

namespace ZarnGUI {

/// Tells the player, in red, why the server refused a team request (a name that is taken, a
/// setting out of range...); a lost link is the disconnect page's, and a success says nothing.
void ShowTeamRefusal(const Zarn::JsonRPCResult& reply);

} // namespace ZarnGUI
