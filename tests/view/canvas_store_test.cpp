// The canvas store's rows of one colour: written when first asked for, the rest when the program is idle,
// and never over what was drawn or read in.
#include "view/canvas_store.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kapu {
namespace {

constexpr Bgr kBlue{200, 10, 20};
constexpr std::uint8_t kNeverWritten = 0xAB;

// Marks every byte of the store's buffer, so that a row the store has not written still shows the mark.
void MarkUnwritten(const CanvasStore& store)
{
    const CanvasRef c = store.Unfilled();
    std::memset(c.pixels, kNeverWritten, c.ByteCount());
}

enum class Row { Unwritten, Filled, Other };
Row RowState(const CanvasStore& store, int y, const Bgr& color)
{
    const CanvasRef c = store.Unfilled();
    bool unwritten = true, filled = true;
    for (int x = 0; x < c.width; ++x) {
        const std::uint8_t* p = c.Row(y) + x * 3;
        unwritten = unwritten && p[0] == kNeverWritten && p[1] == kNeverWritten && p[2] == kNeverWritten;
        filled = filled && p[0] == color.b && p[1] == color.g && p[2] == color.r;
    }
    return unwritten ? Row::Unwritten : filled ? Row::Filled : Row::Other;
}

TEST(CanvasStoreTest, RowsAreWrittenWhenAskedForAndTheRestOnlyByTheIdleFill)
{
    CanvasStore store;
    store.Allocate(40, 30, kBlue);
    MarkUnwritten(store);
    EXPECT_EQ(store.PendingFill(), kBlue);
    EXPECT_TRUE(store.RowsToFillWhileIdle());  // for the idle fill, before the first drawing needs them

    store.CanvasRows(10, 12);
    store.CanvasRows(-5, 1);    // clipped at the bottom
    store.CanvasRows(28, 400);  // and at the top
    for (int y = 0; y < 30; ++y) {
        const bool asked = y <= 1 || (y >= 10 && y <= 12) || y >= 28;
        EXPECT_EQ(RowState(store, y, kBlue), asked ? Row::Filled : Row::Unwritten) << "row " << y;
    }
    EXPECT_FALSE(store.PendingFill());  // rows are written: the canvas is to be read from now on
    EXPECT_TRUE(store.RowsToFillWhileIdle());

    // A mark in a written row, then the idle fill: a few rows a tick, the lowest first, never over the mark.
    store.Unfilled().SetPixel(5, 11, Bgr{1, 2, 3});
    EXPECT_TRUE(store.FillMoreRows(4));
    for (int y = 2; y < 10; ++y) EXPECT_EQ(RowState(store, y, kBlue), y < 6 ? Row::Filled : Row::Unwritten);
    int calls = 1;  // the one above
    do ++calls;
    while (store.FillMoreRows(4));
    EXPECT_EQ(calls, 6);  // rows 2..9 and 13..27, four rows of the range at a time
    EXPECT_FALSE(store.RowsToFillWhileIdle());
    for (int y = 0; y < 30; ++y) {
        if (y == 11) continue;
        EXPECT_EQ(RowState(store, y, kBlue), Row::Filled) << "row " << y;
    }
    EXPECT_EQ(store.Unfilled().Row(11)[5 * 3 + 2], 3);

    // A clear starts over, and its rows are for the idle fill at once. The whole canvas asked for writes
    // every row.
    MarkUnwritten(store);
    store.Clear(Bgr{0, 0, 0});
    EXPECT_EQ(RowState(store, 20, Bgr{}), Row::Unwritten);
    EXPECT_TRUE(store.RowsToFillWhileIdle());
    store.Canvas();
    for (int y = 0; y < 30; ++y) EXPECT_EQ(RowState(store, y, Bgr{}), Row::Filled);
    EXPECT_FALSE(store.FillMoreRows(4));
}

TEST(CanvasStoreTest, APictureReadInLeavesNoRowToFill)
{
    CanvasStore store;
    store.Allocate(8, 6, kBlue);
    store.CanvasRows(0, 0);  // partly written, then a picture takes the canvas's place
    ASSERT_TRUE(store.ReplaceWith([](std::uint8_t* scratch) {
        std::memset(scratch, 7, 8 * 6 * 3);
        return true;
    }));
    EXPECT_FALSE(store.RowsToFillWhileIdle());
    EXPECT_FALSE(store.FillMoreRows(100));
    EXPECT_EQ(RowState(store, 5, Bgr{7, 7, 7}), Row::Filled);
}

}  // namespace
}  // namespace kapu
