// Exact integer helpers for pixel geometry.
#pragma once

#include <cmath>
#include <cstdint>

namespace kapu::draw {

// floor(sqrt(n)) for n >= 0, exact for every 64-bit n.
inline std::int64_t ISqrt(std::int64_t n)
{
    if (n <= 0) return 0;
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    // The double estimate can be off by one either way for large n: correct it exactly.
    while (r > 0 && r > n / r) --r;
    while ((r + 1) <= n / (r + 1)) ++r;
    return r;
}

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b)  // b > 0
{
    return a / b - ((a % b != 0) && (a < 0));
}

// floor(N(y) / k) for N growing by a fixed step from one row to the next, kept by quotient and
// remainder: no division per row.
class FloorStepper {
public:
    FloorStepper() = default;
    FloorStepper(std::int64_t n, std::int64_t step, std::int64_t k)  // k > 0
        : m_q(FloorDiv(n, k)), m_r(n - m_q * k), m_k(k), m_qs(FloorDiv(step, k)), m_rs(step - m_qs * k)
    {
    }
    std::int64_t Value() const { return m_q; }
    void Next()
    {
        m_q += m_qs;
        m_r += m_rs;
        if (m_r >= m_k) {
            m_r -= m_k;
            ++m_q;
        }
    }

private:
    std::int64_t m_q = 0, m_r = 0, m_k = 1, m_qs = 0, m_rs = 0;
};

// The integers x with lo <= k x + c(y) <= hi, row after row, where c(y) grows by `step` per row:
// First() and Last() bound this row's range. With k = 0 the test does not depend on x at all; it then
// holds on a range of rows, which Rows() narrows instead.
class LinearRowRange {
public:
    LinearRowRange(std::int64_t k, std::int64_t c, std::int64_t step, std::int64_t lo, std::int64_t hi)
    {
        constexpr std::int64_t kUnbounded = std::int64_t{1} << 60;
        if (k == 0) {
            m_flat = true;
            m_c = c, m_step = step, m_lo = lo, m_hi = hi;
            m_first = FloorStepper(kUnbounded, 0, 1);
            m_last = FloorStepper(kUnbounded, 0, 1);
            return;
        }
        if (k < 0) {  // -hi <= -k x - c <= -lo
            k = -k, c = -c, step = -step;
            const std::int64_t t = lo;
            lo = -hi;
            hi = -t;
        }
        m_first = FloorStepper(c - lo, step, k);  // first = -floor((c - lo) / k)
        m_last = FloorStepper(hi - c, -step, k);  // last = floor((hi - c) / k)
    }
    std::int64_t First() const { return -m_first.Value(); }
    std::int64_t Last() const { return m_last.Value(); }
    void Next()
    {
        m_first.Next();
        m_last.Next();
    }
    // Narrows the rows [y0, y1] (row y0 being the one the range was made for) to those where a test
    // that does not depend on x holds.
    void Rows(std::int64_t& y0, std::int64_t& y1) const
    {
        if (!m_flat) return;
        const std::int64_t base = y0;
        if (m_step == 0) {
            if (m_c < m_lo || m_c > m_hi) y1 = y0 - 1;
            return;
        }
        // lo <= c + step (y - base) <= hi, the same form in y.
        LinearRowRange inY(m_step, m_c - m_step * base, 0, m_lo, m_hi);
        if (inY.First() > y0) y0 = inY.First();
        if (inY.Last() < y1) y1 = inY.Last();
    }

private:
    bool m_flat = false;
    std::int64_t m_c = 0, m_step = 0, m_lo = 0, m_hi = 0;
    FloorStepper m_first, m_last;
};

}  // namespace kapu::draw
