#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake/core/files.h"

namespace Bake {

/// Work that depends on nothing but its inputs and writes nowhere but into its folders.
struct Job {
    std::string name;
    std::vector<Path> inputs;
    std::vector<std::string> folders;  ///< Relative to the output folder.
    std::function<void()> run;
};

struct Report {
    std::vector<std::string> baked;  ///< The jobs that were out of date and succeeded.
    std::vector<std::string> errors;
};

/// Runs the jobs that are out of date, on all cores, and removes what jobs that no longer exist left behind.
Report RunJobs(const std::vector<Job>& jobs, const Path& output, std::uint64_t toolVersion);

}  // namespace Bake
