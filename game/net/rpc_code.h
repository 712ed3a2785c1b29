#pragma once

#include <cstdint>

namespace Zarn {

/// The game server's named reply codes, read by the client and the server alike. 0 is success;
/// 400 to 505 and -1 come from the request client for transport failures. Two names share -50130.
struct RPCCode {
    static constexpr std::int32_t Success = 0;
    static constexpr std::int32_t PlatformInCorrectCode = -44444;
    static constexpr std::int32_t LoginHighVersionCode = -32009;
    static constexpr std::int32_t CurrentVersionNotAvailable = -32010;
    static constexpr std::int32_t RegionInvalidCode = -99994;
    static constexpr std::int32_t ForbiddenCode = -40005;
    static constexpr std::int32_t ForbiddenDeviceCode = -40006;
    static constexpr std::int32_t UserIdZeroCode = -40099;
    static constexpr std::int32_t IdLengthInCorrect = -40098;
    static constexpr std::int32_t TimeFormatError = -400400;
    static constexpr std::int32_t OptimisticLockError = -99990;
    static constexpr std::int32_t RequestTooFrequently = -99996;
    static constexpr std::int32_t UpdateFailedWithDirtyData = -99997;
    static constexpr std::int32_t UserNotExist = -99998;
    static constexpr std::int32_t AmountValError = -50000;
    static constexpr std::int32_t UserProfileNotExist = -50004;
    static constexpr std::int32_t AlreadyReportUser = -50005;
    static constexpr std::int32_t FuncUnlock = -50100;
    static constexpr std::int32_t NotInTeam = -50101;
    static constexpr std::int32_t AlreadyInTeam = -50102;
    static constexpr std::int32_t TeamAlreadyUpgrade = -50103;
    static constexpr std::int32_t TeamScaleReachMax = -50104;
    static constexpr std::int32_t NoEditTeamPermission = -50105;
    static constexpr std::int32_t NoUpgradeTeamPermission = -50106;
    static constexpr std::int32_t TeamNameAlreadyExist = -50107;
    static constexpr std::int32_t CanNotChangeSelfTitle = -50108;
    static constexpr std::int32_t CanNotChangeTitle = -50109;
    static constexpr std::int32_t TeamClosed = -50110;
    static constexpr std::int32_t TeamFull = -50111;
    static constexpr std::int32_t DoesNotMeetJoinCondition = -50112;
    static constexpr std::int32_t InTeamBlackList = -50113;
    static constexpr std::int32_t AlreadyInPendingList = -50114;
    static constexpr std::int32_t NoHandleJoinRequestPermission = -50115;
    static constexpr std::int32_t AlreadyProcessed = -50116;
    static constexpr std::int32_t AlreadyJoinOtherTeam = -50117;
    static constexpr std::int32_t CanNotKickMySelf = -50118;
    static constexpr std::int32_t NoKickPermission = -50119;
    static constexpr std::int32_t TeamGiftNotExist = -50120;
    static constexpr std::int32_t TeamGiftOver = -50121;
    static constexpr std::int32_t TeamGiftExpire = -50122;
    static constexpr std::int32_t TeamGiftReceived = -50123;
    static constexpr std::int32_t TeamUnlock = -50124;
    static constexpr std::int32_t TeamTitleNotChange = -50125;
    static constexpr std::int32_t TeamTitleHasChanged = -50126;
    static constexpr std::int32_t NoTeamInvitePermission = -50127;
    static constexpr std::int32_t CanTransferTeam = -50129;
    static constexpr std::int32_t NotInPendingList = -50130;
    static constexpr std::int32_t TeamNotExist = -50130;
    static constexpr std::int32_t TeamDonateReachMax = -50131;
    static constexpr std::int32_t TeamBuyReachMax = -50132;
    static constexpr std::int32_t TeamCoinNotEnough = -50133;
    static constexpr std::int32_t TeamBuyItemNotExist = -50134;
    static constexpr std::int32_t TeamAvatarNotOwn = -50135;
    static constexpr std::int32_t JoinTeamNotExist = -50136;
    static constexpr std::int32_t CanNotJoinTeamInCooling = -50137;
    static constexpr std::int32_t TeamInternalError = -50199;
    static constexpr std::int32_t AlreadyDonatFull = -50200;
    static constexpr std::int32_t SecurityCodeNotExist = -50301;
    static constexpr std::int32_t SecurityCodeCanNotUseInSamePlatform = -50302;
    static constexpr std::int32_t SecurityCodeNotAvailable = -50303;
    static constexpr std::int32_t SecurityCodeExpired = -50304;
    static constexpr std::int32_t CannotBindSelf = -50410;
    static constexpr std::int32_t TagError = -50411;
    static constexpr std::int32_t CannotSameDevice = -50412;
    static constexpr std::int32_t CannotBindLater = -50413;
    static constexpr std::int32_t LevelExceedLimit = -50414;
    static constexpr std::int32_t AlreadyBindInviter = -50415;
    static constexpr std::int32_t TimeExceedLimit = -50416;
    static constexpr std::int32_t CfgDataError = -50601;
    static constexpr std::int32_t GMPermissionError = -50602;
    static constexpr std::int32_t GMUpdateError = -50603;
    static constexpr std::int32_t GMDataFormatError = -50604;
    static constexpr std::int32_t AlreadyRealNameRegister = -50701;
    static constexpr std::int32_t RealNameQueryFailed = -50702;
    static constexpr std::int32_t SendTicketError = -50800;
    static constexpr std::int32_t SendTicketOverLimit = -50801;
    static constexpr std::int32_t SeasonReset = -50802;
    static constexpr std::int32_t UnderageLogin = -50901;
    static constexpr std::int32_t TaskReceiveNotSatisfiedTheCondition = -60103;
    static constexpr std::int32_t TaskCDNotClearWithReceive = -60104;
    static constexpr std::int32_t TaskCantRefreshOverOncePerDay = -60105;
    static constexpr std::int32_t TaskRefreshFailed = -60106;
    static constexpr std::int32_t FreeChestIdNotFount = -60201;
    static constexpr std::int32_t FreeChestNotEnoughTime = -60202;
    static constexpr std::int32_t FreeChestNotInOpenTime = -60203;
    static constexpr std::int32_t ScoreChestNotEnough = -60301;
    static constexpr std::int32_t AchievementHaveBeenReceived = -70102;
    static constexpr std::int32_t AchievementReceiveNotSatisfiedTheCondition = -70103;
    static constexpr std::int32_t PlaneAlreadyOwn = -80101;
    static constexpr std::int32_t PlaneNotOwn = -80102;
    static constexpr std::int32_t PlaneLocked = -80103;
    static constexpr std::int32_t UnknownTechUpException = -80301;
    static constexpr std::int32_t EquipmentSlotReachLimit = -88888;
    static constexpr std::int32_t EquipmentNotExist = -88887;
    static constexpr std::int32_t GoodsNotExist = -90101;
    static constexpr std::int32_t PurchaseTimeExceed = -90102;
    static constexpr std::int32_t NeedMoreMoney = -90103;
    static constexpr std::int32_t DataError = -99992;
    static constexpr std::int32_t BattleResultError = -99993;
};

/// The team methods' reply codes, which the team texts "RequestResult_<code>" explain. Where a
/// code means what `RPCCode` names, it is that name; the others reuse numbers that `RPCCode`
/// gives another meaning, and the team pages read them by these names.
struct TeamCode {
    static constexpr std::int32_t NotInTeam = RPCCode::NotInTeam;
    static constexpr std::int32_t AlreadyInTeam = RPCCode::AlreadyInTeam;
    /// Another team has the name.
    static constexpr std::int32_t NameTaken = -50103;
    static constexpr std::int32_t ScaleAtMost = RPCCode::TeamScaleReachMax;
    /// The name is empty, too long or has a line break.
    static constexpr std::int32_t NameInvalid = -50105;
    static constexpr std::int32_t NoUpgradeRight = RPCCode::NoUpgradeTeamPermission;
    /// The name holds a filtered word.
    static constexpr std::int32_t NameFiltered = -50107;
    static constexpr std::int32_t OwnTitle = RPCCode::CanNotChangeSelfTitle;
    static constexpr std::int32_t NoTitleRight = RPCCode::CanNotChangeTitle;
    static constexpr std::int32_t Closed = RPCCode::TeamClosed;
    static constexpr std::int32_t Full = RPCCode::TeamFull;
    static constexpr std::int32_t TooFewMedals = RPCCode::DoesNotMeetJoinCondition;
    /// Barred from the team for now.
    static constexpr std::int32_t Barred = RPCCode::InTeamBlackList;
    static constexpr std::int32_t AlreadyAsked = RPCCode::AlreadyInPendingList;
    /// No right to edit the team.
    static constexpr std::int32_t NoEditRight = -50115;
    /// No right to answer join requests.
    static constexpr std::int32_t NoAnswerRight = -50116;
    /// The team has its four deputy commanders.
    static constexpr std::int32_t DeputiesFull = -50117;
    /// The player named is no member of the team.
    static constexpr std::int32_t NotAMember = -50118;
    static constexpr std::int32_t NoKickRight = RPCCode::NoKickPermission;
    /// A bad avatar, team type or medal requirement.
    static constexpr std::int32_t BadSettings = -50120;
    static constexpr std::int32_t DescTooLong = -50121;
    static constexpr std::int32_t DescFiltered = -50122;
    /// A capacity that is not the next step.
    static constexpr std::int32_t NotNextScale = -50123;
    /// The member holds that title already.
    static constexpr std::int32_t SameTitle = RPCCode::TeamTitleNotChange;
    static constexpr std::int32_t NoSuchTeam = RPCCode::TeamNotExist;
};

/// The friend methods' reply codes; several reuse numbers that `RPCCode` names for tasks.
struct FriendCode {
    static constexpr std::int32_t NoSuchPlayer = -60101;
    static constexpr std::int32_t NotFriend = -60102;
    static constexpr std::int32_t NoSuchApply = -60103;
    static constexpr std::int32_t NotBlocked = -60104;
    /// Gold was given to that friend today already.
    static constexpr std::int32_t AlreadyGiven = -60105;
    static constexpr std::int32_t NoGiftWaiting = -60106;
    static constexpr std::int32_t DailyGiftLimit = -60107;
    /// The player named is the caller.
    static constexpr std::int32_t Self = -60108;
};

/// The mail and campaign map methods' reply codes, which share their numbers.
struct MailCode {
    static constexpr std::int32_t NoSuchMail = -70101;
    static constexpr std::int32_t NothingToReceive = -70102;
};
struct MapCode {
    static constexpr std::int32_t NotCollectable = -70101;
    static constexpr std::int32_t NothingProduced = -70102;
    static constexpr std::int32_t NoExtraBox = -70103;
};

/// The in-app purchases' reply codes beside the store's.
struct IapCode {
    static constexpr std::int32_t AlreadyReceived = RPCCode::AlreadyProcessed;
    /// The order names another player.
    static constexpr std::int32_t NotYours = -90102;
    static constexpr std::int32_t Expired = -90103;
    /// A receipt that the store did not sign, or that names no package on sale for money.
    static constexpr std::int32_t BadReceipt = -90104;
};

/// The support ticket's reply codes.
struct TicketCode {
    /// The same description was sent before.
    static constexpr std::int32_t Repeated = RPCCode::SendTicketOverLimit;
    /// An empty or malformed field.
    static constexpr std::int32_t Invalid = -50802;
};

/// The territory war's reply codes, which the texts "RequestResult_<code>" explain. A refused bid
/// is `BidRefused`, with the reason under "#Error" as a `TerritoryDeclare` number.
struct TerritoryCode {
    static constexpr std::int32_t NotInTeam = RPCCode::NotInTeam;
    static constexpr std::int32_t BidRefused = -51001;
    static constexpr std::int32_t NoSuchRegion = -51002;
    static constexpr std::int32_t NotOwner = -51003;
    static constexpr std::int32_t NotInBidPeriod = -51004;
    static constexpr std::int32_t NoRight = -51005;
    static constexpr std::int32_t NoRewardWaiting = -51006;
    static constexpr std::int32_t NoBattleBox = -51007;
    static constexpr std::int32_t NoSeasonReward = -51008;
    static constexpr std::int32_t WarClosed = -51009;
    /// Last season's champion squadron may not declare war on the outer regions.
    static constexpr std::int32_t OuterRegionClosed = -51010;
};

/// Why a team may not declare war on a region: the region's information panel shows it, and the
/// server's refusal of a bid names it under "#Error" by its number.
enum class TerritoryDeclare : std::int32_t {
    Success = 0,
    RecordError = 1,
    CfgError = 2,
    NotInBid = 3,
    PermissionDenied = 4,
    Abandoned = 5,
    MemberNotEnough = 6,
    OnlyDeclareLev1 = 7,
    NeedDeclareLink = 8,
    NotDeclareDistrict = 9,
    NotRepeatDeclare = 10,
    OutLimitDeclareRegion = 11,
    OutLimitRegion = 12,
    OutLimitPrice = 13,
    ConcurrencyBid = 14,
    HigherPrice = 15,
    NotEnoughMoneyT = 16,
};

/// The champions league methods' reply codes, which the league texts "RequestResult_<code>" explain.
struct LeagueCode {
    /// No league season runs, or it is not in the stage that the request belongs to.
    static constexpr std::int32_t WrongStage = -51201;
    /// No qualifying window is open to the player now.
    static constexpr std::int32_t OutsideWindow = -51202;
    /// The day's three qualifying losses are used up.
    static constexpr std::int32_t DailyLimit = -51203;
    /// The series or the champion candidate is not one of this season's.
    static constexpr std::int32_t NoSuchSeries = -51204;
    /// The series has begun or ended, or the candidate is out, or staking on him is closed.
    static constexpr std::int32_t StakeClosed = -51205;
    /// A stake on that series, or on that candidate, is held already.
    static constexpr std::int32_t AlreadyStaked = -51206;
    /// The gold is not one of the amounts on offer.
    static constexpr std::int32_t BadAmount = -51207;
    /// There is no such reward waiting to be collected.
    static constexpr std::int32_t NothingToReceive = -51208;
    /// The honour wall names more than three seasons, or one the player holds no reward of.
    static constexpr std::int32_t BadWall = -51209;
    /// A round stake on a series the player flies in himself: staying away would win it.
    static constexpr std::int32_t OwnSeries = -51210;
    /// More gold than the player holds.
    static constexpr std::int32_t NotEnoughGold = RPCCode::AmountValError;
};

} // namespace Zarn
