#include "sound/wasapi/wine_sound_server.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace kapu::test {
namespace {

constexpr DWORD kCommandWait = 20000;  // only a hang takes this long
constexpr DWORD kLook = 10;

std::string Folder()
{
    const char* dir = std::getenv("KAPU_WINE_SOUND_DIR");
    return dir != nullptr ? dir : "";
}

// The script's Linux path: the tests' folder is on drive Z:.
std::string Script()
{
    std::string dir = KAPU_TEST_DIR;
    if (dir.rfind("Z:", 0) == 0) dir.erase(0, 2);
    for (char& c : dir)
        if (c == '\\') c = '/';
    return dir + "/sound/wasapi/null-sink.sh";
}

}  // namespace

std::string WineSoundServer::Missing()
{
    return Folder().empty() ? "the run with a sound server of its own (ctest's Sound.Wasapi, through "
                              "tests/sound/wasapi/wine-sound.sh)"
                            : "";
}

WineSoundServer::WineSoundServer() : m_dir(Folder()) {}

WineSoundServer::~WineSoundServer()
{
    Thaw();
    Kill();
}

bool WineSoundServer::Run(const std::string& command)
{
    if (m_dir.empty()) return false;
    std::error_code error;
    std::filesystem::remove(Windows(command + ".done"), error);
    // Wine starts a Linux program from its path on drive Z:.
    std::string line = "Z:\\bin\\bash " + Script() + " " + command + " " + m_dir;
    std::vector<char> text(line.begin(), line.end());
    text.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, text.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The process Wine hands back for a Linux program ends at once: the script's own mark tells.
    for (DWORD waited = 0; waited < kCommandWait; waited += kLook) {
        if (std::filesystem::exists(Windows(command + ".done"), error)) return true;
        Sleep(kLook);
    }
    return false;
}

std::string WineSoundServer::SinkState()
{
    if (!Run("state")) return {};
    std::string state;
    std::ifstream(Windows("state.txt")) >> state;
    return state;
}

std::string WineSoundServer::Log() const
{
    std::ifstream in(Windows("server.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace kapu::test
