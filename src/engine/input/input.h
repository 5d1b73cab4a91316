#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/math/vector.h"

namespace engine {

enum class MouseButton { Left, Right };

/// A finger, or the mouse while it is free.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = 0;     ///< A finger's is 0 or more.
    Vec2 position;  ///< Pixels from the bottom left.
    bool down = false;
};

/// Whether the player's keys and mouse belong to the game or to a menu.
enum class InputFocus {
    Free,  ///< Nothing claims them: keys drive controls and the mouse points.
    Play,  ///< Keys drive controls and the mouse is captured.
    Menu,  ///< Something covers the game: keys drive nothing and the mouse points.
};

/// Fingers, keys and the mouse, and the controls that actions are bound to. It knows no device: whoever has one
/// reports to it at any time, and the reports take effect, in order, in the next frame's input phase.
///
/// A control is a value named by a path: "key/W" (SDL's name of the key), "mouse/left", "mouse/right" and
/// "mouse/motion" (this frame's pixels), the last three only while the mouse is captured. Any other path is virtual.
class Input final : public Tracked {
public:
    static Input& Current() { return Static<Input>(); }

    Input();

    // Reports from the device. Positions and motion are in pixels, with y up.
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);
    void MouseMove(Vec2 position, Vec2 motion);
    void SetMouseButton(MouseButton button, bool down);
    void SetKey(std::string_view name, bool down);
    void TypeText(std::string_view utf8);
    /// Lets go of every finger, key and button without clicking anything. Suspending the world does so by itself.
    void ReleaseAll();

    /// The window should hide the mouse and report its motion alone. Holding Tab frees it.
    bool IsMouseCaptured() const { return captured; }
    /// A text field has the focus, so the device should offer its keyboard.
    bool WantsText() const { return typist; }

    /// The free mouse, once it has been used, and the fingers that are down, oldest first.
    std::span<const Pointer> Pointers() const { return pointers; }
    bool IsKeyDown(std::string_view name) const;

    /// A button's is (1, 0) while it is held.
    Vec2 Control(std::string_view path) const;
    /// Actions hear of it before this returns.
    void SetControl(std::string_view path, Vec2 value);

    void SetFocus(InputFocus value) { focus = value; }
    /// While there is one, keys drive no controls.
    void SetTypist(Owner value) { typist = value; }

    Event<const Pointer&> Pressed;
    Event<const Pointer&> Released;
    Event<const Pointer&> Lost;  ///< It has gone without a proper release.
    Event<std::string_view> KeyPressed;
    Event<std::string_view> TextTyped;
    Event<> ControlChanged;
    Event<> Settled;  ///< This frame's reports have all been applied.

private:
    struct TouchReport {
        enum class Kind { Down, Move, Up } kind;
        int finger;
        Vec2 position;
    };
    struct MotionReport {
        Vec2 position;
        Vec2 motion;
    };
    struct ButtonReport {
        MouseButton button;
        bool down;
    };
    struct KeyReport {
        std::string name;
        bool down;
    };
    struct TextReport {
        std::string text;
    };
    struct ReleaseReport {};
    using Report = std::variant<TouchReport, MotionReport, ButtonReport, KeyReport, TextReport, ReleaseReport>;

    struct Key {
        std::string path;  ///< Of its control.
        bool down = false;
    };

    void ApplyReports();
    void Apply(const TouchReport& report);
    void Apply(const MotionReport& report);
    void Apply(const ButtonReport& report);
    void Apply(const KeyReport& report);
    void Apply(const TextReport& report);
    void Apply(const ReleaseReport& report);

    /// Brings the keys' controls and the capture in line with the focus.
    void RouteDevices();
    void ReleaseMouseControls();
    Pointer* FindPointer(int id);
    Pointer& Mouse();
    void RemovePointer(int id, const Event<const Pointer&>& notice);

    std::vector<Report> reports;
    std::vector<Report> applying;
    std::vector<Pointer> pointers;
    std::map<std::string, Vec2, std::less<>> controls;
    std::map<std::string, Key, std::less<>> keys;
    Vec2 mousePosition;
    Vec2 mouseMotion;
    InputFocus focus = InputFocus::Free;
    Owner typist;
    bool captured = false;
    bool wasSuspended = false;
};

}  // namespace engine
