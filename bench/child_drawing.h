// A child's drawing on the largest canvas for the benchmarks that need a realistic picture: scribbles in
// several colours and thicknesses, random walks of the pointer, and stamps from random note keys. The same
// seed and scribbles make the same picture.
#pragma once

#include <algorithm>
#include <cstdint>

#include "draw/random.h"
#include "floor.h"
#include "null_services.h"
#include "view/key_map.h"

namespace kapu::bench {

struct Scribbles {
    int strokes = 12;
    int steps = 40;  // pointer moves a stroke
    int reach = 30;  // the most a move goes in x and in y
    int stamps = 24;
    bool spray = false;  // every second stroke with the spray brush
};

inline void DrawChildsPicture(CChildView& view, std::uint32_t seed, const Scribbles& scribbles = {})
{
    SeedRandom(seed);
    const auto next = [](int n) { return DrawRandom() % n; };
    for (int stroke = 0; stroke < scribbles.strokes; ++stroke) {
        view.OnFunctionKey({vk::F1 + static_cast<unsigned>(next(8))});
        if (scribbles.spray && stroke % 2) view.OnFunctionKey({vk::F11});  // pen and spray brush in turn
        ChooseThickness(view, 1 + next(20));
        int x = next(kBigWidth), y = next(kBigHeight);
        view.OnLButtonDown(x, y);
        for (int step = 0; step < scribbles.steps; ++step) {
            x = std::clamp(x + next(2 * scribbles.reach + 1) - scribbles.reach, 0, kBigWidth - 1);
            y = std::clamp(y + next(2 * scribbles.reach + 1) - scribbles.reach, 0, kBigHeight - 1);
            view.OnMouseMove(x, y);
        }
        view.OnLButtonUp(x, y);
    }
    const auto keys = NoteKeys();
    for (int stamp = 0; stamp < scribbles.stamps; ++stamp)
        view.PreTranslateMessage({keys[next(static_cast<int>(keys.size()))].virtualKey});
}

}  // namespace kapu::bench
