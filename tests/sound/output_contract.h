// The contract every sound output keeps, whichever system it talks to: absent where there is nothing to
// connect to, refusing a tone before it is ready, its tones dropped within the beeper's bound once it
// stops taking samples, and its end bounded then too. The cases are written once
// (output_contract_test.cpp); each output brings a rig that sets up a place of the test's own for it and
// instantiates the table with its row (the fake here, each system's outputs in their folders).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "sound/device_beeper.h"

namespace kapu::test {

class OutputRig {
public:
    virtual ~OutputRig() = default;
    // What this machine lacks for the rig (a program not installed); empty when it can run.
    virtual std::string Missing() const { return {}; }
    // Where the rig runs instead, when not in this run (a run set up for it); empty when here.
    virtual std::string RunsElsewhere() const { return {}; }
    // Sets up the place: with nothing the output could connect to, or with something it plays to. False
    // (with the reason in `why`) when that could not be set up.
    virtual bool Prepare(bool present, std::string& why) = 0;
    virtual DeviceBeeper::DeviceMaker Maker() = 0;
    // The output stays connected but its samples are no longer taken (a frozen server, a full device).
    virtual void Stall() = 0;
    // After the output is gone: whatever a stall holds is let go.
    virtual void Release() {}
};

struct OutputRow {
    const char* name;
    std::function<std::unique_ptr<OutputRig>()> make;
};

inline void PrintTo(const OutputRow& row, std::ostream* out) { *out << row.name; }
inline std::string RowName(const ::testing::TestParamInfo<OutputRow>& info) { return info.param.name; }

class OutputContractTest : public ::testing::TestWithParam<OutputRow> {
protected:
    void SetUp() override;
    void TearDown() override;
    // Prepares the place; skips (or fails in CI) where the rig cannot run here.
    void Prepare(bool present);

    std::unique_ptr<OutputRig> m_rig;
};

}  // namespace kapu::test
