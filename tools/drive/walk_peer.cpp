/*
 * Runs extra client processes for a walk and exchanges Lua chunks and answers with them over
 * pipes. On the walk's side, Spawn forks the process, Start sends a chunk, Peer::Poll collects the
 * answer and Result waits for it while the walk's own client goes on; the peers live in one static
 * map. On the peer's side, Serve alternates between frames and chunks and sends one answer per
 * chunk. Both sides share the framing of Message and TakeMessage. The functions installed here
 * also control the lossy link.
 */
#include "tools/drive/walk_peer.h"

#include "tools/drive/walk_driver.h"
#include "tools/drive/walk_function.h"

#include "engine/reflect/function_value.h"
#include "engine/script/script_state.h"
#include "game/realtime/realtime_mgr.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

namespace walks {

namespace {

using engine::Value;
using Args = std::span<const Value>;

using ApiFunction = WalkFunction;

// A pipe may take only part of a long text, so the rest is written in further rounds. An
// interrupted write is tried again.
void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            throw WalkFailure("a peer's pipe is closed");
        done += static_cast<std::size_t>(wrote);
    }
}

/// One message on a pipe: a letter, the length of the text, a line break and the text.
std::string Message(char kind, const std::string& text) {
    // Message('R', "return 1") gives "R 8", a line break and the text. The length counts bytes, so
    // the text may hold line breaks itself.
    return fmt::format("{} {}\n", kind, text.size()) + text;
}

/// Reads what is there without waiting; false once the other end has closed.
bool ReadAvailable(int fd, std::string& buffer) {
    // Polling with no wait before each read keeps the read from blocking the caller's frames.
    // Bytes that came before the close stay in the buffer even when the result is false.
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || (p.revents & (POLLIN | POLLHUP)) == 0)
            return true;
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

/// Takes one whole message off the front of the buffer.
std::optional<std::pair<char, std::string>> TakeMessage(std::string& buffer) {
    const std::size_t newline = buffer.find('\n');
    if (newline == std::string::npos || newline < 2)
        return std::nullopt;
    // The digits start at index 2, after the letter and the space. For "O 5", a line break and
    // "hello", the break is at 3, the length is 5 and 9 bytes are removed. Until all of them are
    // there the buffer stays as it is, and the next read adds to it.
    const std::size_t length = std::stoul(buffer.substr(2, newline - 2));
    if (buffer.size() < newline + 1 + length)
        return std::nullopt;
    std::pair<char, std::string> message{buffer[0], buffer.substr(newline + 1, length)};
    buffer.erase(0, newline + 1 + length);
    return message;
}

std::string Tail(const std::filesystem::path& log, int lines) {
    std::ifstream in(log);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    std::string text;
    // Of 40 lines with a limit of 30, the first shown is index 10; a shorter log is shown whole. A
    // log that cannot be opened gives an empty text.
    for (std::size_t i = all.size() > static_cast<std::size_t>(lines) ? all.size() - lines : 0; i < all.size(); ++i)
        text += "    peer| " + all[i] + "\n";
    return text;
}

// The walk's record of one client process. It owns both pipe ends and the process id until EndPeer
// closes and reaps them.
struct Peer {
    int number = 0;
    pid_t pid = -1;
    int toPeer = -1;
    int fromPeer = -1;
    std::string buffer;
    // Set by Start and cleared only when Poll takes an answer, so an answer still in the pipe
    // leaves the peer busy.
    bool busy = false;
    // The last answer not yet collected: 'O' with the result or 'F' with the failure.
    std::optional<std::pair<char, std::string>> answer;
    std::filesystem::path log;
    // Set once the peer has closed its pipe or EndPeer has run; Poll then reads no more.
    bool gone = false;

    void Poll() {
        if (gone)
            return;
        if (!ReadAvailable(fromPeer, buffer))
            gone = true;
        // Taken even when the pipe has just closed, because a peer's last answer and the close can
        // arrive in the same read.
        if (auto message = TakeMessage(buffer)) {
            answer = std::move(message);
            busy = false;
        }
    }
};

// A std::map keeps its elements in place, so a reference from PeerOf stays valid when another peer
// is added.
std::map<int, Peer>& Peers() {
    static std::map<int, Peer> peers;
    return peers;
}

/// The peer a walk function names: its handle (the table `spawn_client` gives, as the methods
/// take it) or its number.
Peer& PeerOf(Args args) {
    const auto handle = args.empty() ? nullptr : args[0].AsDict();
    const Value* id = handle ? handle->Find("id") : nullptr;
    // A handle with id 2 and the plain number 2 name the same peer. No argument gives 0, which no
    // peer has because numbering starts at 1, so the lookup fails with a message.
    const int number = id ? id->ToInt32() : args.empty() ? 0 : args[0].ToInt32();
    const auto found = Peers().find(number);
    if (found == Peers().end())
        throw WalkFailure(fmt::format("there is no peer {}", number));
    return found->second;
}

// Can be called twice: the process id is -1 after the first call, so the second returns before it
// touches the closed pipes. The entry stays in the map until CloseAll.
void EndPeer(Peer& peer) {
    if (peer.pid <= 0)
        return;
    if (!peer.gone) {
        try {
            WriteAll(peer.toPeer, Message('Q', ""));
        } catch (const WalkFailure&) {
        }
    }
    // A peer closes its client and leaves; one that does not within ten seconds is ended.
    for (int i = 0; i < 100; ++i) {
        // With WNOHANG the call returns 0 while the process still runs, and its id once it has
        // ended and been reaped.
        if (::waitpid(peer.pid, nullptr, WNOHANG) == peer.pid) {
            peer.pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (peer.pid > 0) {
        ::kill(peer.pid, SIGKILL);
        ::waitpid(peer.pid, nullptr, 0);
        // Forgetting the id keeps a later call from signalling another process that has been given
        // the same number.
        peer.pid = -1;
    }
    ::close(peer.toPeer);
    ::close(peer.fromPeer);
    peer.gone = true;
}

Peer Spawn(WalkDriver& driver, int number) {
    if (!driver.ServerRunning())
        throw WalkFailure("spawn_client needs the local server: call launch_game first");
    // `down` carries chunks to the peer and `up` carries answers back. In each pair, index 0 is
    // the reading end and index 1 the writing end.
    int down[2];
    int up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0)
        throw WalkFailure("spawn_client cannot make its pipes");
    Peer peer;
    peer.number = number;
    peer.log = std::filesystem::path(driver.ServerDataFolder()).parent_path() / fmt::format("peer-{}.log", number);
    const std::string http = driver.ServerHttpBase();
    // These texts are made before the fork because the child has only the thread that forked; a
    // heap lock held by another thread at that moment would stay locked there.
    const std::string fds = fmt::format("{},{}", down[0], up[1]);
    const std::string name = fmt::format("{}-peer{}", driver.Name(), number);
    const std::string log = peer.log.string();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw WalkFailure("spawn_client cannot start a process");
    if (pid == 0) {
        // A peer never outlives the walk that started it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(down[1]);
        ::close(up[0]);
        // The peer keeps its two pipes and nothing else of the walk: an inherited listening socket
        // of the walk's server would hold its port after a stop, so that it could not start again.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        ::fcntl(down[0], F_SETFD, 0);
        ::fcntl(up[1], F_SETFD, 0);
        // Output and errors both go to the log, from which Tail shows the last lines when a chunk
        // fails.
        std::FILE* out = std::freopen(log.c_str(), "w", stdout);
        (void)out;
        ::dup2(::fileno(stdout), 2);
        ::setenv("CW_PEER_HTTP", http.c_str(), 1);
        ::setenv("CW_PEER_FDS", fds.c_str(), 1);
        ::execl("/proc/self/exe", "cw_drive", "--peer", name.c_str(), static_cast<char*>(nullptr));
        // Reached only if the new program could not be started. _Exit skips the exit handlers and
        // buffered output copied from the walk; the walk then sees the pipe close.
        std::_Exit(127);
    }
    ::close(down[0]);
    ::close(up[1]);
    peer.pid = pid;
    peer.toPeer = down[1];
    peer.fromPeer = up[0];
    return peer;
}

void Start(Peer& peer, const std::string& chunk) {
    if (peer.busy)
        throw WalkFailure(fmt::format("peer {} is still running its last chunk", peer.number));
    // An answer nobody collected is dropped here, so that Result cannot take it for the answer to
    // the new chunk.
    peer.answer.reset();
    peer.busy = true;
    WriteAll(peer.toPeer, Message('R', chunk));
}

// Waits for the answer to the chunk last started and hands it out once. The condition polls the
// pipe itself, so the answer is picked up while WaitUntil runs, and a peer that dies ends the wait
// early.
Value Result(WalkDriver& driver, Peer& peer, double timeout) {
    driver.WaitUntil(
        [&peer] {
            peer.Poll();
            return peer.answer.has_value() || peer.gone;
        },
        timeout, fmt::format("peer {}'s chunk", peer.number));
    // The answer is checked and not `gone`, so a peer that answered and then closed still gives
    // its result.
    if (!peer.answer) {
        std::printf("%s", Tail(peer.log, 30).c_str());
        throw WalkFailure(fmt::format("peer {} ended without an answer", peer.number));
    }
    auto [kind, text] = *peer.answer;
    peer.answer.reset();
    if (kind != 'O') {
        std::printf("%s", Tail(peer.log, 30).c_str());
        throw WalkFailure(fmt::format("peer {} failed: {}", peer.number, text));
    }
    return Value(text);
}

} // namespace

// The global functions must be set before the Lua text below runs, because that text copies them
// into the methods of Peer. The functions keep a pointer to the driver, which must therefore
// outlive their use.
void WalkPeers::Install(engine::ScriptState& state, WalkDriver& driver) {
    auto set = [&state](const char* name, ApiFunction::Body body) {
        state.SetGlobal(name, Value(std::shared_ptr<engine::FunctionValue>(std::make_shared<ApiFunction>(body))));
    };
    WalkDriver* d = &driver;
    set("_peer_spawn", [d](Args) {
        // Closed peers stay in the map, so numbers are not reused: with two peers spawned and one
        // of them closed, the next is 3.
        const int number = static_cast<int>(Peers().size()) + 1;
        std::printf("  spawn client %d\n", number);
        std::fflush(stdout);
        Peers().emplace(number, Spawn(*d, number));
        return Value(number);
    });
    set("_peer_start", [](Args args) {
        Start(PeerOf(args), args.size() > 1 ? args[1].ToString() : std::string());
        return Value();
    });
    set("_peer_done", [](Args args) {
        Peer& peer = PeerOf(args);
        // Polls first, since nothing else would notice the answer while the walk only asks whether
        // the peer is done.
        peer.Poll();
        return Value(!peer.busy);
    });
    set("_peer_result", [d](Args args) {
        // Without a timeout, or with nil, the wait is 300 seconds.
        const double timeout = args.size() > 1 && !args[1].IsNone() ? args[1].ToDouble() : 300.0;
        return Result(*d, PeerOf(args), timeout);
    });
    set("_peer_run", [d](Args args) {
        Peer& peer = PeerOf(args);
        Start(peer, args.size() > 1 ? args[1].ToString() : std::string());
        const double timeout = args.size() > 2 && !args[2].IsNone() ? args[2].ToDouble() : 300.0;
        return Result(*d, peer, timeout);
    });
    set("_peer_close", [](Args args) {
        EndPeer(PeerOf(args));
        return Value();
    });
    set("lossy_link", [d](Args args) {
        WalkLink::Settings settings;
        if (const auto table = args.empty() ? nullptr : args[0].AsDict()) {
            // Keys that are absent or nil keep the defaults of Settings: { loss = 0.5 } still
            // gives a delay of 0.15 and a jitter of 0.02.
            const auto read = [&table](const char* key, double fallback) {
                const Value* value = table->Find(key);
                return value != nullptr && !value->IsNone() ? value->ToDouble() : fallback;
            };
            settings.delaySeconds = read("delay", settings.delaySeconds);
            settings.jitterSeconds = read("jitter", settings.jitterSeconds);
            settings.loss = read("loss", settings.loss);
        }
        d->UseLossyLink(settings);
        return Value();
    });
    set("cut_link", [d](Args args) {
        WalkLink* link = d->Link();
        if (link == nullptr)
            throw WalkFailure("cut_link needs the lossy link: call lossy_link before launch_game");
        // Ten seconds when the walk names no duration.
        link->Cut(args.empty() || args[0].IsNone() ? 10.0 : args[0].ToDouble());
        return Value();
    });
    set("link_stats", [d](Args) {
        auto stats = std::make_shared<engine::ValueDict>();
        const WalkLink* link = d->Link();
        // Without a link both counts are 0, so a walk can ask at any time.
        stats->Set("forwarded", static_cast<std::int64_t>(link ? link->Forwarded() : 0));
        stats->Set("dropped", static_cast<std::int64_t>(link ? link->Dropped() : 0));
        return Value(stats);
    });
    // A call such as peer:run(chunk) passes the handle as the first argument, which is why the
    // functions find the peer in args[0] and the chunk in args[1].
    state.Run(R"(
local Peer = {}
Peer.__index = Peer
-- The methods are the driver's own functions, so that a failure names the walk's line.
Peer.start, Peer.done, Peer.result, Peer.run, Peer.close = _peer_start, _peer_done, _peer_result, _peer_run, _peer_close
function spawn_client() return setmetatable({ id = _peer_spawn() }, Peer) end
)",
              "walk peers");
    // A peer's answer and the matching and battle it plays take real time.
    driver.KeepRealTimeWhile([] {
        for (auto& [number, peer] : Peers())
            if (peer.busy)
                return true;
        return false;
    });
}

void WalkPeers::CloseAll() {
    for (auto& [number, peer] : Peers())
        EndPeer(peer);
    // Also starts the numbering at 1 again, since the next number comes from the size of the map.
    Peers().clear();
}

// Returns 0 when told to quit or when the walk's end of the pipe closes. Chunks run on this same
// thread, so a quit sent during a chunk is read only after it ends.
int WalkPeers::Serve(engine::ScriptState& state, WalkDriver& driver) {
    const char* fds = std::getenv("CW_PEER_FDS");
    int in = -1;
    int out = -1;
    if (fds == nullptr || std::sscanf(fds, "%d,%d", &in, &out) != 2)
        throw WalkFailure("a peer needs CW_PEER_FDS");
    // Its own client's realtime login stands for the server's count, which only the walk has.
    state.SetGlobal("realtime_online",
                    Value(std::shared_ptr<engine::FunctionValue>(std::make_shared<ApiFunction>([](Args) {
                        using Zarn::Realtime::RealtimeMgr;
                        return Value(RealtimeMgr::Exist() && RealtimeMgr::Inst()->IsLogin() ? 1 : 0);
                    }))));
    std::string buffer;
    // What failed while the peer waited for its next chunk (an unexpected error its client logged,
    // say): the peer goes on, and that chunk answers with the failure instead of running.
    std::optional<std::string> idleFailure;
    for (;;) {
        if (!ReadAvailable(in, buffer))
            return 0;
        auto message = TakeMessage(buffer);
        if (!message) {
            // One frame takes at least kStep of real time. A frame that took longer is followed by
            // the next at once, because its wake-up time has already passed.
            const auto started = std::chrono::steady_clock::now();
            try {
                driver.Step();
            } catch (const std::exception& error) {
                std::printf("FAILED between chunks: %s\n", error.what());
                std::fflush(stdout);
                // Only the first failure is kept for the answer, as later ones may just follow
                // from it; the others are still printed.
                if (!idleFailure)
                    idleFailure = std::string("between chunks: ") + error.what();
            }
            std::this_thread::sleep_until(started + std::chrono::duration<double>(WalkDriver::kStep));
            continue;
        }
        if (message->first == 'Q')
            return 0;
        // The chunk has been taken off the buffer and is answered without being run, so the walk
        // still gets one answer per chunk. The chunk after it runs as usual.
        if (idleFailure) {
            WriteAll(out, Message('F', *idleFailure));
            idleFailure.reset();
            continue;
        }
        try {
            const Value result = state.Run(message->second, "=peer chunk");
            // A chunk that returns nothing answers with an empty text, which still counts as
            // success.
            WriteAll(out, Message('O', result.IsNone() ? std::string() : result.ToString()));
        } catch (const std::exception& error) {
            std::printf("FAILED peer chunk: %s\n", error.what());
            std::fflush(stdout);
            // The peer goes on after a failed chunk and can take the next one.
            WriteAll(out, Message('F', error.what()));
        }
    }
}

} // namespace walks
