#include "bmp/safe_file.h"

#include <cerrno>
#include <system_error>

#include "bmp/publish.h"
#include "bmp/temporary_names.h"

namespace kapu {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;  // random names that are all taken mean something else is wrong

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& target, Temporary kind, FileSystem& files) : m_files(&files)
{
    // A link is written through, as opening the link itself would: its destination is replaced, or
    // made when it does not exist yet.
    const std::optional<fs::path> resolved = FollowLinks(target);
    if (!resolved || !resolved->has_filename()) return;
    const fs::path folder = resolved->has_parent_path() ? resolved->parent_path() : fs::path(".");
    m_targetName = resolved->filename();
    std::error_code ec;
    const fs::file_status status = fs::status(*resolved, ec);
    m_targetExisted = fs::exists(status);
    if (m_targetExisted && !fs::is_regular_file(status)) return;  // a directory, a FIFO, a device: never replaced
    // A picture the user has made read-only stays protected, as it would against writing in place.
    if (m_targetExisted && !m_files->MayWrite(*resolved)) return;
    m_folder = m_files->OpenFolder(folder);
    if (m_folder == FileSystem::kNoHandle) return;
    for (const fs::path& name : StaleTemporaries(folder, m_targetName)) m_files->Remove(m_folder, name);

    if (kind == Temporary::Unnamed) {
        m_file = m_files->CreateUnnamed(m_folder);
        m_unnamed = m_file != FileSystem::kNoHandle;
    }
    for (int attempt = 0; attempt < kNameAttempts && m_file == FileSystem::kNoHandle; ++attempt) {
        const fs::path name = TemporaryNameFor(m_targetName);
        m_file = m_files->CreateNamed(m_folder, name);
        if (m_file != FileSystem::kNoHandle) m_temporary = name;
        if (m_file == FileSystem::kNoHandle && errno != EEXIST) break;
    }
    if (m_file == FileSystem::kNoHandle) return;
    // A new file gets the usual rights; a replaced one keeps its own.
    if (m_targetExisted) m_files->KeepAccessOf(*resolved, m_file);
    m_stream = m_files->StreamFor(m_file);
    if (!m_stream) Discard();
}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard()
{
    if (m_stream) std::fclose(m_stream);
    m_stream = nullptr;
    if (m_file != FileSystem::kNoHandle) m_files->Close(m_file);
    m_file = FileSystem::kNoHandle;
    if (!m_temporary.empty() && m_folder != FileSystem::kNoHandle) m_files->Remove(m_folder, m_temporary);
    m_temporary.clear();
    if (m_folder != FileSystem::kNoHandle) m_files->Close(m_folder);
    m_folder = FileSystem::kNoHandle;
}

bool ReplacingFile::Commit()
{
    if (!m_stream) return false;
    bool ok = std::fflush(m_stream) == 0 && m_files->Sync(m_file);
    ok = (std::fclose(m_stream) == 0) && ok;
    m_stream = nullptr;
    ok = ok && Publish();
    // The new name is on disk only once the folder is: a failure here leaves the new picture in place,
    // which a later sync of the folder will keep.
    if (ok) m_files->Sync(m_folder);
    Discard();
    return ok;
}

bool ReplacingFile::Publish()
{
    if (m_unnamed) return PublishUnnamedFile(*m_files, m_file, m_folder, m_targetName, m_targetExisted);
    // A named file is closed before it moves: some systems move no file that is open.
    const bool closed = m_files->Close(m_file);
    m_file = FileSystem::kNoHandle;
    if (!closed || !m_files->Rename(m_folder, m_temporary, m_targetName)) return false;
    m_temporary.clear();
    return true;
}

}  // namespace kapu
