#include "services/realtime/group_hall.h"
#include "services/realtime/realtime_commands.h"
#include "services/realtime/realtime_service.h"

namespace Zarn::Services {
namespace {

// The group commands of the realtime channel; each answers with a group result code and, when
// it changed the caller's group, the group's new dictionary under "group".

void Answer(RealtimeCommand& command, std::int32_t code) {
    command.reply.Set("code", code);
    if (code != GroupHall::kOk) {
        command.reply.Remove("group");
        command.reply.Set("msg", "group command refused");
    }
}

void CreateGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Create(command.clientId, command.message, false, command.reply));
}

void JoinOrCreateGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Create(command.clientId, command.message, true, command.reply));
}

void JoinGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Join(command.clientId, command.message, command.reply));
}

void LeaveGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Leave(command.clientId));
}

void CloseGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Close(command.clientId));
}

void KickInGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Kick(command.clientId, command.message, command.reply));
}

void UpdateActorProperty(RealtimeCommand& command) {
    Answer(command, command.service.Groups().UpdateActor(command.clientId, command.message, command.reply));
}

void UpdateGroupProperty(RealtimeCommand& command) {
    Answer(command, command.service.Groups().UpdateGroupProperty(command.clientId, command.message, command.reply));
}

void StartMatch(RealtimeCommand& command) {
    Answer(command, command.service.Groups().StartMatch(command.clientId, command.reply));
}

void CancelMatch(RealtimeCommand& command) {
    Answer(command, command.service.Groups().CancelMatch(command.clientId, command.reply));
}

void ReadyToStart(RealtimeCommand& command) {
    Answer(command, command.service.Groups().ReadyToStart(command.clientId, command.message));
}

void ChatInGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Chat(command.clientId, command.message));
}

void SubscribeGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Subscribe(command.clientId, command.reply));
}

void UnSubscribeGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Unsubscribe(command.clientId));
}

void BroadcastToChannel(RealtimeCommand& command) {
    Answer(command, command.service.Groups().PostToLobby(command.clientId, command.message));
}

const RealtimeCommandEntry kCreateGroup("CreateGroup", &CreateGroup);
const RealtimeCommandEntry kSubscribeGroup("SubscribeGroup", &SubscribeGroup);
const RealtimeCommandEntry kUnSubscribeGroup("UnSubscribeGroup", &UnSubscribeGroup);
const RealtimeCommandEntry kBroadcastToChannel("BroadcastToChannel", &BroadcastToChannel);
const RealtimeCommandEntry kJoinOrCreateGroup("JoinOrCreateGroup", &JoinOrCreateGroup);
const RealtimeCommandEntry kJoinGroup("joinGroup", &JoinGroup);
const RealtimeCommandEntry kLeaveGroup("LeaveGroup", &LeaveGroup);
const RealtimeCommandEntry kCloseGroup("CloseGroup", &CloseGroup);
const RealtimeCommandEntry kKickInGroup("KickInGroup", &KickInGroup);
const RealtimeCommandEntry kUpdateActorProperty("updateActorProperty", &UpdateActorProperty);
const RealtimeCommandEntry kUpdateGroupProperty("updateGroupProperty", &UpdateGroupProperty);
const RealtimeCommandEntry kStartMatch("startMatch", &StartMatch);
const RealtimeCommandEntry kCancelMatch("cancelMatch", &CancelMatch);
const RealtimeCommandEntry kReadyToStart("ReadyToStart", &ReadyToStart);
const RealtimeCommandEntry kChatInGroup("ChatInGroup", &ChatInGroup);

// Online state.

constexpr std::int32_t kBadArguments = GroupHall::kInputParamIncorrect;

void FollowOS(RealtimeCommand& command) {
    if (!command.service.Presence().Follow(command.clientId, command.message, command.reply))
        Answer(command, kBadArguments);
}

void GetOS(RealtimeCommand& command) {
    if (!command.service.Presence().Get(command.clientId, command.message, command.reply))
        Answer(command, kBadArguments);
}

void UpdateOS(RealtimeCommand& command) {
    if (!command.service.Presence().Update(command.clientId, command.message))
        Answer(command, kBadArguments);
}

const RealtimeCommandEntry kFollowOS("FollowOS", &FollowOS);
const RealtimeCommandEntry kGetOS("GetOS", &GetOS);
const RealtimeCommandEntry kUpdateOS("UpdateOS", &UpdateOS);

} // namespace
} // namespace Zarn::Services
