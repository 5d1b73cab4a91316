#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

/// Belongs to the process: lines are written before an application starts and after it has ended.
Log::Sink sink;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

std::string DottedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "engine::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

void Log::SetSink(Sink newSink) {
    sink = std::move(newSink);
}

void Log::Write(Level level, std::string_view line) {
    if (sink) return sink(level, line);
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fputs(Format("{}{}\n", kPrefixes[static_cast<int>(level)], line).c_str(), stderr);
}

}  // namespace engine
