// Loaded into kwin_wayland by the touch tests (LD_PRELOAD): its virtual screen says it measures 0 x 0 mm,
// which keeps its touchscreen swipes from moving at all; a real touchscreen reports its size, as this does.
// Only the name of the function KWin calls matters here, and the two ints it returns (its size's layout).
namespace KWin {

struct Millimetres {
    int width, height;
};

class Output {
public:
    Millimetres physicalSize() const;
};

Millimetres Output::physicalSize() const { return {271, 170}; }

}  // namespace KWin
