// What a power cut during a save may leave of a folder: a file system that records the changes a save
// makes to one folder, and every state of that folder the disk may hold when the power goes at any
// point of them. The crash model is written down at ForEachCrashState.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bmp/file_system.h"

namespace kapu::test {

using Bytes = std::vector<std::uint8_t>;

// One change to the folder as the disk sees it. Files are numbered: first those the folder held
// before, in the order of their names, then those the save creates.
struct FolderOperation {
    enum class Kind { Create, Write, SyncFile, Link, Rename, Unlink, SyncFolder };
    Kind kind = Kind::Create;
    int file = -1;           // the file created, written, synced or linked
    std::string name;        // the name created (none for an unnamed file), linked, renamed or removed
    std::string to;          // a rename's new name
    std::size_t offset = 0;  // where a write goes
    Bytes bytes;             // what it writes

    static FolderOperation Make(Kind kind, int file = -1, std::string name = {}, std::string to = {})
    {
        FolderOperation op;
        op.kind = kind;
        op.file = file;
        op.name = std::move(name);
        op.to = std::move(to);
        return op;
    }
    bool ChangesNames() const
    {
        return (kind == Kind::Create && !name.empty()) || kind == Kind::Link || kind == Kind::Rename ||
               kind == Kind::Unlink;
    }
    std::string Describe() const
    {
        const std::string f = "file " + std::to_string(file);
        switch (kind) {
        case Kind::Create: return "create " + f + (name.empty() ? " without a name" : " as " + name);
        case Kind::Write:
            return "write " + std::to_string(bytes.size()) + " bytes at " + std::to_string(offset) + " of " + f;
        case Kind::SyncFile: return "sync " + f;
        case Kind::Link: return "link " + f + " as " + name;
        case Kind::Rename: return "rename " + name + " to " + to;
        case Kind::Unlink: return "remove " + name;
        case Kind::SyncFolder: return "sync the folder";
        }
        return {};
    }
};

// Does each operation for real and records those that change the folder. Only one folder is watched:
// a save into any other fails the test.
class RecordingFileSystem final : public FileSystem {
public:
    // Without unnamed files it refuses O_TMPFILE as a file system that has none does.
    RecordingFileSystem(std::filesystem::path folder, bool unnamedFiles)
        : m_folder(std::move(folder)), m_unnamedFiles(unnamedFiles)
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.is_regular_file()) names.insert(entry.path().filename().string());
        for (const std::string& name : names) {
            std::ifstream in(m_folder / name, std::ios::binary);
            m_before.push_back({name, Bytes(std::istreambuf_iterator<char>(in), {})});
            m_names[name] = m_fileCount++;
        }
    }

    // The folder's files before the save, by number.
    const std::vector<std::pair<std::string, Bytes>>& Before() const { return m_before; }
    int FileCount() const { return m_fileCount; }
    const std::vector<FolderOperation>& Operations() const { return m_operations; }

    int OpenAt(int folderFd, const char* name, int flags, mode_t mode) override
    {
        const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
        if (unnamed && !m_unnamedFiles) {
            errno = EOPNOTSUPP;
            return -1;
        }
        const int fd = ::openat(folderFd, name, flags, mode);
        if (fd < 0) return fd;
        if (!unnamed && (flags & O_DIRECTORY)) {
            EXPECT_TRUE(std::filesystem::equivalent(name, m_folder)) << "a folder outside the test: " << name;
            m_handles[fd] = Handle{true, -1, 0};
            return fd;
        }
        EXPECT_TRUE(IsOurFolder(folderFd));
        if (unnamed || (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
            const int file = m_fileCount++;
            m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Create, file, unnamed ? "" : name));
            if (!unnamed) m_names[name] = file;
            m_handles[fd] = Handle{false, file, 0};
        } else {
            ADD_FAILURE() << "the save opened a file it did not make: " << name;
        }
        return fd;
    }

    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        const ssize_t written = ::write(fd, data, size);
        Handle& handle = m_handles.at(fd);
        if (written > 0) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            FolderOperation write = FolderOperation::Make(FolderOperation::Kind::Write, handle.file);
            write.offset = handle.position;
            write.bytes.assign(bytes, bytes + written);
            m_operations.push_back(std::move(write));
            handle.position += static_cast<std::size_t>(written);
        }
        return written;
    }

    int Sync(int fd) override
    {
        const int result = ::fsync(fd);
        const Handle& handle = m_handles.at(fd);
        if (result == 0)
            m_operations.push_back(handle.folder ? FolderOperation::Make(FolderOperation::Kind::SyncFolder)
                                                 : FolderOperation::Make(FolderOperation::Kind::SyncFile, handle.file));
        return result;
    }

    int ChangeMode(int fd, mode_t mode) override { return ::fchmod(fd, mode); }  // no part of the model

    int LinkAt(int fromFolderFd, const char* from, int toFolderFd, const char* to, int flags) override
    {
        const int result = ::linkat(fromFolderFd, from, toFolderFd, to, flags);
        if (result != 0) return result;
        EXPECT_TRUE(IsOurFolder(toFolderFd));
        // The file is named by its descriptor: directly, or as seen through /proc.
        constexpr std::string_view kProc = "/proc/self/fd/";
        const int fd = (flags & AT_EMPTY_PATH)                     ? fromFolderFd
                       : std::string_view(from).starts_with(kProc) ? std::stoi(std::string(from).substr(kProc.size()))
                                                                   : -1;
        const auto handle = m_handles.find(fd);
        if (handle == m_handles.end() || handle->second.folder) {
            ADD_FAILURE() << "a link from a file the test does not know: " << from;
            return result;
        }
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Link, handle->second.file, to));
        m_names[to] = handle->second.file;
        return result;
    }

    int RenameAt(int fromFolderFd, const char* from, int toFolderFd, const char* to) override
    {
        const int result = ::renameat(fromFolderFd, from, toFolderFd, to);
        if (result != 0) return result;
        EXPECT_TRUE(IsOurFolder(fromFolderFd) && IsOurFolder(toFolderFd));
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Rename, -1, from, to));
        m_names[to] = m_names.at(from);
        m_names.erase(from);
        return result;
    }

    int UnlinkAt(int folderFd, const char* name, int flags) override
    {
        const int result = ::unlinkat(folderFd, name, flags);
        if (result != 0) return result;
        EXPECT_TRUE(IsOurFolder(folderFd));
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Unlink, -1, name));
        m_names.erase(name);
        return result;
    }

    int Close(int fd) override
    {
        m_handles.erase(fd);
        return ::close(fd);
    }

    // A stream over Write and Close, buffered as an ordinary one: the same writes reach the file.
    std::FILE* StreamFor(int fd) override
    {
        auto* cookie = new Cookie{this, fd};
        const cookie_io_functions_t io{nullptr, &CookieWrite, nullptr, &CookieClose};
        std::FILE* stream = fopencookie(cookie, "wb", io);
        if (!stream) delete cookie;
        return stream;
    }

    bool OnlySystemCalls() const override { return false; }

private:
    struct Handle {
        bool folder = false;
        int file = -1;
        std::size_t position = 0;
    };
    struct Cookie {
        RecordingFileSystem* files;
        int fd;
    };
    static ssize_t CookieWrite(void* cookie, const char* data, std::size_t size)
    {
        const auto* c = static_cast<Cookie*>(cookie);
        const ssize_t written = c->files->Write(c->fd, data, size);
        return written < 0 ? 0 : written;
    }
    static int CookieClose(void* cookie)
    {
        const auto* c = static_cast<Cookie*>(cookie);
        const int result = c->files->Close(c->fd);
        delete c;
        return result;
    }
    bool IsOurFolder(int fd) const
    {
        const auto handle = m_handles.find(fd);
        return handle != m_handles.end() && handle->second.folder;
    }

    std::filesystem::path m_folder;
    bool m_unnamedFiles;
    std::vector<std::pair<std::string, Bytes>> m_before;
    std::map<std::string, int> m_names;  // as the folder is now
    int m_fileCount = 0;
    std::map<int, Handle> m_handles;
    std::vector<FolderOperation> m_operations;
};

// A folder after a power cut: each name with its file's contents.
using CrashedFolder = std::map<std::string, const Bytes*>;

// The crash model, that of a journaling file system in ordered mode (ext4 as Debian sets it up):
// - A name change (creating a file with a name, a link, a rename, a removal) reaches the disk whole
//   and in the order it was made: after the power cut the folder shows the first k of them, for any k
//   from those already durable to all that were made. A sync of the folder makes every name change
//   before it durable; nothing else is relied on to (ext4 also commits them when a file is synced).
// - A file's data is durable once that file is synced. Data written after its last sync (or never
//   synced) may have reached the disk whole, partly or not at all, and not necessarily in order. The
//   states tried are: none of it, each run of the first writes whole, all but one write (a hole that
//   reads as zeros), and the first writes whole with the next cut in half. The file then ends where
//   the furthest write that reached the disk at all ends.
// - Data and names are independent: a name may be durable while the data of its file is not.
// - A file that has no name after the power cut is gone (an unnamed temporary is never seen).
// - What the folder held before the save was durable. Permissions and times are left out.
// How many ways of crashing were built, and how many distinct folders (names and contents) they left.
struct CrashStateCount {
    std::size_t ways = 0;
    std::size_t folders = 0;
};

// Calls `check` once for each distinct folder that a power cut before the first operation, between any
// two or after the last may leave, with how it came about.
inline CrashStateCount ForEachCrashState(const RecordingFileSystem& recording,
                                         const std::function<void(const CrashedFolder&, const std::string&)>& check)
{
    using Kind = FolderOperation::Kind;
    const std::vector<FolderOperation>& ops = recording.Operations();
    const int files = recording.FileCount();
    std::set<std::map<std::string, std::pair<std::size_t, std::size_t>>> seen;  // name: size and hash
    std::size_t ways = 0;
    for (std::size_t cut = 0; cut <= ops.size(); ++cut) {
        std::vector<std::size_t> nameChanges;
        std::size_t durableNames = 0;
        std::vector<std::vector<std::size_t>> writes(files);
        std::vector<std::size_t> syncedWrites(files, 0);
        for (std::size_t i = 0; i < cut; ++i) {
            const FolderOperation& op = ops[i];
            if (op.ChangesNames()) nameChanges.push_back(i);
            if (op.kind == Kind::SyncFolder) durableNames = nameChanges.size();
            if (op.kind == Kind::Write) writes[op.file].push_back(i);
            if (op.kind == Kind::SyncFile) syncedWrites[op.file] = writes[op.file].size();
        }

        // Each file's possible contents: durable writes whole, the later ones as the model allows.
        struct Contents {
            Bytes bytes;
            std::string how;
        };
        std::vector<std::vector<Contents>> contents(files);
        for (int f = 0; f < files; ++f) {
            Bytes base = f < static_cast<int>(recording.Before().size()) ? recording.Before()[f].second : Bytes{};
            const auto apply = [](Bytes& into, const FolderOperation& write, std::size_t length) {
                if (length == 0) return;
                into.resize(std::max(into.size(), write.offset + length));
                std::copy_n(write.bytes.begin(), length, into.begin() + static_cast<std::ptrdiff_t>(write.offset));
            };
            for (std::size_t w = 0; w < syncedWrites[f]; ++w)
                apply(base, ops[writes[f][w]], ops[writes[f][w]].bytes.size());
            const std::vector<std::size_t> pending(writes[f].begin() + static_cast<std::ptrdiff_t>(syncedWrites[f]),
                                                   writes[f].end());
            const auto variant = [&](const std::function<std::size_t(std::size_t, std::size_t)>& reached,
                                     std::string how) {
                Bytes bytes = base;
                for (std::size_t w = 0; w < pending.size(); ++w)
                    apply(bytes, ops[pending[w]], reached(w, ops[pending[w]].bytes.size()));
                contents[f].push_back({std::move(bytes), "file " + std::to_string(f) + ": " + std::move(how)});
            };
            const std::size_t n = pending.size();
            if (n == 0) {
                contents[f].push_back({std::move(base), {}});
                continue;
            }
            variant([](std::size_t, std::size_t) { return std::size_t{0}; }, "none of its unsynced writes");
            for (std::size_t i = 1; i <= n; ++i)
                variant([i](std::size_t w, std::size_t size) { return w < i ? size : 0; },
                        "its first " + std::to_string(i) + " of " + std::to_string(n) + " unsynced writes");
            for (std::size_t j = 0; j < n && n > 1; ++j)
                variant([j](std::size_t w, std::size_t size) { return w == j ? 0 : size; },
                        "all its unsynced writes but number " + std::to_string(j + 1));
            for (std::size_t j = 0; j < n; ++j)
                variant([j](std::size_t w, std::size_t size) { return w < j    ? size
                                                                      : w == j ? size / 2
                                                                               : 0; },
                        "its unsynced writes up to half of number " + std::to_string(j + 1));
        }

        // Every combination of the files' contents with every prefix of the name changes not yet durable.
        std::vector<std::size_t> choice(files, 0);
        for (bool more = true; more;) {
            for (std::size_t kept = durableNames; kept <= nameChanges.size(); ++kept) {
                std::map<std::string, int> names;
                for (int f = 0; f < static_cast<int>(recording.Before().size()); ++f)
                    names[recording.Before()[f].first] = f;
                for (std::size_t k = 0; k < kept; ++k) {
                    const FolderOperation& op = ops[nameChanges[k]];
                    if (op.kind == Kind::Create || op.kind == Kind::Link) names[op.name] = op.file;
                    if (op.kind == Kind::Unlink) names.erase(op.name);
                    if (op.kind == Kind::Rename && names.count(op.name)) {
                        names[op.to] = names[op.name];
                        names.erase(op.name);
                    }
                }
                CrashedFolder folder;
                std::map<std::string, std::pair<std::size_t, std::size_t>> key;
                std::string how = "power cut " + (cut == 0 ? std::string("before the first operation")
                                                           : "after operation " + std::to_string(cut) + " (" +
                                                                 ops[cut - 1].Describe() + ")");
                how += "; " + std::to_string(kept) + " of " + std::to_string(nameChanges.size()) + " name changes kept";
                for (const auto& [name, f] : names) {
                    const Contents& c = contents[f][choice[f]];
                    folder[name] = &c.bytes;
                    const std::string_view view(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
                    key[name] = {c.bytes.size(), std::hash<std::string_view>{}(view)};
                    if (!c.how.empty()) how += "; " + c.how;
                }
                ++ways;
                if (seen.insert(std::move(key)).second) check(folder, how);
            }
            more = false;
            for (int f = 0; f < files && !more; ++f) {
                more = ++choice[f] < contents[f].size();
                if (!more) choice[f] = 0;
            }
        }
    }
    return {ways, seen.size()};
}

}  // namespace kapu::test
