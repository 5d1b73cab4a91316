/*
 * Implements the handle through which tweens are set up and steered, and the sequences built from
 * them. A handle only shares a TweenState: setters write into it through With, and playback calls
 * change its direction, position and flags. A Sequence takes other tweens in as parts of its own
 * state and grows its duration to cover them. The functions that work by target search the shared
 * list of tweens instead.
 */
#include "engine/motion/tween.h"

#include "engine/core/statics.h"
#include "engine/motion/tween_state.h"

namespace engine {

namespace {

/// A list of its own, since what is done to each may start more.
std::vector<std::shared_ptr<TweenState>> TweensOf(Owner target) {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : Static<Tweens>().list) {
        // Delayed calls do not answer to their target, so killing or completing by target passes
        // them by.
        if (tween->target == target && tween->answersToTarget && tween->IsActive()) found.push_back(tween);
    }
    return found;
}

/// Holds the state, since a callback may drop the last handle.
void CompleteTween(std::shared_ptr<TweenState> state) {
    // A part is left to its sequence, and an endless loop has no end to jump to. One that is
    // already complete is skipped, unless it is set to run backwards.
    if (state->IsActive() && !state->nested && state->loops >= 0 && (!state->complete || state->backwards)) {
        state->Finish();
    }
}

}  // namespace

Tween::Tween(Owner target, float seconds, std::function<Motion()> begin) : state(TweenState::Start(target, seconds)) {
    state->begin = std::move(begin);
}

// Does nothing on a tween that is over or was never set, so setters can be chained on any handle.
// `T` is deduced from the member alone, which lets callers pass std::nullopt or a braced pair as
// the value.
template <class T>
Tween Tween::With(T TweenState::*setting, std::type_identity_t<T> value) const {
    if (IsActive()) (*state).*setting = std::move(value);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    // Drops a curve set earlier, so that it cannot outlast the newer choice.
    return With(&TweenState::ease, ease).With(&TweenState::curve, std::nullopt);
}

Tween Tween::Ease(Curve curve) const {
    return With(&TweenState::curve, std::move(curve));
}

Tween Tween::Delay(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::Unscaled(bool unscaled) const {
    return With(&TweenState::unscaled, unscaled);
}

Tween Tween::SpeedBased() const {
    return With(&TweenState::speedBased, true);
}

Tween Tween::Loops(int count, LoopMode mode) const {
    // A count of 0 is taken as one run.
    return With(&TweenState::loops, count == 0 ? 1 : count).With(&TweenState::loopMode, mode);
}

Tween Tween::Reusable() const {
    return With(&TweenState::reusable, true);
}

Tween Tween::OnStart(Owner owner, std::function<void()> callback) const {
    return With(&TweenState::onStart, {owner, std::move(callback)});
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> callback) const {
    return With(&TweenState::onUpdate, {owner, std::move(callback)});
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
    return With(&TweenState::onComplete, {owner, std::move(callback)});
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && state->playing;
}

bool Tween::IsComplete() const {
    return state && state->complete;
}

float Tween::Progress() const {
    // An unset handle gives 0. Without a length there is nothing to divide by, so the result is 1
    // when complete and 0 before.
    if (!state || state->Length() <= 0) return IsComplete();
    return static_cast<float>(state->position / state->Length());
}

float Tween::Duration() const {
    return state ? state->duration : 0;
}

void Tween::Pause() const {
    With(&TweenState::playing, false);
}

void Tween::Play() const {
    // Only plays if there is way left in its direction: backwards from a position above 0,
    // forwards until complete.
    if (IsActive()) state->playing = state->backwards ? state->position > 0 : !state->complete;
}

void Tween::PlayForward() const {
    With(&TweenState::backwards, false).Play();
}

void Tween::PlayBackwards() const {
    // Clears `complete`, since a finished tween has its whole way back to go.
    With(&TweenState::backwards, true).With(&TweenState::complete, false).Play();
}

void Tween::Restart() const {
    if (!IsActive()) return;
    state->Rewind();
    // Lets the delay run again. PlayForward comes last because Play looks at `complete`, which
    // must not be judged before the rewind.
    state->waited = 0;
    PlayForward();
}

void Tween::GoTo(float seconds) const {
    if (!IsActive()) return;
    // Counts the delay as served, so that playing on from here does not wait again.
    state->waited = state->delay;
    state->MoveTo(seconds, false);
    state->complete = state->position >= state->Length();
    Pause();
}

void Tween::Complete() const {
    if (state) CompleteTween(state);
}

void Tween::Kill() const {
    if (state) state->Kill();
}

Wait Tween::operator co_await() const {
    // The copied handle keeps the state alive during the wait. Both tests are needed: a killed
    // tween never completes, and a reusable one stays active after completing.
    return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence::Sequence(Owner target) : Tween(TweenState::Start(target, 0)) {
    // The parts bring their own easing, which a second one over the whole timeline would distort.
    state->ease = Ease::Linear;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Appending 1 second, joining 2 and appending again starts them at 0, 0 and 2, since the end
    // is that of the longest part.
    state->lastAppended = state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(state->lastAppended, tween);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (!tween.IsActive()) return *this;
    TweenState& part = *tween.state;
    part.nested = true;
    // An endless part would leave the sequence without an end, so it plays once.
    part.loops = std::max(part.loops, 1);
    const float start = seconds + part.delay;
    // Keeps the parts sorted by start, and those with equal starts in the order they were added.
    state->parts.insert(std::ranges::upper_bound(state->parts, start, {}, &TweenState::Part::start),
                        {start, tween.state});
    // Inserted at 2 with a delay of 0.5 and a length of 1, a part starts at 2.5 and moves the end
    // to at least 3.5. The length is read now, so the part's settings must be final.
    state->duration = std::max(state->duration, start + static_cast<float>(part.Length()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after this starts together with the interval, not after it.
    state->lastAppended = state->duration;
    state->duration += std::max(seconds, 0.0f);
    return *this;
}

void KillTweens(Owner target) {
    for (const auto& tween : TweensOf(target)) tween->Kill();
}

void CompleteTweens(Owner target) {
    for (const auto& tween : TweensOf(target)) CompleteTween(tween);
}

bool IsTweening(Owner target) {
    return std::ranges::any_of(Static<Tweens>().list, [&](const auto& tween) {
        // Paused tweens do not count here, though KillTweens still reaches them.
        return tween->target == target && tween->answersToTarget && tween->IsActive() && tween->playing;
    });
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
    // A tween with no start step: it moves nothing and only lets the time pass until OnComplete.
    return Tween(owner, seconds, {}).With(&TweenState::answersToTarget, false).OnComplete(owner, std::move(callback));
}

}  // namespace engine
