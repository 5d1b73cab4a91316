#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {

/// Belongs to the process: lines are written before an application starts and after it has ended.
Log::Sink sink;

}  // namespace

void Log::SetSink(Sink newSink) {
    sink = std::move(newSink);
}

void Log::Write(Level level, std::string_view line) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    if (sink) {
        sink(level, line);
    } else {
        std::fputs(Format("{}{}\n", kPrefixes[static_cast<int>(level)], line).c_str(), stderr);
    }
}

}  // namespace engine
