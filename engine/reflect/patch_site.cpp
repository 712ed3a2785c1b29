/*
 * Redirects a method to a handler at run time by writing a jump to the site's thunk over the no-op
 * at its entry, and undoes this by writing the saved bytes back. The installed flag tells whether
 * the jump is in place, while the handler decides what a redirected call runs.
 */
#include "engine/reflect/patch_site.h"

#include "engine/base/errors.h"

#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

// The entry that -fpatchable-function-entry=5 leaves is one five-byte no-op: 0F 1F 44 00 xx.
constexpr std::array<std::uint8_t, 4> kNopPrefix = {0x0F, 0x1F, 0x44, 0x00};
constexpr std::uint8_t kJumpRel32 = 0xE9;

// Code pages are made writable only for the moment of the write.
void WriteCode(void* at, const std::uint8_t* bytes, std::size_t count) {
    // Protection works on whole pages, so the start is rounded down. With 4096-byte pages, 5 bytes
    // at 0x401FFE give begin 0x401000 and length 4099, which covers both pages touched.
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(at) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(at) + count;
    const std::size_t length = end - begin;
    void* page = reinterpret_cast<void*>(begin);
    if (mprotect(page, length, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        throw InvalidOperationError("Cannot make code writable for a patch.");
    std::memcpy(at, bytes, count);
    mprotect(page, length, PROT_READ | PROT_EXEC);
    __builtin___clear_cache(static_cast<char*>(at), static_cast<char*>(at) + count);
}

} // namespace

void PatchSite::Install(PatchHandler patch) {
    if (!supported)
        throw InvalidOperationError(std::string("Method ") + symbol +
                                    " has a parameter or result scripts cannot pass.");
    if (!patch)
        throw ArgumentError("A patch needs a function; remove it instead.");
    // Only the handler changes when the jump is already there; saving the entry again would store
    // the jump as the original bytes.
    if (installed) {
        handler = std::move(patch);
        return;
    }
    std::memcpy(saved.data(), entry, saved.size());
    if (std::memcmp(saved.data(), kNopPrefix.data(), kNopPrefix.size()) != 0)
        throw InvalidOperationError(std::string("Method ") + symbol + " was not built patchable.");

    // The jump offset counts from the end of the instruction. An entry at 0x1000 with five saved
    // bytes and a thunk at 0x3000 give 0x1FFB, stored as E9 FB 1F 00 00.
    const auto from = reinterpret_cast<std::intptr_t>(entry) + static_cast<std::intptr_t>(saved.size());
    const auto distance = reinterpret_cast<std::intptr_t>(thunk) - from;
    if (distance < INT32_MIN || distance > INT32_MAX)
        throw InvalidOperationError(std::string("Method ") + symbol + " is too far from its patch thunk.");
    std::array<std::uint8_t, 5> jump{kJumpRel32};
    const auto rel = static_cast<std::int32_t>(distance);
    std::memcpy(jump.data() + 1, &rel, sizeof rel);

    // Set before the jump is written, so the first redirected call already finds it.
    handler = std::move(patch);
    WriteCode(entry, jump.data(), jump.size());
    installed = true;
}

void PatchSite::Remove() {
    if (!installed)
        return;
    WriteCode(entry, saved.data(), saved.size());
    installed = false;
    handler = nullptr;
}

Value PatchSite::Run(std::span<const Value> args) const {
    // A copy, so that a patch that removes or replaces itself finishes running.
    PatchHandler patch = handler;
    // With no handler set, the call falls through to the original method.
    if (!patch)
        return callOriginal(args);
    return patch(args);
}

// The handler's result is dropped, and without a handler nothing runs.
void PatchSite::RunAfterConstructor(std::span<const Value> args) const {
    if (PatchHandler patch = handler)
        patch(args);
}

} // namespace engine
