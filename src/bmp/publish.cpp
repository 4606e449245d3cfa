#include "bmp/publish.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "bmp/file_system.h"
#include "bmp/temporary_names.h"

namespace kapu {
namespace {

constexpr int kNameCandidates = 8;  // random names that are all taken mean something else is wrong

// Everything the child needs, made beforehand: the child shares this process's memory and must do
// nothing but system calls (no allocation, no locks).
struct PublishPlan {
    FileSystem* files;
    int fileFd;
    int folderFd;
    bool targetExisted;
    std::string self;  // the file seen through /proc, which any process may link from
    std::string targetName;
    std::vector<std::string> temporaryNames;
};

bool LinkAs(const PublishPlan& plan, const std::string& name)
{
    if (plan.files->LinkAt(AT_FDCWD, plan.self.c_str(), plan.folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    // Without /proc, a process with the right to look files up by descriptor can link this way.
    return errno != EEXIST && plan.files->LinkAt(plan.fileFd, "", plan.folderFd, name.c_str(), AT_EMPTY_PATH) == 0;
}

void LinkAndRename(const PublishPlan& plan)
{
    if (!plan.targetExisted && LinkAs(plan, plan.targetName)) return;
    for (const std::string& name : plan.temporaryNames) {
        if (LinkAs(plan, name)) {
            if (plan.files->RenameAt(plan.folderFd, name.c_str(), plan.folderFd, plan.targetName.c_str()) != 0)
                plan.files->UnlinkAt(plan.folderFd, name.c_str(), 0);
            return;
        }
        if (errno != EEXIST) return;
    }
}

bool TargetIsFile(const PublishPlan& plan)
{
    struct stat file = {};
    struct stat target = {};
    return ::fstat(plan.fileFd, &file) == 0 &&
           ::fstatat(plan.folderFd, plan.targetName.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
           file.st_dev == target.st_dev && file.st_ino == target.st_ino;
}

}  // namespace

bool PublishUnnamedFile(FileSystem& files, int fileFd, int folderFd, const std::string& targetName, bool targetExisted)
{
    PublishPlan plan{&files,     fileFd, folderFd, targetExisted, "/proc/self/fd/" + std::to_string(fileFd),
                     targetName, {}};
    for (int i = 0; i < kNameCandidates; ++i) plan.temporaryNames.push_back(TemporaryNameFor(targetName));

    if (!files.OnlySystemCalls()) {
        LinkAndRename(plan);
        return TargetIsFile(plan);
    }
    // The child starts with every signal blocked (a kill -9 aside), and this process waits for it. The
    // signals that arrive meanwhile are delivered here once the file has its name.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t child = ::vfork();
    if (child == 0) {
        LinkAndRename(plan);
        ::_exit(0);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (child < 0) {
        LinkAndRename(plan);  // no child to be had: the steps run here
    } else {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // Judged by the result rather than by the child's exit status, which a SIGCHLD set to be ignored
    // would take away.
    return TargetIsFile(plan);
}

}  // namespace kapu
#endif
