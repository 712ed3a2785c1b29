#pragma once

#include <string>
#include <vector>

namespace sweep {

/// Where a row's method is spoken: the game server ("Service:Method"), the realtime channel
/// (a command) or an HTTP path of its own (the account service).
enum class Channel { Game, Realtime, Http };

/// The four ways a player tries what is not his to do.
enum class Probe {
    OtherPlayer, ///< another player's id or object, where the method takes one
    Title,       ///< a team mate whose title lacks the right, where it is a team action
    Stale,       ///< an object that is not his or no longer exists
    Range,       ///< a value out of range: negative, zero, huge, of the wrong type
};

/// One probe of a row: the arguments it sends, or, when `args` is empty, why the probe does not
/// apply to the method.
///
/// Arguments are written as the client sends them (a game call's positional arguments as JSON,
/// less the user id; a realtime command's members; an HTTP body) with names of the seeded world
/// in braces: {me}, {other}, {member} and {deputy} are player ids, {meUser} and {otherUser} user ids,
/// {otherClient} his realtime client id, {host} the caller's host, {otherTeam} the other's team,
/// {teamConv} its conversation, {friendConv} the conversation of the other and his mate,
/// {otherGroup} the other's realtime group, {otherMail} a mail of his with gold, {myEmptyMail}
/// one of the sweeping pilot's with nothing to receive. A probe is sent by the sweeping player, except a
/// title probe, sent by the other's plain team mate; "@other:" or "@member:" before the arguments
/// sends it from that player instead (a stale id from a commander who has every right), and
/// "@deputy:" from the other's deputy commander, "@rival:" from the commander of another team, who also leads an open
/// realtime group that the mate has joined ({rivalClient} is his client id).
///
/// A refusal is a failure code, except where the client is told in a reply member instead
/// (`told`, "key=value"), as a team officer is told that a request was answered already.
struct Check {
    Probe probe;
    const char* args = nullptr;
    const char* why = nullptr;
    const char* told = nullptr;
};

inline Check Other(const char* args) {
    return {Probe::OtherPlayer, args};
}
inline Check Title(const char* args) {
    return {Probe::Title, args};
}
inline Check Stale(const char* args) {
    return {Probe::Stale, args};
}
inline Check Range(const char* args) {
    return {Probe::Range, args};
}
inline Check Told(Check check, const char* told) {
    check.told = told;
    return check;
}
/// A batch that passes over what the caller may not do, answering its lists as ever: no failure
/// code, and the sweep's measure is that nothing changed and no one heard.
inline Check Skipped(Check check) {
    check.told = "";
    return check;
}
/// A read of what the game shows to everyone: it answers, but changes nothing, tells no one and
/// names no other player's user id.
inline Check Answers(Check check) {
    check.told = "";
    return check;
}
inline Check NoOther(const char* why) {
    return {Probe::OtherPlayer, nullptr, why};
}
inline Check NoTitle(const char* why = "no team action") {
    return {Probe::Title, nullptr, why};
}
inline Check NoStale(const char* why) {
    return {Probe::Stale, nullptr, why};
}
inline Check NoRange(const char* why) {
    return {Probe::Range, nullptr, why};
}

// Reasons shared by many rows.
inline constexpr const char* kOwnProfileOnly = "acts on the caller's own profile; it takes no player id";
inline constexpr const char* kNoArguments = "takes no arguments";
inline constexpr const char* kReadsOnly = "a read: answers what is asked or nothing, and changes nothing";

/// One method or command and its probes; every probe kind is named, by a probe or a reason.
struct Row {
    Channel channel;
    std::string name;
    std::vector<Check> checks;
};

/// The rows of one feature folder, registered when the program starts, as the server's own
/// methods are: a folder of methods brings its file of rows.
struct Rows {
    Rows(std::vector<Row> rows);
    static const std::vector<Row>& All();
};

} // namespace sweep
