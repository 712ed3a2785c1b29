// The team's mail: its synchronisation, and sending it, which only the commander and the deputy
// commanders may. The server takes the sender's name and title from its own records.
#include "services/core/player_text.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/server_text.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_mailbox.h"
#include "services/server_context.h"

#include "engine/base/utf16.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoMailRight = -50141;
constexpr std::int32_t kEmptyTitle = -50142;
constexpr std::int32_t kEmptyContent = -50143;
constexpr std::int32_t kFilteredTitle = -50144;
constexpr std::int32_t kFilteredContent = -50145;

// Drops the breaks without putting a space in: "A\nB" becomes "AB".
std::string WithoutLineBreaks(const std::string& text) {
    std::string flat;
    for (const char c : text)
        if (c != '\n' && c != '\r')
            flat += c;
    return flat;
}

std::string Cut(const std::string& text, std::int32_t limit, std::int32_t fallback) {
    // The limit is tested before the cast, because a negative one would turn into a huge unsigned
    // length. A limit of 0 with fallback 16 allows 16 units. Units are UTF-16 code units, so a
    // character outside the basic plane, such as most emoji, uses two.
    const std::size_t units = static_cast<std::size_t>(limit < 1 ? fallback : limit);
    return engine::Utf16::Length(text) > units ? engine::Utf16::Truncate(text, units) : text;
}

// [highest team-mail id].
void SyncTeamMail(GameCall& call) {
    TeamMailbox::AnswerSync(call, call.IntArg(0));
}

// [title, text, the sender's title as the client sees it]: the title argument is not trusted.
void SendTeamMail(GameCall& call) {
    TeamStore store = TeamCalls::Store(call);
    const MyTeam mine = TeamCalls::Mine(call, store);
    TeamCalls::RequireTitle(mine, TeamTitle::kDeputy, kNoMailRight, "only officers send team mail");
    const auto misc = CfgDataCollection::GetMiscCfgData();
    // Breaks go before the cut so that they use up none of the title's length. Text that is too
    // long is shortened, not refused.
    const std::string title = Cut(WithoutLineBreaks(call.TextArg(0)), misc->MailTitleMaxLength(), 16);
    const std::string content = Cut(call.TextArg(1), misc->MailContentMaxLength(), 300);
    // The checks look at the shortened texts, which are the ones stored; what was cut off cannot
    // cause a refusal.
    if (!PlayerText::IsName(title))
        Fail(kEmptyTitle, "the mail's title shows nothing or holds a control or format character");
    // Unlike the title, the content keeps its line breaks.
    if (!PlayerText::IsText(content, PlayerText::Lines::Many) || !PlayerText::ShowsSomething(content))
        Fail(kEmptyContent, "the mail's text shows nothing or holds a control or format character");
    if (ServerText::HoldsFilteredWord(title))
        Fail(kFilteredTitle, "the title holds a filtered word");
    if (ServerText::HoldsFilteredWord(content))
        Fail(kFilteredContent, "the text holds a filtered word");
    // The row is written before the pushes, so a member who syncs on hearing one can already find
    // the mail.
    TeamMailbox(call.Server().Database())
        .Send(mine.team.id, call.Player().playerId, TeamCalls::Alias(call.Player()), mine.me.title, title, content,
              call.Server().Clock().NowSeconds());
    // The push carries only the command; the mail itself travels in the answer to a sync. The
    // sender is not skipped.
    for (const MemberRow& member : store.Members(mine.team.id)) {
        engine::ValueDict push;
        push.Set("cmd", "SyncTeamMail");
        ChatLinks::PushToPlayer(call.Server(), member.playerId, std::move(push));
    }
}

const GameMethod kSyncTeamMail("MailLogic:SyncTeamMail", &SyncTeamMail);
const GameMethod kSendTeamMail("MailLogic:SendTeamMail", &SendTeamMail);

} // namespace
} // namespace Zarn::Services
