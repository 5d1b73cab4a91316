/*
 * Builds one text out of any mix of values and hands it to the engine's log. Join does the gluing
 * for Log, LogError and LogColor, while LogEvent and the two-argument LogError lay out their own
 * lines.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

/// Log lines put together from several values.
namespace Quorvel::DebugCustom {

template <class... Items>
std::string Join(const Items&... items) {
    // The first exchange yields the empty separator and leaves "__" for the later ones, so Join(1,
    // "a") gives "1__a".
    std::string line;
    const char* separator = "";
    ((line += engine::Format("{}{}", std::exchange(separator, "__"), items)), ...);
    return line;
}

template <class... Items>
void Log(const Items&... items) {
    engine::Log::Info("{}", Join(items...));
}

template <class... Items>
void LogError(const Items&... items) {
    engine::Log::Error("{}", Join(items...));
}

// Chosen over the list form when the second of two arguments is a tracked object, whose path then
// leads the line.
template <class Content, std::derived_from<engine::Tracked> Context>
void LogError(const Content& content, const Context& context) {
    engine::Log::Error("{}: {}", context.Path(), content);
}

inline void LogEvent(std::string_view content, const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string pairs;
    for (const auto& [key, value] : parameters) {
        pairs += engine::Format("{}[{}, {}]", pairs.empty() ? "" : " --- ", key, value);
    }
    engine::Log::Info("{0} | params: {1}", content, pairs);
}

template <class... Items>
void LogColor(const Items&... items) {
    engine::Log::Info("<color=\"#ffa500ff\">{}</color>", Join(items...));
}

}  // namespace Quorvel::DebugCustom
