/*
 * Runs a program as a child process and collects its CPU time when it ends. Spawn hands back an
 * object owning the pid; Exited and Stop reap it with wait4, which yields the resource usage in
 * the same call. Reaping sets m_pid to -1, so a pid the system may since have reused is never
 * signalled. Peak memory has to be read before that, while the process still has its /proc entry.
 */
#include "child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace kapu::startup {
namespace {

constexpr auto kGraceAfterTerm = std::chrono::seconds(2);

double CpuMs(const rusage& usage)
{
    // 1 s and 250000 us give 1000 + 250 = 1250 ms.
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

std::optional<Child> Child::Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                                  const std::string& stderrPath)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp, args;
    // Pointers are taken only once the vector is complete, since growing it could move the strings
    // they point into.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvCopy = argv;
    for (std::string& a : argvCopy) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    return Child(pid);
}

Child::~Child()
{
    if (m_pid > 0) Stop();
}

bool Child::Exited()
{
    if (m_pid <= 0) return true;
    int status = 0;
    rusage usage{};
    // With WNOHANG this returns 0 at once while the child still runs.
    if (wait4(m_pid, &status, WNOHANG, &usage) != m_pid) return false;
    m_cpuMs = CpuMs(usage);
    m_pid = -1;
    return true;
}

long Child::PeakRssKb() const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    // Reached when the file cannot be opened, as after reaping, or has no such line.
    return 0;
}

// Polls Exited each millisecond until the grace period is over, then kills and waits without a
// limit. For a child already reaped it just returns the stored time.
double Child::Stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kGraceAfterTerm;
        while (!Exited()) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                rusage usage{};
                int status = 0;
                wait4(m_pid, &status, 0, &usage);
                m_cpuMs = CpuMs(usage);
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return m_cpuMs;
}

}  // namespace kapu::startup
