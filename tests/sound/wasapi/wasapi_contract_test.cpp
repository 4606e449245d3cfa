// Windows's own audio in the contract table, under Wine, whose audio plays to a sound server of the
// test's own: with that server gone there is nothing to connect to; frozen, it takes no more samples.
#include <windows.h>

#include <mmdeviceapi.h>

#include <memory>

#include "sound/output_contract.h"
#include "sound/wasapi/wasapi_output.h"
#include "sound/wasapi/wine_sound_server.h"

namespace kapu::test {
namespace {

// Starts Wine's audio in this process, which takes the devices of the sound server that answers now.
void LoadAudio()
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IMMDeviceEnumerator* devices = nullptr;
    if (SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                                   reinterpret_cast<void**>(&devices)))) {
        IMMDevice* device = nullptr;
        if (SUCCEEDED(devices->GetDefaultAudioEndpoint(eRender, eConsole, &device))) device->Release();
        devices->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
}

class WasapiRig final : public OutputRig {
public:
    std::string RunsElsewhere() const override { return WineSoundServer::Missing(); }
    bool Prepare(bool present, std::string& why) override
    {
        // Wine's audio takes its sound server's devices when it first starts in the process, and keeps
        // that list: a server that is gone leaves a device that cannot be opened.
        if (!m_server.Start()) {
            why = "the sound server did not start: " + m_server.Log();
            return false;
        }
        LoadAudio();
        if (!present && !m_server.Kill()) {
            why = "the sound server could not be stopped";
            return false;
        }
        return true;
    }
    DeviceBeeper::DeviceMaker Maker() override
    {
        return [] { return std::make_unique<WasapiOutput>(); };
    }
    void Stall() override { m_server.Freeze(); }
    void Release() override { m_server.Thaw(); }

private:
    WineSoundServer m_server;
};

INSTANTIATE_TEST_SUITE_P(Wasapi, OutputContractTest,
                         ::testing::Values(OutputRow{"Wasapi", [] { return std::make_unique<WasapiRig>(); }}), RowName);

}  // namespace
}  // namespace kapu::test
