#pragma once

#include <sys/types.h>

#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace test {

/// The playtest program beside this one, working through a script in a process of its own.
class PlaytestProcess {
public:
    PlaytestProcess(const std::string& profile, std::uint64_t seed, std::string_view script);
    ~PlaytestProcess() { Kill(); }

    /// Waits for it to end by itself, and gives its exit code.
    int Wait();
    /// Ends it without warning.
    void Kill();

    /// The commands that it has answered so far.
    std::vector<playtest::Json> Answers() const;
    std::string Log() const;

private:
    playtest::TemporaryFolder streams;
    pid_t id = 0;  ///< 0 once it has ended.
};

}  // namespace test
