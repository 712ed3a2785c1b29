#pragma once

#include <cstdint>

namespace Zarn::Realtime {

/// The server's view of a group's course, in the group's "state".
enum class GroupState : std::int32_t { Waiting = 0, Match = 1, Room = 2, Done = 3 };

/// Result codes of the group commands (0 is success); the realtime server answers with them.
enum class GroupResult : std::int32_t {
    Success = 0,
    CreateGroupFailed = 1,
    GroupNotExist = 2,
    GroupIsFull = 3,
    InGroupExclude = 4,
    NotInGroupExpected = 5,
    GroupPositionNotAvailable = 6,
    GroupIsMatching = 7,
    GroupPeerCountLessRequire = 8,
    NotAllReady = 9,
    CanNotChangeOpinion = 10,
    GroupStateNotCorrect = 11,
    GroupNotFull = 12,
    GroupJoinColdDown = 13,
    JoinGroupFailed = 14,
    NotInGroup = 15,
    NoPermission = 16,
    NotInTeam = 17,
    DataError = 18,
    NoTargetCity = 19,
    NoPlayerInGroup = 20,
    TargetCityInCorrect = 21,
    InBlackList = 22,
    NotAllowSpectator = 23,
    SpectatorFull = 24,
    GroupIsFullButCanJoinSpectator = 25,
    InputParamIncorrect = 26,
    GetProfileError = 27,
    InJoinProgress = 28,
    ClientLose = 29,
    AlreadyCancel = 30,
    InProgress = 31,
    CanNotBeSpectator = 32,
    NoOpponent = 33,
    CanNotChangePosition = 34,
    CanNotChangeCamp = 35,
    NotMeetGroupCondition = 100,
    DiffServerConnect = 199,
    NotConnected = 255,
};

} // namespace Zarn::Realtime
