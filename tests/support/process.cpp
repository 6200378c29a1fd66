/*
 * Runs a program as a child with its standard input on a pipe and its two outputs in numbered
 * files in the current directory. Tests type into the pipe, poll with `eventually` and can read
 * the files while the child runs; `finish` closes the pipe, which the program sees as end of
 * input, and waits. Only `is_running` reaps the child and records its status, so `ended` changes
 * nowhere else.
 */
#include "support/process.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace std::chrono_literals;

namespace {

void redirect(int stream, const std::string& path)
{
    // The copy that dup2 makes lacks the close-on-exec flag, so `stream` survives the exec while
    // the first descriptor does not.
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644), stream);
}

// By way of env(1), which sets the environment and searches the path.
[[noreturn]] void become(const strings& command, const strings& environment)
{
    strings words{"env", "-u", "DISPLAY"};
    // The entries go before the command, because env takes the first word without '=' as the
    // program to run.
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    // The condition is tested before the clock, so one that already holds returns without a sleep.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

process::process(const strings& command, const strings& environment)
{
    static int started = 0;
    log_name = "process" + std::to_string(++started);

    std::array<int, 2> ends{};
    // Without close-on-exec the child would keep its own copy of the write end and never see the
    // end of its input.
    EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // not even a crashed test leaves a process behind
        dup2(ends[0], STDIN_FILENO);
        redirect(STDOUT_FILENO, log_name + ".out");
        redirect(STDERR_FILENO, log_name + ".err");
        become(command, environment);
    }
    close(ends[0]);
    input = ends[1];
}

process::~process()
{
    close(input);
    if (!is_running())
        return;
    send_signal(SIGTERM);
    if (!eventually([this] { return !is_running(); }))
        send_signal(SIGKILL);
}

void process::type(const std::string& text) const
{
    EXPECT_EQ(write(input, text.data(), text.size()), std::ssize(text));
}

std::string process::output() const
{
    return read_file(log_name + ".out");
}

std::string process::errors() const
{
    return read_file(log_name + ".err");
}

void process::send_signal(int number) const
{
    // Once reaped, the number may belong to another process, which must not get the signal.
    ASSERT_TRUE(pid > 0 && !ended);
    kill(pid, number);
}

bool process::is_running()
{
    // With WNOHANG, waitpid gives 0 while the child runs. It can be reaped just once, hence the
    // stored status; death by SIGKILL (9) gives 137.
    if (int result = 0; pid > 0 && !ended && waitpid(pid, &result, WNOHANG) == pid) {
        status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
        ended = true;
    }
    return pid > 0 && !ended;
}

int process::finish()
{
    // The -1 keeps the destructor from closing a descriptor number that may have been reused by
    // then.
    close(std::exchange(input, -1));
    return eventually([this] { return !is_running(); }) ? status : -1;
}

bool process::has_shared_memory() const
{
    std::ifstream table("/proc/sysvipc/shm");
    for (std::string row; std::getline(table, row);) {
        std::string key, id, mode, size, creator;
        std::istringstream(row) >> key >> id >> mode >> size >> creator;
        // The fifth column is the creator's pid. The heading row has a word there, so it never
        // matches.
        if (creator == std::to_string(pid))
            return true;
    }
    return false;
}

outcome run(const strings& command, const std::string& input, const strings& environment)
{
    process program(command, environment);
    program.type(input);
    const int status = program.finish();
    EXPECT_EQ(program.errors(), "");
    return {status, program.output()};
}
