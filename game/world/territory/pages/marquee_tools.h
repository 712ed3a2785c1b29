#pragma once

#include "engine/base/date_time.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/widgets/text/image_text.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Sequence;
} // namespace engine

namespace Zarn {

/// The rolling notice on the world map of today's next territory battles: one line for each
/// region whose battle starts at the earliest battle time still to come today, with the time, the
/// region, the defender, a versus badge and the attacker. One line stands still; several rise
/// into view in turn, stay, and rise out, for as long as the notice shows.
class MarqueeTools : public engine::Component {
public:
    static constexpr const char* kVsCode = "<sprite name=Join_War_VS scale=0.88 />";

    engine::Ref<ImageText> imageText;
    /// The battle time (server seconds) of the lines shown; 0 when none was found.
    double curMarqueeTm = 0.0;
    float moveDuration = 0.5f;
    float stayDuration = 5.0f;

    /// Builds the lines again once the battle time announced has come; stops with none left.
    void Show();
    /// The lines of the earliest battle time still to come on the local day `today`, for the
    /// server time `now`; `earliest` is that time, or 0 when there is none.
    static std::vector<std::string> GetMarquee(double now, engine::DateTime today, double& earliest);
    void ReStart();
    void FillImageText();
    void Stop();
    void Reset();

    const std::vector<std::string>& Lines() const { return _scrollQueue; }
    std::int32_t CurIndex() const { return _curIndex; }

    static constexpr engine::Vector2 kStayPos{0.0f, 10.0f};
    static constexpr engine::Vector2 kStartPos{0.0f, -90.0f};
    static constexpr engine::Vector2 kEndPos{0.0f, 110.0f};

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    void Place(engine::Vector2 from, engine::Vector2 to, float t);

    engine::RectTransform* _mRectTf = nullptr;
    std::int32_t _curIndex = 0;
    std::shared_ptr<engine::Sequence> _sequence;
    std::vector<std::string> _scrollQueue;
};

} // namespace Zarn
