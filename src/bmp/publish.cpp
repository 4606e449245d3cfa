#include "bmp/publish.h"

#include <array>
#include <cerrno>

#include "bmp/temporary_names.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kNameCandidates = 8;  // random names that are all taken mean something else is wrong

// Everything the steps need, made beforehand: they may run where nothing can be allocated.
struct PublishPlan {
    FileSystem* files;
    FileSystem::Handle file;
    FileSystem::Handle folder;
    bool targetExisted;
    fs::path targetName;
    std::array<fs::path, kNameCandidates> temporaryNames;
};

void LinkAndRename(void* context)
{
    const auto& plan = *static_cast<const PublishPlan*>(context);
    if (!plan.targetExisted && plan.files->Link(plan.file, plan.folder, plan.targetName)) return;
    for (const fs::path& name : plan.temporaryNames) {
        if (plan.files->Link(plan.file, plan.folder, name)) {
            if (!plan.files->Rename(plan.folder, name, plan.targetName)) plan.files->Remove(plan.folder, name);
            return;
        }
        if (errno != EEXIST) return;
    }
}

}  // namespace

bool PublishUnnamedFile(FileSystem& files, FileSystem::Handle file, FileSystem::Handle folder,
                        const fs::path& targetName, bool targetExisted)
{
    PublishPlan plan{&files, file, folder, targetExisted, targetName, {}};
    for (fs::path& name : plan.temporaryNames) name = TemporaryNameFor(targetName);
    files.RunUninterrupted(&LinkAndRename, &plan);
    // Judged by the result rather than by how the steps ended, which a child's exit status (taken away
    // by a SIGCHLD set to be ignored) could not always tell.
    return files.Names(folder, targetName, file);
}

}  // namespace kapu
