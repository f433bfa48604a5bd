/*
 * Starts child programs and polls for their end or for other conditions. Output goes to a log
 * file, which can be read while the child runs. Waiting, stopping and destruction all rely on one
 * check that reaps the child and keeps its status.
 */
#include "program/process.hpp"

#include <csignal>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/data/files.hpp"

namespace quorvel {

bool holds_within(Seconds limit, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void wait_for(const std::string& what, const std::function<bool()>& condition) {
    if (!holds_within(std::chrono::minutes(3), condition))
        throw std::runtime_error("waited in vain for " + what);
}

Process::Process(std::vector<std::string> command, std::filesystem::path log) : log_(std::move(log)) {
    std::vector<char*> argv;
    // These pointers lead into `command`, which must stay unchanged until the child has called
    // execvp.
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int output = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGXFSZ,
                    SIG_IGN);  // A limit on the size of files then fails a write, as a full disk does.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // execvp returns only on failure; _exit then ends the child without running the parent's
        // exit handlers.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(output);
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (has_ended()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::has_ended() {
    // A child can be reaped only once, so its status is kept: exit code 3 gives 3, SIGKILL gives
    // -9.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_.has_value();
}

int Process::wait() {
    wait_for("a program to end", [this] { return has_ended(); });
    return *status_;
}

int Process::stop(int signal) {
    // Once reaped, the id may belong to another process, so no signal is sent.
    if (!status_) kill(id_, signal);
    return wait();
}

std::vector<std::string> Process::lines() const {
    std::istringstream text(read_required_file(log_));
    std::vector<std::string> lines;
    // Reaching the end of the file means that the last line lacks its newline, so it is left out.
    for (std::string line; std::getline(text, line) && !text.eof();) lines.push_back(line);
    return lines;
}

}  // namespace quorvel
