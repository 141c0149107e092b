/*
 * Tests how the size of the display and an interface scale become the canvas the screens are laid
 * out on. The unscaled canvas keeps the display's proportions and is at least 1024 by 600; scaling
 * divides both sides, so a larger scale means a smaller canvas. scaledCanvas takes a player's
 * percentage and canvasAtScale takes a free factor, which is stopped at a smallest canvas. Both
 * return nothing for a display without height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Settings.h"

namespace qv {
namespace {

TEST(InterfaceScale, DividesTheDisplayCanvasByTheScale) {
    struct Case {
        double w, h;
        int percent;
        double canvasW, canvasH;
        int applied;
    };
    // For 1920 by 1080 the height is brought to 600, which makes the width 1066.67, and 150
    // percent then gives 711.11 by 400. The upright phone would be only 291.9 wide at that height,
    // so its width is raised to 1024 and the height grows in proportion to about 2104.9 before the
    // division.
    const Case cases[] = {
        {1024, 600, 100, 1024, 600, 100},
        {1024, 600, 90, 1024 / 0.9, 600 / 0.9, 90},
        {1024, 600, 130, 1024 / 1.3, 600 / 1.3, 130},
        {1024, 600, 150, 1024 / 1.5, 400, 150},
        {1920, 1080, 150, 1920 * 600.0 / 1080 / 1.5, 400, 150},
        {1200, 600, 150, 800, 400, 150},
        {1024, 768, 150, 1024 / 1.5, 768 / 1.5, 150},
        {360, 740, 150, 1024 / 1.5, 600.0 * 1024 / (360 * 600.0 / 740) / 1.5, 150},  // a phone upright
        {1024, 600, 40, 1024 / 0.9, 600 / 0.9, 90},  // out of range: its nearest end
        {1024, 600, 400, 1024 / 1.5, 400, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.percent));
        auto canvas = scaledCanvas(c.w, c.h, c.percent);
        // The result may be empty, so this must stop the test before the canvas is read.
        ASSERT_TRUE(canvas);
        EXPECT_NEAR(canvas->width, c.canvasW, 1e-9);
        EXPECT_NEAR(canvas->height, c.canvasH, 1e-9);
        EXPECT_EQ(effectiveScale(c.w, c.h, c.percent), c.applied);
    }
    EXPECT_FALSE(scaledCanvas(800, 0, 100));  // a minimised window keeps its canvas
    // Without a canvas the scale reported is 100, whatever was asked for.
    EXPECT_EQ(effectiveScale(800, 0, 150), 100);
}

TEST(InterfaceScale, AnyScaleStopsAtTheSmallestCanvasInItsShorterDirection) {
    struct Case {
        double w, h, scale;
        double canvasW, canvasH;
    };
    // At scale 3 the sideways phone's 1233.33 by 600 would shrink to 411 by 200; the height stops
    // at 360 and the width follows the proportions back to 740. Zero, negative and NaN factors
    // count as a scale of 1.
    const Case cases[] = {
        {740, 360, 1, 740 * 600.0 / 360, 600},
        {740, 360, 740 * 600.0 / 360 / 740, 740, 360},  // a phone sideways, a unit a pixel
        {740, 360, 3, 740, 360},                        // the height stops it at 360
        {640, 360, 2, 640, 360},                        // both directions at once
        {360, 740, 2, 640, 640 * 740 / 360.0},          // upright: the width stops it at 640
        {1024, 600, 0, 1024, 600},                      // not a scale: none
        {1024, 600, -2, 1024, 600},
        {1024, 600, std::nan(""), 1024, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.scale));
        auto canvas = canvasAtScale(c.w, c.h, c.scale);
        ASSERT_TRUE(canvas);
        EXPECT_NEAR(canvas->width, c.canvasW, 1e-9);
        EXPECT_NEAR(canvas->height, c.canvasH, 1e-9);
    }
    EXPECT_FALSE(canvasAtScale(740, 0, 2));
}

// Sweeps sizes down to one pixel and very lopsided shapes through the percentages in steps of ten.
// At 150 percent a base of 1024 by 600 still leaves about 683 by 400.
TEST(InterfaceScale, NeverGivesACanvasSmallerThanTheScreensAreLaidOutFor) {
    for (double w : {1.0, 320.0, 640.0, 740.0, 1024.0, 1366.0, 2560.0, 7680.0}) {
        for (double h : {1.0, 360.0, 600.0, 768.0, 1440.0, 4320.0}) {
            for (int percent = Settings::minScale; percent <= Settings::maxScale; percent += 10) {
                SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " at " +
                             std::to_string(percent));
                auto canvas = scaledCanvas(w, h, percent);
                ASSERT_TRUE(canvas);
                // The small allowance is for rounding in the divisions, not for a canvas that is
                // really too small.
                EXPECT_GE(canvas->width, smallestCanvas.width - 1e-9);
                EXPECT_GE(canvas->height, smallestCanvas.height - 1e-9);
            }
        }
    }
}

}  // namespace
}  // namespace qv
