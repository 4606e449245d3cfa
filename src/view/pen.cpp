#include "view/pen.h"

#include <algorithm>
#include <iterator>

namespace kapu {
namespace {

// The index of a thickness on the ladder; the thickness is always one of its rungs.
int Rung(int thickness)
{
    return static_cast<int>(std::find(std::begin(kThicknessLadder), std::end(kThicknessLadder), thickness) -
                            std::begin(kThicknessLadder));
}

constexpr int kTopRung = static_cast<int>(std::size(kThicknessLadder)) - 1;

}  // namespace

void Pen::Thinner() { m_thickness = kThicknessLadder[std::max(Rung(m_thickness) - 1, 0)]; }

void Pen::Thicker() { m_thickness = kThicknessLadder[std::min(Rung(m_thickness) + 1, kTopRung)]; }

}  // namespace kapu
