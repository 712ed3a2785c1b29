// The social folder's methods: friends, chat, the profile card, support tickets and battle
// invitations. Other players are named by their player ids, which every list shows; what is done
// to them is judged by the friend graph, the team store and the caller's own records.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

// For friend applications, where naming a stranger is legitimate and no refusal is due. Answering
// an application differs: HandleFriendApply with "{member}" is an Other probe, as it needs an
// application made to the caller.
constexpr const char* kAsksAnyone = "asking another player is the method's purpose; he decides";
// RequestUpdateFriendSys uses this twice, for NoOther and for NoStale. It does take an argument,
// though, so it still has a Range probe with a string.
constexpr const char* kOwnLists = "answers the caller's own lists";
#define CW_CHAT(text) R"("{\"_c\":\")" text R"(\",\"_sn\":\"Posed\"}")"

// Batch methods separate bad entries from bad shapes: [999999] is Skipped, since an unknown id in
// a list does not refuse the whole call, while a quoted id, 1.5 or an object in place of the list
// is a plain Range. SendTeamMsg sends its Stale and Range probes as "@member:", who belongs to the
// team, so that the conversation id or the text is what fails; "@rival:" tests an outsider. In
// SendBattleInviteMsg the last argument is the recipient and the second the group, and the probes
// vary these in turn. Avatar ids are strings, so the bare number 20 is a Range probe while "20" is
// Stale.
const Rows kRows({
    {Channel::Game,
     "FriendLogic:ApplyForFriend",
     {NoOther(kAsksAnyone), NoTitle(), Stale("999999"), Range("{me}"), Range("-1"), Range(R"("{other}")")}},
    {Channel::Game,
     "FriendLogic:ApplyForFriendBatch",
     {NoOther(kAsksAnyone), NoTitle(), Skipped(Stale("[999999]")), Skipped(Range("[{me},-1]")), Range(R"("{other}")"),
      Range(R"(["{other}"])")}},
    {Channel::Game,
     "FriendLogic:HandleFriendApply",
     {Other("{member},1"), NoTitle(), Stale("999999,1"), Range("{me},1")}},
    {Channel::Game, "FriendLogic:DissolveFriend", {Other("{member}"), NoTitle(), Stale("999999"), Range("{me}")}},
    {Channel::Game,
     "FriendLogic:AddToBlackList",
     {NoOther("blocking another player is the method's purpose"), NoTitle(), Stale("999999"), Range("{me}"),
      Range("0")}},
    {Channel::Game, "FriendLogic:RemoveFromBlackList", {Other("{member}"), NoTitle(), Stale("999999"), Range("{me}")}},
    {Channel::Game,
     "FriendLogic:GetRecommendFriends",
     {NoOther(kOwnLists), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "FriendLogic:SearchFriends",
     {Answers(Other(R"("Pilot")")), NoTitle(kReadsOnly), NoStale("names no object"), Range(R"("")"), Range("7")}},
    {Channel::Game,
     "FriendLogic:GetRecentMatchList",
     {NoOther(kOwnLists), NoTitle(kReadsOnly), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "FriendLogic:RequestUpdateFriendSys",
     {NoOther(kOwnLists), NoTitle(kReadsOnly), NoStale(kOwnLists), Range(R"("x")")}},
    {Channel::Game, "FriendLogic:GiveGoldToFriend", {Other("{member}"), NoTitle(), Stale("999999"), Range("{me}")}},
    {Channel::Game,
     "FriendLogic:GiveGoldToFriendBatch",
     {Skipped(Other("[{member}]")), NoTitle(), Skipped(Stale("[999999]")), Range(R"({"a":1})")}},
    {Channel::Game, "FriendLogic:AcceptGoldFromPlayer", {Other("{member}"), NoTitle(), Stale("999999"), Range("{me}")}},
    {Channel::Game,
     "FriendLogic:AcceptGoldFromPlayerBatch",
     {Skipped(Other("[{member},{other}]")), NoTitle(), Skipped(Stale("[999999]")), Range("[1.5]")}},

    {Channel::Game,
     "ChatLogic:SendWorldMsg",
     {NoOther("posts in the caller's own name to the world room"), NoTitle(), NoStale("names no object"),
      Range(CW_CHAT("")), Range(CW_CHAT(R"(h\\u0007i)")), Range(CW_CHAT(R"(a\\nb\\nc\\nd)")),
      Range(CW_CHAT("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")),
      Range(R"("not json")"), Range(R"("{\"_c\":7}")"), Range("7")}},
    {Channel::Game,
     "ChatLogic:SendFriendMsg",
     {Other(CW_CHAT("hi") ",{friendConv}"), NoTitle(), Stale(CW_CHAT("hi") ",999999"), Range(CW_CHAT("hi") ",-1"),
      Range(CW_CHAT("hi") ",4294967296")}},
    {Channel::Game,
     "ChatLogic:SendTeamMsg",
     {Other(CW_CHAT("hi") ",{teamConv}"), Other("@rival:" CW_CHAT("hi") ",{teamConv}"),
      NoTitle("any member speaks in his team"), Stale("@member:" CW_CHAT("hi") ",999999"),
      Range("@member:" CW_CHAT("") ",{teamConv}"), Range("@member:7,{teamConv}")}},
    {Channel::Game,
     "ChatLogic:ReportUser",
     {Other("{other},{member}"), NoTitle(), Stale("999999"), Range("{me}"), Range(R"("{other}")")}},
    {Channel::Game,
     "ChatLogic:SendBattleInviteMsg",
     {Other(R"("lobby","{otherGroup}",3,2,false,1,"Somebody","A9",{member})"),
      Other(R"(@member:"lobby","{otherGroup}",3,2,false,1,"Somebody","A9",{other})"), NoTitle(),
      Stale(R"("lobby","no-such-group",3,2,false,1,"Somebody","A9",{other})"),
      Range(R"("lobby","{otherGroup}",3,2,false,1,"Somebody","A9",{me})"),
      Range(R"("lobby","{otherGroup}",3,2,false,-1,"Somebody","A9",999999)"),
      Range(R"("lobby","{otherGroup}",3,2,false,1,"Somebody","A9","{other}")")}},

    {Channel::Game,
     "GetPlayerInfo",
     {Answers(Other("{other}")), NoTitle(kReadsOnly), Stale("999999"), Range("-1"), Range(R"("{other}")")}},
    {Channel::Game,
     "ProfileLogic:PurchaseAvatar",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("9999")"), Range(R"("")"), Range("20")}},
    {Channel::Game,
     "ProfileLogic:ChangeAvatar",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(R"("20")"), Stale(R"("9999")"), Range(R"("")")}},
    {Channel::Game,
     "ProfileLogic:RefreshAvatar",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "ProfileLogic:UpdateReputation",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("names no object"), Range("1"), Range("-1"), Range(R"("0")")}},
    {Channel::Game,
     "ProfileLogic:CheckReputation",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "OALogic:SendTicket",
     {NoOther("the caller's own ticket"), NoTitle(), NoStale("names no object"),
      Range(R"("","It broke","a@example.org")"), Range(R"("Bug","","a@example.org")"),
      Range(R"("Bug","It broke","not an address")"), Range(R"("Bug",7,"a@example.org")")}},
});

#undef CW_CHAT

} // namespace
} // namespace sweep
