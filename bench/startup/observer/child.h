// One run of a measured program: started with its own environment additions, watched, stopped.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kapu::startup {

class Child {
public:
    // Starts argv[0] (a path) with the observer's environment plus `extraEnv` ("NAME=value"), standard
    // output to /dev/null and standard error to `stderrPath`. Empty when the start failed.
    static std::optional<Child> Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                                      const std::string& stderrPath);

    Child(Child&& other) noexcept : m_pid(other.m_pid) { other.m_pid = -1; }
    Child& operator=(Child&&) = delete;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // True once the program has ended by itself (it is then reaped).
    bool Exited();
    // The peak resident memory so far (VmHWM), in kilobytes; 0 when it cannot be read.
    long PeakRssKb() const;
    // Ends the program (SIGTERM, SIGKILL if it lingers) and returns its user + system CPU time in ms.
    double Stop();

private:
    explicit Child(pid_t pid) : m_pid(pid) {}

    pid_t m_pid = -1;
    double m_cpuMs = 0;
};

}  // namespace kapu::startup
