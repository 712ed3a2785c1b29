/*
 * Times each frame and counts its allocations through two frame stages, one at the start of the
 * frame and one after its late part. Start adds the stages and Stop takes them out; between the
 * two, every frame adds one entry to a single shared recording. The figures are worked out from
 * that recording whenever they are asked for, split by whether the frame was drawn. The allocation
 * count comes from replaced global new operators, which raise one atomic counter for the whole
 * program. The rest of the class asks for drawn frames and places enemies for the bench.
 */
#include "tools/drive/models/walk_battle_bench.h"
#include "bench/fullscreen_pass.h"

#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_pos.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Any thread may allocate, so the counter is atomic; relaxed order is enough, because no other
// data is published through it.
std::atomic<long long> allocations{0};

struct Frame {
    double ms = 0.0;
    long long allocations = 0;
    bool drawn = false;
};

// The stage ids are -1 while no stage is registered, and Stop relies on that to know what to
// remove.
struct Recording {
    std::vector<Frame> frames;
    std::chrono::steady_clock::time_point started;
    long long allocationsAtStart = 0;
    int drawnAtStart = 0;
    int firstStage = -1;
    int lastStage = -1;
};

Recording& Rec() {
    static Recording recording;
    return recording;
}

// Gives 0 without a renderer, so the comparison at the frame's end then marks the frame as not
// drawn.
int FramesDrawn() {
    const engine::FrameRenderer* drawing = engine::FrameRenderer::Current();
    return drawing ? drawing->FramesDrawn() : 0;
}

std::vector<double> Steps(bool drawn) {
    std::vector<double> ms;
    for (const Frame& frame : Rec().frames)
        if (frame.drawn == drawn)
            ms.push_back(frame.ms);
    // Percentile picks by index and needs ascending order.
    std::sort(ms.begin(), ms.end());
    return ms;
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0.0;
    // Nearest rank, with the 0.5 for rounding: five samples at p = 0.5 give 0.5 * 4 + 0.5 = 2.5,
    // so index 2, the middle one. Four samples give 2.0, the upper of the middle two.
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

// Every allocation of the program is counted, so that the bench sees what a frame allocates. The
// sanitizers keep their own allocator, and there the count is not taken.
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer) && !defined(__SANITIZE_THREAD__) &&            \
    !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a lack of memory here, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace walks {

void BattleBench::Start() {
    // Earlier stages go first; otherwise a second Start would leave both pairs running and record
    // each frame twice.
    Stop();
    Recording& r = Rec();
    r.frames.clear();
    // Room for every frame of a run, so that recording allocates nothing while it counts.
    r.frames.reserve(100000);
    // Without an engine the recording stays empty, and the figures taken from it read 0.
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr)
        return;
    r.firstStage = engine->AddFrameStage("bench: frame start", engine::FrameStage::BeforeFrame, [] {
        Recording& rec = Rec();
        rec.started = std::chrono::steady_clock::now();
        rec.allocationsAtStart = allocations.load(std::memory_order_relaxed);
        rec.drawnAtStart = FramesDrawn();
    });
    // Added after the drawing stage, so it runs once the frame is drawn (or culled).
    r.lastStage = engine->AddFrameStage("bench: frame end", engine::FrameStage::AfterLateFrame, [] {
        Recording& rec = Rec();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - rec.started).count();
        // Both counters only grow, so the differences belong to this frame: 5000 allocations at
        // its start and 5012 now make 12.
        rec.frames.push_back({ms, allocations.load(std::memory_order_relaxed) - rec.allocationsAtStart,
                              FramesDrawn() > rec.drawnAtStart});
    });
}

void BattleBench::Stop() {
    Recording& r = Rec();
    if (engine::Engine* engine = engine::Engine::Current()) {
        if (r.firstStage >= 0)
            engine->RemoveFrameStage(r.firstStage);
        if (r.lastStage >= 0)
            engine->RemoveFrameStage(r.lastStage);
    }
    // Cleared even when there is no engine, so a repeated Stop removes nothing twice.
    r.firstStage = r.lastStage = -1;
}

double BattleBench::MedianStepMs() {
    return Percentile(Steps(false), 0.5);
}

double BattleBench::P99StepMs() {
    return Percentile(Steps(false), 0.99);
}

double BattleBench::AllocsPerFrame() {
    long long total = 0;
    int frames = 0;
    for (const Frame& frame : Rec().frames) {
        // Drawn frames are left out, so the cost of drawing does not raise the mean of the plain
        // steps.
        if (frame.drawn)
            continue;
        total += frame.allocations;
        ++frames;
    }
    return frames == 0 ? 0.0 : static_cast<double>(total) / frames;
}

double BattleBench::MedianDrawnMs() {
    return Percentile(Steps(true), 0.5);
}

int BattleBench::DrawnFrames() {
    return static_cast<int>(Steps(true).size());
}

int BattleBench::StepFrames() {
    return static_cast<int>(Steps(false).size());
}

int BattleBench::DrawCalls() {
    return engine::Graphics::DrawCalls();
}

void BattleBench::DrawNextFrame() {
    if (engine::FrameRenderer* drawing = engine::FrameRenderer::Current())
        drawing->DrawNextFrame();
}

bool BattleBench::SpawnEnemy(int gameMode, int level, int index) {
    const engine::Vector3 player =
        Zarn::BattlefieldUnitsMgr::Exist() ? Zarn::BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
    Zarn::UnitPos unitPos(Zarn::SpecificType::Planes, level);
    if (const auto points = Zarn::CfgDataCollection::GetBirthPointCfgData())
        unitPos.position = points->GetAIPoint(player, static_cast<Zarn::GameMode>(gameMode), index);
    const engine::Vector3 toPlayer = player - unitPos.position;
    // A zero offset has no direction to look along, so the angle is then left as it was.
    if (toPlayer.Magnitude() > 0.0f)
        unitPos.angle = engine::Quaternion::LookRotation(toPlayer).EulerAngles();
    return Zarn::Game::Container().CreateUnit(unitPos) != nullptr;
}

double BattleBench::FullscreenPassMs() {
    return bench::FullscreenPassMs();
}

} // namespace walks
