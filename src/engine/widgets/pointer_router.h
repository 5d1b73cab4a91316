#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer_event.h"

namespace engine {

/// Brings fingers, the mouse and hotkeys to the widgets on the screen, and tells the input whether the game is covered.
class PointerRouter final : public Tracked {
public:
    PointerRouter();

private:
    /// What one pointer has to do with which widgets.
    struct Contact {
        int id = 0;
        Vec2 position;  ///< As of its press or its last drag.
        Ref<Object> hovered;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
    };

    void OnPressed(const Pointer& pointer);
    void OnReleased(const Pointer& pointer);
    void OnLost(const Pointer& pointer);
    void OnKey(std::string_view key);
    void OnSettled();

    Contact& ContactOf(const Pointer& pointer);
    static void Hover(Contact& contact, const Pointer& pointer, Ref<Object> target);
    static void Drag(Contact& contact, const Pointer& pointer);
    static void LetGo(Contact& contact, const Pointer& pointer, bool click);

    std::vector<Contact> contacts;
};

}  // namespace engine
