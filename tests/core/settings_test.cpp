#include <gtest/gtest.h>

#include "core/Settings.h"

namespace qv {
namespace {

TEST(InterfaceScale, ShrinksFreelyAndGrowsOnlyIntoTheRoomTheWindowLeaves) {
    struct Case {
        double w, h;
        int percent;
        double canvasW, canvasH;
        int applied;
    };
    const Case cases[] = {
        {1024, 600, 100, 1024, 600, 100},
        {1024, 600, 90, 1024 / 0.9, 600 / 0.9, 90},
        {1920, 1080, 150, 1920 * 600.0 / 1080, 600, 100},  // the display scaling already fills it
        {1024, 600, 40, 1024 / 0.9, 600 / 0.9, 90},        // out of range: its nearest end
        {1024, 600, 400, 1024, 600, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.percent));
        auto canvas = scaledCanvas(c.w, c.h, c.percent);
        ASSERT_TRUE(canvas);
        EXPECT_NEAR(canvas->width, c.canvasW, 1e-9);
        EXPECT_NEAR(canvas->height, c.canvasH, 1e-9);
        EXPECT_EQ(effectiveScale(c.w, c.h, c.percent), c.applied);
    }
    EXPECT_FALSE(scaledCanvas(800, 0, 100));  // a minimised window keeps its canvas
}

}  // namespace
}  // namespace qv
