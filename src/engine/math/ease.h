#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on.
float Evaluate(Ease ease, float t);

}  // namespace engine
