/*
 * Runs jobs only when their inputs, the tool's version or their outputs have changed, judged by a
 * stamp kept for each job inside the output folder. RunJobs creates and locks that folder, clears
 * what earlier jobs left, then lets threads draw job numbers from one shared counter until none
 * remain. The threads share a report behind a mutex, and a job that throws adds an error without
 * stopping the others.
 */
#include "bake/core/jobs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/core/source_error.h"

namespace Bake {
namespace {

constexpr auto kStampFolder = ".stamps";

/// Makes two presets that build at the same time take turns.
class FolderLock {
public:
    // The lock belongs to the open file, so O_CLOEXEC keeps a program started meanwhile from
    // inheriting the descriptor and holding the lock on.
    explicit FolderLock(const Path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor < 0 || flock(descriptor, LOCK_EX) != 0) throw SourceError(folder, "", "can't be locked");
    }
    ~FolderLock() { close(descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

/// What went in and what came out, so that a deleted or cut-short output is baked again too.
std::string Stamp(const Job& job, const Path& output, std::uint64_t inputs) {
    // This line has no slash, which is how RemoveOrphans tells it from the file lines.
    std::string stamp = fmt::format("{:016x}\n", inputs);
    for (const auto& folder : job.folders) {
        for (const auto& file : FilesIn(output / folder)) {
            stamp += fmt::format("{} {}\n", file.lexically_relative(output).string(), std::filesystem::file_size(file));
        }
    }
    return stamp;
}

bool RunIfOutOfDate(const Job& job, const Path& output, std::uint64_t toolVersion) {
    const Path stamp = output / kStampFolder / job.name;
    const auto inputs = Fingerprint(job.inputs, toolVersion);
    if (std::filesystem::exists(stamp) && ReadFile(stamp) == Stamp(job, output, inputs)) return false;

    // Outputs and stamp go before the job runs, so a job that throws leaves no stamp and is tried
    // again next time.
    for (const auto& folder : job.folders) std::filesystem::remove_all(output / folder);
    std::filesystem::remove(stamp);
    job.run();
    // The fingerprint dates from before the run, so an input edited meanwhile makes the next run
    // bake again.
    WriteFile(stamp, Stamp(job, output, inputs));
    return true;
}

/// Removes the files that a stamp lists and no present job would write.
void RemoveOrphans(const std::vector<Job>& jobs, const Path& output) {
    std::set<Path> names, folders;
    for (const auto& job : jobs) {
        names.insert(job.name);
        folders.insert(job.folders.begin(), job.folders.end());
    }
    for (const auto& stamp : FilesIn(output / kStampFolder)) {
        for (const auto& line : Split(ReadFile(stamp), "\n")) {
            // The size follows the last space, so names may hold spaces: "data/a b.json 12" gives
            // "data/a b.json".
            const Path file = line.substr(0, line.rfind(' '));
            if (!file.has_parent_path() || folders.contains(file.parent_path())) continue;
            std::error_code notEmptyYet;
            std::filesystem::remove(output / file);
            // Fails while the folder still holds files, which the error code absorbs; after its
            // last file the folder goes too.
            std::filesystem::remove(output / file.parent_path(), notEmptyYet);
        }
        if (!names.contains(stamp.filename())) std::filesystem::remove(stamp);
    }
}

}  // namespace

Report RunJobs(const std::vector<Job>& jobs, const Path& output, std::uint64_t toolVersion) {
    std::filesystem::create_directories(output);
    const FolderLock lock(output);
    RemoveOrphans(jobs, output);

    Report report;
    std::mutex reportMutex;
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (auto index = next++; index < jobs.size(); index = next++) {
            try {
                if (!RunIfOutOfDate(jobs[index], output, toolVersion)) continue;
                std::scoped_lock guard(reportMutex);
                report.baked.push_back(jobs[index].name);
            } catch (const std::exception& error) {
                std::scoped_lock guard(reportMutex);
                report.errors.push_back(error.what());
            }
        }
    };
    // hardware_concurrency may return 0, and without a worker no job would run.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();

    // Threads finish in varying order, so sorting keeps the report steady.
    std::ranges::sort(report.baked);
    std::ranges::sort(report.errors);
    return report;
}

}  // namespace Bake
