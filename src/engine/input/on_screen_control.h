#pragma once

#include "engine/scene/object.h"

namespace engine {

/// The base of widgets that write a virtual control. The control returns to zero when the widget is disabled.
class OnScreenControl : public Component {
public:
    static void Describe(Type<OnScreenControl>& type);

    const std::string& controlPathInternal() const { return controlPath; }
    void SetControlPathInternal(std::string path);

protected:
    void OnDisable() override { SendValue(0); }

    void SendValue(Vec2 value) const;
    void SendValue(float value) const { SendValue(Vec2(value, 0)); }

private:
    std::string controlPath;
};

}  // namespace engine
