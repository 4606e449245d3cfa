// What a power cut during a save may leave of a folder: a file system that records the changes a save
// makes to one folder, and every state of that folder the disk may hold when the power goes at any
// point of them. The crash model is written down at ForEachCrashState.
#pragma once

#include <gtest/gtest.h>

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

// A name as UTF-8, for the messages.
inline std::string Text(const std::filesystem::path& name)
{
    const std::u8string utf8 = name.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// One change to the folder as the disk sees it. Files are numbered: first those the folder held
// before, in the order of their names, then those the save creates.
struct FolderOperation {
    enum class Kind { Create, Write, SyncFile, Link, Rename, Unlink, SyncFolder };
    Kind kind = Kind::Create;
    int file = -1;               // the file created, written, synced or linked
    std::filesystem::path name;  // the name created (none for an unnamed file), linked, renamed or removed
    std::filesystem::path to;    // a rename's new name
    std::size_t offset = 0;      // where a write goes
    Bytes bytes;                 // what it writes

    static FolderOperation Make(Kind kind, int file = -1, std::filesystem::path name = {},
                                std::filesystem::path to = {})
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
        case Kind::Create: return "create " + f + (name.empty() ? " without a name" : " as " + Text(name));
        case Kind::Write:
            return "write " + std::to_string(bytes.size()) + " bytes at " + std::to_string(offset) + " of " + f;
        case Kind::SyncFile: return "sync " + f;
        case Kind::Link: return "link " + f + " as " + Text(name);
        case Kind::Rename: return "rename " + Text(name) + " to " + Text(to);
        case Kind::Unlink: return "remove " + Text(name);
        case Kind::SyncFolder: return "sync the folder";
        }
        return {};
    }
};

// Does each operation for real, through the system's own calls (those of the system the test runs on),
// and records those that change the folder. Only one folder is watched: a save into any other fails the
// test.
class RecordingFileSystem final : public FileSystem {
public:
    // Without unnamed files it refuses them as a file system that has none does.
    RecordingFileSystem(std::filesystem::path folder, bool unnamedFiles)
        : m_folder(std::move(folder)), m_unnamedFiles(unnamedFiles)
    {
        std::set<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.is_regular_file()) names.insert(entry.path().filename());
        for (const std::filesystem::path& name : names) {
            std::ifstream in(m_folder / name, std::ios::binary);
            m_before.push_back({name, Bytes(std::istreambuf_iterator<char>(in), {})});
            m_names[name] = m_fileCount++;
        }
    }
    // The folder's files before the save, by number.
    const std::vector<std::pair<std::filesystem::path, Bytes>>& Before() const { return m_before; }
    int FileCount() const { return m_fileCount; }
    const std::vector<FolderOperation>& Operations() const { return m_operations; }

    Handle OpenFolder(const std::filesystem::path& folder) override
    {
        const Handle handle = m_system.OpenFolder(folder);
        if (handle == kNoHandle) return handle;
        EXPECT_TRUE(std::filesystem::equivalent(folder, m_folder)) << "a folder outside the test: " << folder;
        m_handles[handle] = Open{true, -1, 0};
        return handle;
    }
    Handle CreateUnnamed(Handle folder) override
    {
        if (!m_unnamedFiles) {
            errno = EOPNOTSUPP;
            return kNoHandle;
        }
        return Created(folder, m_system.CreateUnnamed(folder), {});
    }
    Handle CreateNamed(Handle folder, const std::filesystem::path& name) override
    {
        return Created(folder, m_system.CreateNamed(folder, name), name);
    }
    // The save writes through StreamFor's stream: its bytes are recorded and written when it syncs.
    std::ptrdiff_t Write(Handle file, const void* data, std::size_t size) override
    {
        ADD_FAILURE() << "a write past the stream";
        return m_system.Write(file, data, size);
    }
    bool Sync(Handle fileOrFolder) override
    {
        const Open& open = m_handles.at(fileOrFolder);
        if (!open.folder && !WriteStreamed(fileOrFolder)) return false;
        if (!m_system.Sync(fileOrFolder)) return false;
        m_operations.push_back(open.folder ? FolderOperation::Make(FolderOperation::Kind::SyncFolder)
                                           : FolderOperation::Make(FolderOperation::Kind::SyncFile, open.file));
        return true;
    }
    bool Link(Handle file, Handle folder, const std::filesystem::path& name) override
    {
        if (!m_system.Link(file, folder, name)) return false;
        EXPECT_TRUE(IsOurFolder(folder));
        const auto open = m_handles.find(file);
        if (open == m_handles.end() || open->second.folder) {
            ADD_FAILURE() << "a link from a file the test does not know: " << name;
            return true;
        }
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Link, open->second.file, name));
        m_names[name] = open->second.file;
        return true;
    }
    bool Rename(Handle folder, const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (!m_system.Rename(folder, from, to)) return false;
        EXPECT_TRUE(IsOurFolder(folder));
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Rename, -1, from, to));
        m_names[to] = m_names.at(from);
        m_names.erase(from);
        return true;
    }
    bool Remove(Handle folder, const std::filesystem::path& name) override
    {
        if (!m_system.Remove(folder, name)) return false;
        EXPECT_TRUE(IsOurFolder(folder));
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Unlink, -1, name));
        m_names.erase(name);
        return true;
    }
    bool Close(Handle fileOrFolder) override
    {
        m_handles.erase(fileOrFolder);
        std::erase_if(m_streams, [fileOrFolder](const auto& stream) { return stream.second == fileOrFolder; });
        return m_system.Close(fileOrFolder);
    }

    bool MayWrite(const std::filesystem::path& file) override { return m_system.MayWrite(file); }
    void KeepAccessOf(const std::filesystem::path& original, Handle file) override  // no part of the model
    {
        m_system.KeepAccessOf(original, file);
    }
    bool Names(Handle folder, const std::filesystem::path& name, Handle file) override
    {
        return m_system.Names(folder, name, file);
    }

    // A scratch file stands in for the file until it is synced: whatever a system's streams are, the
    // bytes then reach the file through Write in the pieces the save's stream writes. The save closes
    // the stream, which takes the scratch file away.
    std::FILE* StreamFor(Handle file) override
    {
        std::FILE* stream = std::tmpfile();
        if (stream) m_streams[stream] = file;
        return stream;
    }
    void RunUninterrupted(void (*steps)(void* context), void* context) override { steps(context); }

private:
    struct Open {
        bool folder = false;
        int file = -1;
        std::size_t position = 0;
    };
    // As the picture writer's stream buffer hands its bytes on.
    static constexpr std::size_t kStreamPiece = std::size_t{256} << 10;

    Handle Created(Handle folder, Handle file, const std::filesystem::path& name)
    {
        if (file == kNoHandle) return file;
        EXPECT_TRUE(IsOurFolder(folder));
        const int number = m_fileCount++;
        m_operations.push_back(FolderOperation::Make(FolderOperation::Kind::Create, number, name));
        if (!name.empty()) m_names[name] = number;
        m_handles[file] = Open{false, number, 0};
        return file;
    }
    bool WriteStreamed(Handle file)
    {
        Open& open = m_handles.at(file);
        for (auto& [stream, handle] : m_streams) {
            if (handle != file) continue;
            // Flushed by the save, which closes it only after the sync.
            std::vector<std::uint8_t> piece(kStreamPiece);
            std::fseek(stream, static_cast<long>(open.position), SEEK_SET);
            for (std::size_t got; (got = std::fread(piece.data(), 1, piece.size(), stream)) > 0;) {
                if (m_system.Write(file, piece.data(), got) != static_cast<std::ptrdiff_t>(got)) return false;
                FolderOperation write = FolderOperation::Make(FolderOperation::Kind::Write, open.file);
                write.offset = open.position;
                write.bytes.assign(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
                m_operations.push_back(std::move(write));
                open.position += got;
            }
        }
        return true;
    }
    bool IsOurFolder(Handle handle) const
    {
        const auto open = m_handles.find(handle);
        return open != m_handles.end() && open->second.folder;
    }

    FileSystem& m_system = SystemFileSystem();
    std::filesystem::path m_folder;
    bool m_unnamedFiles;
    std::vector<std::pair<std::filesystem::path, Bytes>> m_before;
    std::map<std::filesystem::path, int> m_names;  // as the folder is now
    int m_fileCount = 0;
    std::map<Handle, Open> m_handles;
    std::map<std::FILE*, Handle> m_streams;
    std::vector<FolderOperation> m_operations;
};

// A folder after a power cut: each name with its file's contents.
using CrashedFolder = std::map<std::filesystem::path, const Bytes*>;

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
    std::set<std::map<std::filesystem::path, std::pair<std::size_t, std::size_t>>> seen;  // name: size and hash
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
                std::map<std::filesystem::path, int> names;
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
                std::map<std::filesystem::path, std::pair<std::size_t, std::size_t>> key;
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
