// Real input for the program under test, made by the X server itself through the XTEST extension: the
// program receives it exactly as it would receive a keyboard's and a mouse's.
#pragma once

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace kapu::latency {

class FakeInput {
public:
    // Connects to the display named (empty: $DISPLAY); check Usable() afterwards (XTEST is there too).
    explicit FakeInput(const std::string& display);
    ~FakeInput();
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    bool Usable() const { return m_connection != nullptr; }

    // Each sends one event and hands it to the server at once.
    void Key(std::uint8_t keycode, bool press);
    void Button(std::uint8_t button, bool press);  // 1 left, 3 right
    void MoveTo(int screenX, int screenY);

private:
    void Send(std::uint8_t type, std::uint8_t detail, int x, int y);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
};

}  // namespace kapu::latency
