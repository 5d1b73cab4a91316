/*
 * Runs a child process on a script, with its standard streams tied to files in a temporary folder,
 * so that no pipe can fill up and stall it. The constructor starts the child, Wait and Kill
 * collect its end and set the id to 0, and the answers and the log are read from the files at any
 * time.
 */
#include "soak/playtest_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace test {

PlaytestProcess::PlaytestProcess(const std::string& profile, std::uint64_t seed, std::string_view script) {
    std::ofstream(streams / "in") << script;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (streams / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (streams / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (streams / "log").c_str(), O_WRONLY | O_CREAT, 0600);

    // Built from the path of the running test binary, so the working directory does not matter.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    const std::string seedText = std::to_string(seed);
    const char* arguments[] = {program.c_str(), "--profile", profile.c_str(), "--seed", seedText.c_str(), nullptr};
    const int error = posix_spawn(&id, program.c_str(), &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::system_error(error, std::generic_category(), program);
}

int PlaytestProcess::Wait() {
    int status = 0;
    // The id is cleared here, so that the Kill in the destructor does nothing after a Wait.
    waitpid(std::exchange(id, 0), &status, 0);
    // An end by a signal, as after Kill, gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PlaytestProcess::Kill() {
    if (id == 0) return;
    kill(id, SIGKILL);
    Wait();
}

std::vector<playtest::Json> PlaytestProcess::Answers() const {
    std::vector<playtest::Json> answers;
    std::ifstream out(streams / "out");
    // A last line without its line feed is dropped, since a killed process may have left half an
    // answer there.
    for (std::string line; std::getline(out, line) && !out.eof();) answers.push_back(playtest::Json::parse(line));
    return answers;
}

std::string PlaytestProcess::Log() const {
    return engine::ReadFile(streams / "log").value_or("");
}

}  // namespace test
