/*
 * Plays tweens and timelines of tweens. Once a frame the tween phase ticks the states in the
 * shared list; a tick spends the delay first, then moves the position, which becomes a loop, a
 * fraction and an eased value that is applied and handed on to the parts. A nested state skips its
 * own tick, because its timeline drives it through MoveTo and Rewind. Callbacks may kill a tween
 * halfway through a step, so IsActive is asked again after them.
 */
#include "engine/motion/tween_state.h"

#include <ranges>

#include "engine/core/fault.h"
#include "engine/core/frame.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace engine {

namespace {

/// Thirty frames of a sixtieth of a second have to count as half a second.
constexpr float kRoundingSlack = 1e-5f;

}  // namespace

void TweenState::Callback::operator()() const {
    // A copy, since it may replace itself.
    if (call && !owner.WasDestroyed()) Guard(owner, std::function(call));
}

std::shared_ptr<TweenState> TweenState::Start(Owner target, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = std::max(seconds, 0.0f);
    Static<Tweens>().list.push_back(state);
    return state;
}

void TweenState::Tick() {
    if (!playing || nested || !IsActive()) return;
    try {
        Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (...) {
        ReportFault(target);
        Kill();
    }
}

void TweenState::Advance(float seconds) {
    if (seconds <= 0) return;
    if (!backwards && waited < delay) {
        waited += seconds;
        if (waited + kRoundingSlack < delay) return;
        // With a delay of 0.5 and 0.48 waited, a frame of 0.05 makes 0.53 and leaves 0.03 for the
        // motion.
        seconds = std::max(waited - delay, 0.0f);
        waited = delay;
    }
    Begin(true);
    const double next = position + (backwards ? -seconds : seconds);
    const bool arrives = backwards ? next <= kRoundingSlack : next + kRoundingSlack >= Length();
    if (arrives) {
        Finish();
    } else {
        MoveTo(next, true);
    }
}

void TweenState::Begin(bool notify) {
    if (notify && !std::exchange(started, true)) onStart();
    if (!begin || !IsActive()) return;
    // Emptied before it is called, so the motion is set up once, at the first move.
    Tween::Motion motion = std::exchange(begin, {})();
    apply = std::move(motion.apply);
    // Until now the duration held a speed: a distance of 10 at 4 a second lasts 2.5 seconds.
    if (speedBased && !nested) duration = duration > 0 ? motion.distance / duration : 0;
}

int TweenState::LoopAt(double seconds) const {
    const int last = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    // The cap keeps the very end in the last loop: at 6 seconds, three loops of 2 give index 2,
    // not 3.
    return duration > 0 ? static_cast<int>(std::min<double>(seconds / duration, last)) : last;
}

void TweenState::MoveTo(double seconds, bool notify) {
    Begin(notify);
    if (!IsActive()) return;
    seconds = std::clamp(seconds, 0.0, Length());
    const int previousLoop = LoopAt(position);
    const int loop = LoopAt(seconds);
    position = seconds;

    if (!parts.empty() && loop > previousLoop) {
        // Brings the old loop to its end first, so that parts due in its last moments still run
        // before they are rewound.
        Show(previousLoop, 1, notify);
        if (loopMode == LoopMode::Restart) ShowParts(-1, false);
    }
    const bool atEnd = seconds >= Length() && !backwards;
    Show(loop, atEnd || duration <= 0 ? atEnd : static_cast<float>(seconds / duration - loop), notify);
    if (notify && IsActive()) onUpdate();
}

void TweenState::Show(int loop, float fraction, bool notify) {
    if (loopMode == LoopMode::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float eased = curve ? curve->Evaluate(fraction) : Evaluate(ease, fraction);
    if (apply) apply(eased);
    ShowParts(eased * duration, notify);
}

void TweenState::ShowParts(float seconds, bool notify) {
    // Later parts are undone first, so that each hands the value back as it found it.
    for (const Part& part : std::views::reverse(parts)) {
        if (seconds < part.start) part.tween->Rewind();
    }
    for (std::size_t i = 0; i < parts.size() && seconds >= parts[i].start && IsActive(); ++i) {
        TweenState& part = *parts[i].tween;
        const bool ends = seconds - parts[i].start + kRoundingSlack >= part.Length();
        // A part that has ended stays untouched, so its onComplete runs once until a rewind, or a
        // move back before its end, clears the flag.
        if (!part.IsActive() || (ends && part.complete)) continue;
        part.complete = ends;
        part.MoveTo(ends ? part.Length() : seconds - parts[i].start, notify);
        if (ends && notify && part.IsActive()) part.onComplete();
    }
}

void TweenState::Rewind() {
    if (IsActive() && (started || complete || position > 0)) {
        if (apply) apply(curve ? curve->Evaluate(0) : 0);
        ShowParts(-1, false);
    }
    position = 0;
    started = complete = false;
}

void TweenState::Finish() {
    // Needed before Length is read, since a speed-based tween learns its duration only here.
    Begin(true);
    MoveTo(backwards ? 0 : Length(), true);
    if (!IsActive()) return;
    playing = false;
    complete = !backwards;
    if (!reusable) Kill();
    onComplete();
}

void TweenState::Kill() {
    killed = true;
    for (const Part& part : parts) part.tween->Kill();
}

Tweens::Tweens() {
    During(Phase::Tweens).Add(this, &Tweens::Tick);
}

void Tweens::Tick() {
    // The count is taken beforehand, so tweens that callbacks start wait for the next frame; an
    // index survives the list growing meanwhile.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) list[i]->Tick();
    std::erase_if(list, [](const auto& tween) {
        if (tween->IsActive()) return false;
        tween->Kill();
        // A callback may hold its own tween's handle.
        tween->onStart = tween->onUpdate = tween->onComplete = {};
        return true;
    });
}

}  // namespace engine
