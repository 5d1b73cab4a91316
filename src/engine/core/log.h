#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// `Format("x{}", count)`. A pattern that is only known at run time goes in as `Runtime(pattern)`.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}
inline auto Runtime(std::string_view pattern) {
    return fmt::runtime(pattern);
}

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Lines go to standard error until a sink is set.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, Format(pattern, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace engine
