#pragma once
// Runs jobs in child processes of this tool ("stickfling-levels run-job JOB RESULT"), a few at a
// time: each play gets a fresh game, and the machine's cores share the work.

#include <filesystem>
#include <vector>

#include "tools/levels/RunResult.h"

struct RunJob;

class JobPool {
public:
    // `parallel` < 1 means one per core.
    explicit JobPool(int parallel);

    // Results in the order of `jobs`. A child that crashes, exits with an error (a sanitizer
    // report, a leak) or leaves no result is Failed, with its last error line as the message.
    std::vector<RunResult> Run(const std::vector<RunJob>& jobs) const;

    int Parallel() const { return parallel; }

private:
    int parallel = 1;
};
