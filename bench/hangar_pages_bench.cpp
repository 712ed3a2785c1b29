#include "bench/figure.h"
#include "bench/game_content.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kPages[] = {"MainPage",      "PopPage_PlaneInfo",     "PopPage_PlaneSell",   "CloseUpPage",
                                  "PopPage_Store", "PopPage_EquipmentPage", "PopPage_PlaneCharDev"};

// The first opening of each hangar, store and laboratory page, from its packed template as the game loads it: reading
// the template, building its objects and bindings under the canvas, the sprites and texts they
// load, and the page's first frame, with nothing drawn. Milliseconds per page, in the order above.
const std::vector<double>& FirstOpenings() {
    static std::vector<double> samples;
    if (!samples.empty())
        return samples;
    bench::PageStage stage;
    // The hangar opens after the login scene has shown its pages, so the fonts and text caches are
    // warm: a page of the login comes first and is not counted.
    stage.Build("ConfirmPage");
    stage.Frame();
    for (const char* name : kPages) {
        const auto start = std::chrono::steady_clock::now();
        stage.Build(name);
        stage.Frame();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return samples;
}

double MedianOpening() {
    std::vector<double> sorted = FirstOpenings();
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double SlowestOpening() {
    const auto& samples = FirstOpenings();
    return *std::max_element(samples.begin(), samples.end());
}

const bench::Figure kPageOpen("page_open_ms", MedianOpening);
const bench::Figure kPageOpenMax("page_open_max_ms", SlowestOpening);

} // namespace
