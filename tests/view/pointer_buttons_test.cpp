// Sticky buttons: every sticky sequence must leave the same canvas and gesture as the held-button
// sequence a child who can hold a button would make along the same points.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/fake_services.h"
#include "view/child_view.h"
#include "view/pointer_buttons.h"

namespace kapu {
namespace {

// Replays short scripts of pointer events through PointerButtons into a real view and compares
// where they end. In sticky mode a click puts a button down and the next click of the same button
// lifts it, so each sticky script is paired with a held-button script that should draw the same.
// Drive runs each script on a view of its own and returns the final pixels and gesture mode, the
// two things compared. The remaining tests cover held-button mode by itself and a change of mode
// in the middle of a gesture.
enum class Kind { Press, Release, DoubleClick, Move, FocusLost };
// A Move uses only the position and a FocusLost uses neither button nor position. Their builders
// fill the unused fields with L and zeros, which Drive does not read.
struct Step {
    Kind kind;
    MouseButton button;
    int x, y;
};
using Script = std::vector<Step>;

constexpr MouseButton L = MouseButton::Left;
constexpr MouseButton R = MouseButton::Right;
Step Press(MouseButton b, int x, int y) { return {Kind::Press, b, x, y}; }
Step Release(MouseButton b, int x, int y) { return {Kind::Release, b, x, y}; }
Step Double(MouseButton b, int x, int y) { return {Kind::DoubleClick, b, x, y}; }
Step Move(int x, int y) { return {Kind::Move, L, x, y}; }
Step FocusLost() { return {Kind::FocusLost, L, 0, 0}; }
// A whole click: what the window system delivers for a press and release in one place.
Script Click(MouseButton b, int x, int y) { return {Press(b, x, y), Release(b, x, y)}; }
// Joins scripts in playing order. The left side is taken by value, so the named scripts in the
// tests stay unchanged and can be reused. A bare braced list cannot be an operand of +, hence the
// Script{...} around single steps.
Script operator+(Script a, const Script& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pixels are a copy, because the view that owns the canvas is gone once Drive returns.
struct Outcome {
    std::vector<std::uint8_t> pixels;
    DragMode mode;
};

// Everything is built afresh for each call, so no button state or drawing passes from one script
// to the next. The services, the view and the buttons each depend on the one before, which fixes
// the order of the declarations.
Outcome Drive(ButtonMode mode, const Script& script)
{
    test::FakeServices services;
    services.screen = {700, 500};  // a 600 x 400 canvas
    CChildView view(services);
    view.OnPaint();
    PointerButtons buttons(view, mode);
    // Each break leaves only the switch, so the loop goes on to the next step.
    for (const Step& s : script) switch (s.kind) {
        case Kind::Press: buttons.Press(s.button, s.x, s.y); break;
        case Kind::Release: buttons.Release(s.button, s.x, s.y); break;
        case Kind::DoubleClick: buttons.DoubleClick(s.button, s.x, s.y); break;
        case Kind::Move: buttons.Move(s.x, s.y); break;
        case Kind::FocusLost: buttons.FocusLost(); break;
        }
    const CanvasRef c = view.Canvas();
    return {std::vector<std::uint8_t>(c.pixels, c.pixels + c.ByteCount()), view.GetGesture().Mode()};
}

// The final mode is written out as well as compared, so two runs that agree on the wrong gesture
// still fail.
struct Case {
    const char* name;
    Script sticky;
    ButtonMode referenceMode;
    Script reference;
    DragMode mode;  // the gesture both end in
};

TEST(PointerButtonsTest, StickySequencesDrawWhatHeldButtonsDraw)
{
    // The third point is left of the canvas, so the path also covers clipping. With no button down
    // these moves draw nothing.
    const Script wander = {Move(120, 80), Move(300, 250), Move(-40, 390), Move(450, 120)};
    const ButtonMode held = ButtonMode::AsPressed;
    // In the first case the sticky click at (50, 60) presses and its release is ignored, the moves
    // draw, and the press at (500, 300) acts as the release there, so the held script has Press at
    // the first point and Release at the last. Where the other button steps in, the held script
    // has no release at all: the right press replaces the stroke, and the later left press
    // replaces the band and leaves a freehand stroke going.
    const Case cases[] = {
        {"pen: click, move, click", Click(L, 50, 60) + wander + Click(L, 500, 300), held,
         Script{Press(L, 50, 60)} + wander + Script{Release(L, 500, 300)}, DragMode::None},
        {"pen down: moving alone draws", Click(L, 50, 60) + wander, held, Script{Press(L, 50, 60)} + wander,
         DragMode::Freehand},
        {"band: click, move, click", Click(R, 50, 60) + wander + Click(R, 500, 300), held,
         Script{Press(R, 50, 60)} + wander + Script{Release(R, 500, 300)}, DragMode::None},
        {"band anchored: only the latest line shows", Click(R, 50, 60) + wander, held,
         Script{Press(R, 50, 60)} + wander, DragMode::RubberBand},
        // press, release, double click, release: the second click lifts the pen again
        {"quick double click is two clicks", Click(L, 50, 60) + Script{Double(L, 50, 60), Release(L, 50, 60)} + wander,
         held, Click(L, 50, 60) + wander, DragMode::None},
        {"a third click puts the pen down again",
         Click(L, 50, 60) + Script{Double(L, 50, 60), Release(L, 50, 60)} + Click(L, 70, 60) + wander, held,
         Click(L, 50, 60) + Script{Press(L, 70, 60)} + wander, DragMode::Freehand},
        {"the other button starts its own gesture",
         Click(L, 50, 60) + Script{Move(100, 100)} + Click(R, 200, 100) + wander + Click(L, 10, 10), held,
         Script{Press(L, 50, 60), Move(100, 100), Press(R, 200, 100)} + wander + Script{Press(L, 10, 10)},
         DragMode::Freehand},
        {"focus lost lifts the pen where the pointer was",
         Click(L, 50, 60) + Script{Move(200, 200), FocusLost(), Move(300, 300)}, held,
         Script{Press(L, 50, 60), Move(200, 200), Release(L, 200, 200), Move(300, 300)}, DragMode::None},
        {"focus lost fixes the band", Click(R, 50, 60) + Script{Move(200, 200), FocusLost(), Move(300, 300)}, held,
         Script{Press(R, 50, 60), Move(200, 200), Release(R, 200, 200), Move(300, 300)}, DragMode::None},
        {"focus lost with nothing down does nothing", Click(L, 50, 60) + Click(L, 50, 60) + Script{FocusLost()}, held,
         Click(L, 50, 60), DragMode::None},
        {"a click outside the canvas puts nothing down", Click(L, 650, 60) + Script{Move(300, 300)}, held,
         Click(L, 650, 60) + Script{Move(300, 300)}, DragMode::None},
    };
    for (const Case& c : cases) {
        // Adds the case name to the failures below, which otherwise would not tell which pair of
        // scripts was running.
        SCOPED_TRACE(c.name);
        const Outcome sticky = Drive(ButtonMode::Sticky, c.sticky);
        const Outcome reference = Drive(c.referenceMode, c.reference);
        EXPECT_EQ(sticky.mode, c.mode);
        EXPECT_EQ(reference.mode, c.mode);
        // A plain comparison keeps a failure to one line, where EXPECT_EQ would also list byte
        // values of both pictures.
        EXPECT_TRUE(sticky.pixels == reference.pixels);
    }
}

TEST(PointerButtonsTest, HeldButtonsAreAsBefore)
{
    // A double click's second press starts nothing and losing the focus ends no drag.
    const Script drag = {Press(L, 50, 60), Move(200, 200), FocusLost(), Move(300, 300)};
    // The drag has no release, so it must still be going at the end. If the lost focus had ended
    // it, the mode would be None and the segment from (200, 200) to (300, 300) would not be drawn.
    const Outcome held = Drive(ButtonMode::AsPressed, Click(L, 10, 10) + Script{Double(L, 10, 10)} + drag);
    EXPECT_EQ(held.mode, DragMode::Freehand);
    const Outcome plain =
        Drive(ButtonMode::AsPressed, Click(L, 10, 10) + Script{Press(L, 50, 60), Move(200, 200), Move(300, 300)});
    EXPECT_TRUE(held.pixels == plain.pixels);
}

TEST(PointerButtonsTest, LeavingStickyModeLiftsTheButton)
{
    test::FakeServices services;
    services.screen = {700, 500};
    CChildView view(services);
    view.OnPaint();
    PointerButtons buttons(view, ButtonMode::Sticky);
    // No release follows, so only the change of mode below can end this band.
    buttons.Press(R, 50, 60);
    buttons.Move(100, 100);
    buttons.SetMode(ButtonMode::AsPressed);
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    // This pair shows that the new mode is in force: in sticky mode the release would be ignored
    // and the gesture would stay Freehand.
    buttons.Press(L, 10, 10);
    buttons.Release(L, 10, 10);
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
}

}  // namespace
}  // namespace kapu
