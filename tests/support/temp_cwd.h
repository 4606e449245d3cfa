// Runs a test in a fresh temporary current directory (the picture slots and frames are relative names).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kapu::test {

class TempCurrentDir {
public:
    TempCurrentDir() : m_old(std::filesystem::current_path())
    {
        char pattern[] = "/tmp/kapu-cwd-XXXXXX";
        m_dir = mkdtemp(pattern);
        std::filesystem::current_path(m_dir);
    }
    ~TempCurrentDir()
    {
        std::filesystem::current_path(m_old);
        std::filesystem::remove_all(m_dir);
    }
    TempCurrentDir(const TempCurrentDir&) = delete;
    TempCurrentDir& operator=(const TempCurrentDir&) = delete;
    const std::filesystem::path& Path() const { return m_dir; }

private:
    std::filesystem::path m_old, m_dir;
};

}  // namespace kapu::test
