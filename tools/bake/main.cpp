/*
 * Runs the bake from the command line. Errors go to standard error, and the exit code is 2 for a
 * wrong argument count, 1 for a failed job or an exception, and 0 otherwise.
 */
#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "bake/bake.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: mosaiq-bake ASSET_SOURCES OUTPUT_FOLDER BAKE_SOURCES\n");
        return 2;
    }
    try {
        auto report = Bake::BakeAll(argv[1], argv[2], Bake::Fingerprint({argv[3]}));
        for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        if (!report.baked.empty()) fmt::print("Baked {}\n", fmt::join(report.baked, ", "));
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
