#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// A child process, spoken to by lines. It never outlives this object, nor the test.
class Process {
public:
    struct Result {
        int Status = 0;
        std::string Output;
    };

    /// `command[0]` is looked for on the PATH. `environment` holds "NAME=value" to set, or "NAME" to remove.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {},
                     bool readErrorsToo = false);
    Process(const Process&) = delete;
    ~Process();

    /// Runs a command to its end; the output holds its errors too.
    static Result Run(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

    void WriteLine(const std::string& line);
    /// None once the child has closed its output.
    std::optional<std::string> ReadLine();

    /// Closes its input and waits for it: the exit status, or 128 + the signal that ended it.
    int Finish();
    int Kill(int signal = SIGKILL);

    pid_t Id() const { return m_id; }

private:
    pid_t m_id = 0;
    std::FILE* m_input = nullptr;
    std::FILE* m_output = nullptr;
    std::optional<int> m_status;
};
