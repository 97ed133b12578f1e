/*
 * Plays each job in its own child process and gathers the results in job order. Run gives every
 * job a numbered folder inside one TempFolder and writes job.json there. Spawn then starts this
 * same executable on it, with its output going to output.log. When a child ends, Collect turns its
 * exit status and files into a RunResult, so a crash costs one job and not the batch.
 */
#include "tools/levels/JobPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "tools/levels/RunJob.h"

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the children this
// process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last line a child printed that reports an error: the game's "[error]" lines and the
// sanitizers' reports.
std::string LastErrorLine(const fs::path& output) {
    std::istringstream in(ReadAll(output));
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("[error]") != std::string::npos || line.find("ERROR:") != std::string::npos ||
            line.find("runtime error:") != std::string::npos)
            last = line;
    return last;
}

// Owns the folder that holds all job folders and deletes it with its contents on leaving scope, so
// results must be read into memory before Run returns.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "stickfling-levels-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` then holds the real name. On failure
        // `path` stays empty, which Run checks.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        if (!path.empty()) fs::remove_all(path, ec);
    }
    const fs::path& Path() const { return path; }

private:
    fs::path path;
};

// Returns the child's pid, or -1 if it could not start. argv points into the local strings, so
// they have to live until posix_spawn returns.
pid_t Spawn(const fs::path& self, const fs::path& jobDir) {
    const std::string job = (jobDir / "job.json").string();
    const std::string result = (jobDir / "result.json").string();
    const std::string output = (jobDir / "output.log").string();
    const std::string program = self.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("run-job"),
                               const_cast<char*>(job.c_str()), const_cast<char*>(result.c_str()),
                               nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open of stdout: stderr becomes a copy of it, and both streams land in
    // output.log, where LastErrorLine looks.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A child that crashed or exited with an error failed, whatever it wrote before: a sanitizer
// report or a leak found at exit counts against the level too.
RunResult Collect(const fs::path& jobDir, int status) {
    std::error_code ec;
    const bool isClean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (isClean && fs::exists(jobDir / "result.json", ec))
        return RunResult::FromJson(ReadAll(jobDir / "result.json"));
    RunResult failed;
    // A signal is tested first because WEXITSTATUS has meaning only for a child that exited by
    // itself.
    if (WIFSIGNALED(status)) {
        failed.message = "the run crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    } else if (!isClean) {
        failed.message = "the run exited with code " + std::to_string(WEXITSTATUS(status));
    } else {
        failed.message = "the run left no result";
    }
    const std::string last = LastErrorLine(jobDir / "output.log");
    if (!last.empty()) failed.message += "; last error: " + last;
    return failed;
}

}  // namespace

JobPool::JobPool(int parallel) : parallel(parallel) {
    // hardware_concurrency may return 0 when the count is unknown; at least one slot is needed or
    // Run would never start a job.
    if (this->parallel < 1)
        this->parallel = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<RunResult> JobPool::Run(const std::vector<RunJob>& jobs) const {
    std::vector<RunResult> results(jobs.size());
    TempFolder temp;
    std::error_code ec;
    // The link names the running binary whatever the working directory or PATH, so the children
    // run the same program.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (temp.Path().empty() || ec) {
        for (RunResult& result : results)
            result.message = "no temporary folder or no path to this tool";
        return results;
    }
    // Maps each live child to its job's index, since children finish in any order.
    std::map<pid_t, size_t> running;
    size_t next = 0;
    auto jobDir = [&](size_t i) { return temp.Path() / std::to_string(i); };
    while (next < jobs.size() || !running.empty()) {
        // Fills the free slots. With two slots and three jobs, jobs 0 and 1 start at once and job
        // 2 starts when either ends.
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            const fs::path dir = jobDir(next);
            fs::create_directories(dir, ec);
            std::ofstream(dir / "job.json", std::ios::trunc) << jobs[next].ToJson();
            const pid_t pid = Spawn(self, dir);
            if (pid < 0) {
                // A job that can't start takes no slot; its message is set here and the loop moves
                // on.
                results[next].message = "could not start " + self.string();
            } else {
                running[pid] = next;
            }
            ++next;
        }
        // When no start succeeded there is no child to wait for, and the outer condition ends the
        // loop.
        if (running.empty()) continue;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        auto it = running.find(done);
        // waitpid(-1) reaps any child of this process, including one this pool didn't start.
        if (it == running.end()) continue;
        results[it->second] = Collect(jobDir(it->second), status);
        running.erase(it);
    }
    return results;
}
