// Runs a test in a fresh temporary current directory (the picture slots and frames are relative names).
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace kapu::test {

class TempCurrentDir {
public:
    TempCurrentDir() : m_old(std::filesystem::current_path())
    {
        // A name of its own in the system's temporary folder: create_directory says whether it was new.
        std::random_device random;
        do {
            m_dir = std::filesystem::temp_directory_path() / ("kapu-cwd-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_dir));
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
