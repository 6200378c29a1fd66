// Running real programs.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

using strings = std::vector<std::string>;

// Polls until the condition holds. False when it never came to hold in a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// A child process, ended when it goes out of scope. Its environment is ours without DISPLAY,
// plus the given NAME=value entries.
struct process {
    explicit process(const strings& command, const strings& environment = {});
    ~process();
    process(const process&) = delete;
    process& operator=(const process&) = delete;

    void type(const std::string& text) const;

    // Standard output so far. Standard error, where a sanitizer would report, is kept apart.
    std::string output() const;
    std::string errors() const;

    void send_signal(int number) const;

    // Ends the input and waits for the exit status: 128 + n for signal n, -1 for a hang.
    int finish();

    // Whether a shared-memory segment that it created still exists, even after its end.
    bool has_shared_memory() const;

  private:
    bool is_running();

    pid_t pid = -1;
    bool ended = false;
    int input = -1;
    int status = -1;
    std::string log_name;
};

struct outcome {
    int status;
    std::string output;
};

// Runs a program to its end on the given input. Anything on its standard error fails the test.
outcome run(const strings& command, const std::string& input = "", const strings& environment = {});
