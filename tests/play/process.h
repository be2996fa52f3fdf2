#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace Testing {

/// A child process whose output is collected. It is ended with this object if it still runs then.
class Process {
public:
    /// The command may begin with "env" and its settings.
    explicit Process(std::vector<std::string> command, const std::string& input = {});
    ~Process();

    void Signal(int signal) const;
    /// Waits for the end. A signal that ended it counts as its negative number.
    int ExitCode();
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder streams;
    pid_t id = 0;
    bool ended = false;
    int status = 0;
};

/// Where one of the project's programs has been built.
std::string ProgramPath(const std::string& name);
/// For other processes, which keep real time: asks again and again, and gives up after a minute.
bool Eventually(const std::function<bool()>& condition);

}  // namespace Testing
