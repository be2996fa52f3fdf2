/*
 * Runs a child process whose standard streams are files named 0, 1 and 2 in a temporary folder.
 * The input is written before the start, and the output can be read at any time without a pipe
 * that might fill up. ExitCode collects the child once and sets `ended`, which Signal and later
 * calls respect. The destructor asks the child to stop and then waits in the same way.
 */
#include "play/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include "engine/core/files.h"
#include "host/desktop/desktop_device.h"

namespace Testing {

Process::Process(std::vector<std::string> command, const std::string& input) {
    Engine::Files::Write(streams.Path() / "0", input);
    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        const auto file = streams.Path() / std::to_string(stream);
        // Without O_TRUNC the input written to file 0 survives the opening; O_CREAT makes files 1
        // and 2.
        posix_spawn_file_actions_addopen(&setUp, stream, file.c_str(), O_RDWR | O_CREAT, 0600);
    }
    // The programs must not depend on where they are started.
    posix_spawn_file_actions_addchdir_np(&setUp, streams.Path().c_str());

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The list points into the strings of `command` and must end with a null pointer.
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id, arguments[0], &setUp, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setUp);
    // posix_spawnp returns its error instead of setting errno. Throwing here also skips the
    // destructor, which would otherwise signal process 0, meaning the whole own group.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    Signal(SIGTERM);
    ExitCode();
}

void Process::Signal(int signal) const {
    // Once the child is collected, its id may belong to another process.
    if (!ended) kill(id, signal);
}

int Process::ExitCode() {
    // WNOHANG makes waitpid return 0 while the child runs. After a minute in vain it is killed,
    // and the result is then -9.
    if (!ended && !Eventually([this] { return waitpid(id, &status, WNOHANG) == id; })) {
        Signal(SIGKILL);
        waitpid(id, &status, 0);
    }
    ended = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Output() const {
    return Engine::Files::Read(streams.Path() / "1");
}

std::string Process::Errors() const {
    return Engine::Files::Read(streams.Path() / "2");
}

std::string ProgramPath(const std::string& name) {
    return Host::ExecutableFolder() / name;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace Testing
