#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "sdk/utilities/singleton.h"

namespace Corvale::UI {

/// A message with a button to dismiss it. There is one, which outlives scenes.
class PopupDialogCanvas final : public Singleton<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupDialogCanvas", true};

    static void Describe(engine::Type<PopupDialogCanvas>& type);

    bool IsShow() const { return isShow; }
    void SetIsShow(bool value) { isShow = value; }

    void Show(const std::string& message);
    void Hide();

private:
    void OnCreate() override;

    bool isShow = false;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> btnClose;
};

}  // namespace Corvale::UI
