/*
 * Checks when RunJobs repeats a job and when it leaves the earlier result alone. The fixture bakes
 * two small files once, so every test starts from a finished state, changes something and looks at
 * what the next run bakes or reports.
 */
#include "bake/core/jobs.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One job for each file of `root`/in, which copies it unless it says "bad".
Report CopyAll(const Path& root, std::uint64_t toolVersion = 1) {
    std::vector<Job> jobs;
    for (const auto& file : FilesIn(root / "in")) {
        const std::string name = file.filename();
        // The work captures copies, because it runs after the loop's own variables are gone.
        jobs.push_back({name, {file}, {name}, [=] {
                            if (ReadFile(file) == "bad") throw std::runtime_error(name + " is bad");
                            WriteFile(root / "out" / name / "copy", ReadFile(file));
                        }});
    }
    return RunJobs(jobs, root / "out", toolVersion);
}

class Jobs : public testing::Test {
protected:
    Jobs() {
        WriteFile(root / "in/a", "1");
        WriteFile(root / "in/b", "2");
        CopyAll(root);
    }

    Testing::TempFolder folder;
    // A subfolder, so that a copy of the checkout can stand beside it.
    Path root = folder.Path() / "checkout";
};

TEST_F(Jobs, RunOnlyWhenTheirInputsTheirOutputsOrTheToolChanged) {
    // Writes the text that is already there: a rewritten file with the same content is no change.
    WriteFile(root / "in/a", "1");
    EXPECT_THAT(CopyAll(root).baked, IsEmpty());
    WriteFile(root / "in/a", "3");
    EXPECT_THAT(CopyAll(root).baked, ElementsAre("a"));
    std::filesystem::remove(root / "out/b/copy");
    EXPECT_THAT(CopyAll(root).baked, ElementsAre("b"));
    // Nothing but the tool's version differs here, and that repeats both jobs.
    EXPECT_THAT(CopyAll(root, 2).baked, ElementsAre("a", "b"));
}

TEST_F(Jobs, StayDoneInACopyOfTheCheckout) {
    std::filesystem::copy(root, folder.Path() / "other", std::filesystem::copy_options::recursive);
    EXPECT_THAT(CopyAll(folder.Path() / "other").baked, IsEmpty());
}

TEST_F(Jobs, ThatFailDoSoUntilMendedAndStopNoOthers) {
    WriteFile(root / "in/a", "bad");
    WriteFile(root / "in/b", "4");
    EXPECT_THAT(CopyAll(root).baked, ElementsAre("b"));
    // Nothing has changed since the run before, yet the failed job is tried and reported again.
    EXPECT_THAT(CopyAll(root).errors, ElementsAre("a is bad"));
    // This is the text of the first, successful run, but the failure since then means that the job
    // must run again.
    WriteFile(root / "in/a", "1");
    EXPECT_THAT(CopyAll(root).baked, ElementsAre("a"));
}

TEST_F(Jobs, LeaveNothingBehindOnceTheirSourceIsGone) {
    std::filesystem::remove(root / "in/a");
    // No job is called "a" any more, so the run itself has to clear its output and keep that of
    // "b".
    CopyAll(root);
    EXPECT_FALSE(std::filesystem::exists(root / "out/a"));
    EXPECT_EQ(ReadFile(root / "out/b/copy"), "2");
}

}  // namespace
}  // namespace Bake
