/*
 * Drives an endless reel by moving a single `offset` and wrapping the items around the one at
 * `index`. `Update` places the items from `positions` plus `offset`; `Spin` lowers `offset` at a
 * falling speed and passes `index` on as items cross zero; `Settle` then glides the winner to the
 * centre and reports it.
 */
#include "ui/meta/ad_break/reward_wheel.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Corvale::Hushnook {
namespace {

constexpr float kSettleSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(RewardWheel);

void RewardWheel::Describe(engine::Type<RewardWheel>& type) {
    type.Field("index", &RewardWheel::index)
        .Field("space", &RewardWheel::space)
        .Field("initialSpinSpeedRange", &RewardWheel::initialSpinSpeedRange)
        .Field("spinTime", &RewardWheel::spinTime)
        .Required("viewport", &RewardWheel::viewport)
        .Field("fx", &RewardWheel::fx)
        .Operation("StartSpinning", &RewardWheel::StartSpinning);
}

void RewardWheel::ForceSetUp() {
    positions.resize(Count());
    UpdatePositions();
}

void RewardWheel::UpdatePositions() {
    const float half = viewport->Size().x / 2;
    const int count = std::min(Count(), static_cast<int>(positions.size()));
    if (half <= 0) return;
    // Each side ends after one round at the latest, which items without width would never get past.
    float x = 0;
    // Five items 100 wide with a `space` of 10 make the viewport 540 wide, so `half` is 270: this
    // side gets 0, 110 and 220, and the other gets -110 and -220.
    for (int step = 0; step < count && x <= half; ++step) {
        const int child = (index + step) % count;
        positions[child] = x;
        x += Pitch(child);
    }
    x = 0;
    for (int step = 0; step < count && x > -half; ++step) {
        const int child = (index + count - step) % count;
        positions[child] = x;
        x -= Pitch(child);
    }
}

void RewardWheel::OnValidate() {
    float width = -space;
    for (int child = 0; child < Count(); ++child) width += Pitch(child);
    viewport->SetSizeDelta({width, viewport->SizeDelta().y});
}

void RewardWheel::StartSpinning() {
    StopRoutines();
    // `Spin` takes a remainder by `Count()`, so it must not run on an empty reel.
    if (Count() > 0) Run(Spin());
}

void RewardWheel::Update() {
    OnValidate();
    ForceSetUp();
    for (int child = 0; child < Count(); ++child) Item(child).SetAnchoredPosition({positions[child] + offset, 0});
}

engine::Routine RewardWheel::Spin() {
    const float initialSpinSpeed = QuorvelExtensions::Random(initialSpinSpeedRange);
    float speed = initialSpinSpeed;
    for (float elapsed = 0; elapsed < spinTime;) {
        offset -= speed * engine::Time::UnscaledDelta();
        co_await engine::NextFrame();
        elapsed += engine::Time::UnscaledDelta();
        // What remains of the speed is the cube of the share of time left: halfway through, 4000
        // units a second have dropped to 500.
        speed = initialSpinSpeed * (1 - engine::Evaluate(engine::Ease::OutCubic, elapsed / spinTime));
        const int next = (index + 1) % Count();
        if (XOf(next) < 0) Rebase(next);
    }
    Settle();
}

void RewardWheel::Settle() {
    int nearest = 0;
    for (int child = 1; child < Count(); ++child) {
        // Items right of zero are passed over. With items 0 to 4 at 200, -240, -130, -20 and 90,
        // item 2 is taken and then item 3, and `offset` glides from -20 to 0.
        if (XOf(child) > 0 || std::abs(XOf(child)) >= std::abs(XOf(nearest))) continue;
        nearest = child;
        Rebase(child);
    }
    engine::TweenFromTo(this, offset, 0.0f, kSettleSeconds, [this](float value) { offset = value; })
        .Unscaled()
        .OnComplete(this, [this] {
            SpinningCompleted.Raise(index);
            if (fx) fx->Play();
        });
}

void RewardWheel::Rebase(int child) {
    index = child;
    // The child's own entry in `positions` becomes 0 at the next update, so `offset` has to take
    // over the place where it stands, or the reel would jump.
    offset = XOf(child);
}

}  // namespace Corvale::Hushnook
