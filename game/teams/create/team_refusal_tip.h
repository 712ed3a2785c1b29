#pragma once

namespace Zarn {
class JsonRPCResult;
}

namespace ZarnGUI {

/// Tells the player, in red, why the server refused a team request (a name that is taken, a
/// setting out of range...); a lost link is the disconnect page's, and a success says nothing.
void ShowTeamRefusal(const Zarn::JsonRPCResult& reply);
/// Ends the last refusal's tip if it still shows: once its page has gone, it answers nothing on screen.
void WithdrawTeamRefusal();

} // namespace ZarnGUI
