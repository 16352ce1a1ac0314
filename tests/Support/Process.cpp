/*
 * Starts a child with fork and exec, and talks to it through two pipes wrapped as stdio streams.
 * Finish reaps the child once and keeps its status; Kill and the destructor go through it.
 */
#include "Support/Process.h"

#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace {

[[noreturn]] void Become(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // putenv keeps the pointer itself, so the strings have to live until the exec.
    for (const std::string& entry : environment)
        putenv(const_cast<char*>(entry.c_str()));  // without "=" it removes the variable
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Unlike exit, this leaves alone the handlers and unflushed stdio buffers copied from the
    // parent.
    _exit(127);
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 bool readErrorsToo) {
    // Writing to a child that has gone then fails with an error instead of ending the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (m_id = fork()) < 0)
        throw Engine::Failure("cannot start {}", command.front());
    if (m_id == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        if (readErrorsToo)
            dup2(output[1], STDERR_FILENO);
        Become(command, environment);
    }
    // While the parent held its own copy of the output's write end, ReadLine would never see the
    // end of the output.
    close(input[0]);
    close(output[1]);
    m_input = fdopen(input[1], "w");
    m_output = fdopen(output[0], "r");
}

Process::~Process() {
    Kill();
    std::fclose(m_output);
}

Process::Result Process::Run(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    Process process(command, environment, true);
    std::fclose(std::exchange(process.m_input, nullptr));
    std::string output;
    // Reads to the end before waiting, as a child blocked on a full pipe would never exit.
    while (const std::optional<std::string> line = process.ReadLine())
        output += *line + '\n';
    return {process.Finish(), output};
}

void Process::WriteLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), m_input);
    std::fflush(m_input);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    // "a\n\nb" gives "a", "", "b" and then none: an empty line is not the end.
    for (int c; (c = std::fgetc(m_output)) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF)
            return line.empty() ? std::nullopt : std::optional(line);
    }
    return line;
}

int Process::Finish() {
    if (m_input)
        std::fclose(std::exchange(m_input, nullptr));
    // Exit status 3 gives 3, and SIGKILL, signal 9, gives 137.
    if (int status = 0; !m_status && waitpid(m_id, &status, 0) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status.value_or(-1);
}

int Process::Kill(int signal) {
    // Once reaped, the id may belong to another process.
    if (!m_status)
        kill(m_id, signal);
    return Finish();
}
