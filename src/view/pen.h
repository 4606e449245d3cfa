// The mouse's drawing tool: line colour, thickness, and pen or spray brush. F1..F11 change it.
#pragma once

#include "draw/canvas.h"

namespace kapu {

enum class Tool { Pen, Brush };

// The thicknesses F9 and F10 step through.
inline constexpr int kThicknessLadder[10] = {1, 2, 3, 4, 6, 8, 10, 13, 16, 20};

class Pen {
public:
    int Color() const { return m_color; }  // line colour index 0..7: blue, red, purple, green, ... black
    int Thickness() const { return m_thickness; }
    Tool GetTool() const { return m_tool; }

    void SetColor(int index) { m_color = index; }
    // One rung down or up the ladder, stopping at its ends.
    void Thinner();
    void Thicker();
    void ToggleTool() { m_tool = m_tool == Tool::Pen ? Tool::Brush : Tool::Pen; }

private:
    int m_color = 6;  // white
    int m_thickness = 4;
    Tool m_tool = Tool::Pen;
};

// What a mouse mark is drawn with: the pen's colour looked up in the current colour table.
struct Ink {
    Bgr color;
    int thickness = 4;
    Tool tool = Tool::Pen;
};

}  // namespace kapu
