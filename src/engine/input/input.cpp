/*
 * Queues what devices report and applies it once a frame, in the input phase. ApplyReports first
 * handles a change of suspension and brings the routing up to date, then passes each report to its
 * Apply overload, which updates pointers, keys or controls and raises events as it goes.
 * RouteDevices decides from the focus, the typist and the suspension whether keys drive controls
 * and whether the mouse is captured. Settled comes last, when the frame's state is complete.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kKeyPrefix = "key/";
constexpr std::string_view kMouseLeft = "mouse/left";
constexpr std::string_view kMouseRight = "mouse/right";
constexpr std::string_view kMouseMotion = "mouse/motion";
constexpr std::string_view kFreeMouseKey = "Tab";

Vec2 ButtonValue(bool down) {
    return {down ? 1 : 0, 0};
}

}  // namespace

Input::Input() {
    During(Phase::Input).Add(this, &Input::ApplyReports);
}

void Input::TouchDown(int finger, Vec2 position) {
    reports.emplace_back(TouchReport{TouchReport::Kind::Down, finger, position});
}

void Input::TouchMove(int finger, Vec2 position) {
    reports.emplace_back(TouchReport{TouchReport::Kind::Move, finger, position});
}

void Input::TouchUp(int finger, Vec2 position) {
    reports.emplace_back(TouchReport{TouchReport::Kind::Up, finger, position});
}

void Input::MouseMove(Vec2 position, Vec2 motion) {
    reports.emplace_back(MotionReport{position, motion});
}

void Input::SetMouseButton(MouseButton button, bool down) {
    reports.emplace_back(ButtonReport{button, down});
}

void Input::SetKey(std::string_view name, bool down) {
    // The name is copied because the report is read in a later phase, when the caller's text may
    // be gone.
    reports.emplace_back(KeyReport{std::string(name), down});
}

void Input::TypeText(std::string_view utf8) {
    reports.emplace_back(TextReport{std::string(utf8)});
}

void Input::ReleaseAll() {
    reports.emplace_back(ReleaseReport{});
}

bool Input::IsKeyDown(std::string_view name) const {
    const auto found = keys.find(name);
    return found != keys.end() && found->second.down;
}

Vec2 Input::Control(std::string_view path) const {
    const auto found = controls.find(path);
    return found == controls.end() ? Vec2() : found->second;
}

void Input::SetControl(std::string_view path, Vec2 value) {
    // An empty path stands for an unbound control. Writing an equal value raises nothing, so
    // callers can set controls freely without checking for a change.
    if (path.empty() || Control(path) == value) return;
    auto found = controls.find(path);
    if (found == controls.end()) found = controls.emplace(path, Vec2()).first;
    found->second = value;
    // Raised after the value is stored, so handlers that read the control get the new one.
    ControlChanged.Raise();
}

void Input::ApplyReports() {
    const bool suspended = World::Current().IsSuspended();
    // Both the start and the end of a suspension let go of everything, ahead of the queued
    // reports. The new state is stored first, because the release routes the devices by it.
    if (std::exchange(wasSuspended, suspended) != suspended) Apply(ReleaseReport{});
    // The focus and the typist are plain settings that may have changed since the last frame; they
    // take effect here.
    RouteDevices();

    // A handler may report in its turn; that waits for the next frame.
    applying.swap(reports);
    for (const Report& report : applying) std::visit([this](const auto& one) { Apply(one); }, report);
    applying.clear();

    // Motions of (3, 0) and (2, 1) in one frame give (5, 1). The sum is reset in the same step, so
    // a frame without motion brings the control back to zero.
    SetControl(kMouseMotion, std::exchange(mouseMotion, {}));
    Settled.Raise();
}

void Input::Apply(const TouchReport& report) {
    if (report.kind == TouchReport::Kind::Down) {
        // If the finger is still listed from an earlier touch, that touch is lost first, which
        // keeps ids unique.
        RemovePointer(report.finger, Lost);
        Pressed.Raise(pointers.emplace_back(Pointer{report.finger, report.position, true}));
    } else if (Pointer* pointer = FindPointer(report.finger)) {
        pointer->position = report.position;
        if (report.kind == TouchReport::Kind::Up) RemovePointer(report.finger, Released);
    }
}

void Input::Apply(const MotionReport& report) {
    // Kept even while captured, so that a freed mouse reappears at the last reported place.
    mousePosition = report.position;
    if (captured) {
        mouseMotion += report.motion;
    } else {
        Mouse().position = report.position;
    }
}

void Input::Apply(const ButtonReport& report) {
    if (captured) {
        SetControl(report.button == MouseButton::Left ? kMouseLeft : kMouseRight, ButtonValue(report.down));
    } else if (report.button == MouseButton::Left && std::exchange(Mouse().down, report.down) != report.down) {
        (report.down ? Pressed : Released).Raise(Mouse());
    }
}

void Input::Apply(const KeyReport& report) {
    Key& key = keys[report.name];
    if (key.path.empty()) key.path.append(kKeyPrefix).append(report.name);
    // Repeats of a held key end here, so KeyPressed comes once for each press.
    if (std::exchange(key.down, report.down) == report.down) return;
    // Routed before the event, so handlers find the key's control already set, and Tab frees or
    // recaptures the mouse at once.
    RouteDevices();
    if (report.down) KeyPressed.Raise(report.name);
}

void Input::Apply(const TextReport& report) {
    TextTyped.Raise(report.text);
}

void Input::Apply(const ReleaseReport&) {
    while (!pointers.empty()) RemovePointer(pointers.back().id, Lost);
    for (auto& [name, key] : keys) key.down = false;
    ReleaseMouseControls();
    RouteDevices();
}

void Input::RouteDevices() {
    // The keys' own state is kept apart from their controls: a key held while a menu opens drops
    // its control to zero, and drives it again when the menu closes if it is still down.
    const bool playing = focus != InputFocus::Menu && !typist && !wasSuspended;
    for (const auto& [name, key] : keys) SetControl(key.path, ButtonValue(key.down && playing));

    captured = playing && focus == InputFocus::Play && !IsKeyDown(kFreeMouseKey);
    if (captured) {
        // Repeated calls while captured find no mouse pointer, so Lost is raised only when there
        // was one.
        RemovePointer(Pointer::kMouse, Lost);
    } else {
        ReleaseMouseControls();
    }
}

void Input::ReleaseMouseControls() {
    SetControl(kMouseLeft, {});
    SetControl(kMouseRight, {});
}

Pointer* Input::FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

Pointer& Input::Mouse() {
    Pointer* mouse = FindPointer(Pointer::kMouse);
    return mouse ? *mouse : pointers.emplace_back(Pointer{Pointer::kMouse, mousePosition});
}

void Input::RemovePointer(int id, const Event<const Pointer&>& notice) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    if (found == pointers.end()) return;
    // The copy outlives the erasure, and erasing before the notice means that handlers no longer
    // find the pointer in the list.
    const Pointer gone{id, found->position, false};
    pointers.erase(found);
    notice.Raise(gone);
}

}  // namespace engine
