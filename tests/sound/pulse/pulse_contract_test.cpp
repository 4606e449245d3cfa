// The sound server's output in the contract table, on a private PulseAudio server: absent where no server
// answers, stalled by freezing the server.
#include <cstdlib>
#include <memory>

#include "sound/output_contract.h"
#include "sound/pulse/pulse_output.h"
#include "sound/pulse/pulse_server.h"

namespace kapu::test {
namespace {

constexpr std::chrono::milliseconds kBound{20000};

class PulseRig final : public OutputRig {
public:
    // The variable belongs to the whole process, so left set it would steer later tests to this
    // rig's server.
    ~PulseRig() override { unsetenv("PULSE_SERVER"); }
    std::string Missing() const override { return PulseServer::Missing(PulseServer::Kind::PulseAudio); }
    bool Prepare(bool present, std::string& why) override
    {
        if (!present) {
            // No server is started on this path, so `m_server` stays null.
            setenv("PULSE_SERVER", "unix:/nonexistent/kapu/native", 1);
            return true;
        }
        m_server = std::make_unique<PulseServer>(PulseServer::Kind::PulseAudio);
        if (!m_server->Start(kBound)) {
            why = m_server->Log();
            return false;
        }
        // `PulseOutput` is made without an address and finds the server through this variable, so
        // the cases call `Prepare` before they make their output.
        setenv("PULSE_SERVER", m_server->Address().c_str(), 1);
        return true;
    }
    DeviceBeeper::DeviceMaker Maker() override
    {
        return [] { return std::make_unique<PulseOutput>(); };
    }
    // Needs an earlier `Prepare(true)`, which creates the server.
    void Stall() override { m_server->Freeze(); }
    void Release() override
    {
        // `TearDown` calls this after skipped and absent cases too, where there is no server to
        // thaw.
        if (m_server != nullptr) m_server->Thaw();
    }

private:
    std::unique_ptr<PulseServer> m_server;
};

INSTANTIATE_TEST_SUITE_P(PulseAudio, OutputContractTest,
                         ::testing::Values(OutputRow{"PulseAudio", [] { return std::make_unique<PulseRig>(); }}),
                         RowName);

}  // namespace
}  // namespace kapu::test
