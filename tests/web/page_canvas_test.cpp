#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Settings.h"
#include "web/PageCanvas.h"

namespace qv::web {
namespace {

TEST(PageCanvas, PhonesSidewaysGetAUnitPerPixelAndTheRestTheDesktopRule) {
    struct Case {
        double w, h;
        CanvasSize canvas;
    };
    const Case cases[] = {
        {740, 360, {740, 360}},     // common phones held sideways
        {640, 360, {640, 360}},
        {915, 412, {915, 412}},
        {851, 393, {851, 393}},
        {1000, 700, {1000, 700}},   // narrower than the desktop's smallest window only
        {1280, 500, {1280, 500}},   // lower only
        {568, 320, {640, 360.5633802816901}},  // smaller than the smallest canvas: grown to it
        {400, 390, {640, 624}},
        {1024, 600, {1024, 600}},   // from here on the desktop's rule
        {1920, 1080, *Global::window_resize(1920, 1080)},
        {360, 740, *Global::window_resize(360, 740)},  // upright: the desktop's tall canvas
    };
    for (const Case& c : cases) {
        auto got = pageCanvas(c.w, c.h);
        ASSERT_TRUE(got) << c.w << "x" << c.h;
        EXPECT_NEAR(got->width, c.canvas.width, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(got->height, c.canvas.height, 1e-6) << c.w << "x" << c.h;
        // Never smaller than the smallest canvas, and type never shrinks on a phone sideways.
        EXPECT_GE(got->width, smallestCanvas.width - 1e-9);
        EXPECT_GE(got->height, smallestCanvas.height - 1e-9);
    }
    EXPECT_FALSE(pageCanvas(0, 360));  // a viewport with no room keeps the canvas it has
    EXPECT_FALSE(pageCanvas(740, 0));
}

TEST(PageCanvas, TheInterfaceScaleScalesOnTopDownToTheSmallestCanvas) {
    struct Case {
        double w, h;
        int percent;
        CanvasSize canvas;
    };
    const Case cases[] = {
        {915, 412, 110, {831.8181818181818, 374.5454545454545}},
        {915, 412, 150, {799.5145631067961, 360}},  // held at the smallest canvas
        {740, 360, 150, {740, 360}},               // already there
        {740, 360, 90, {822.2222222222222, 400}},   // below 100 % the canvas grows
        {1280, 720, 150, *scaledCanvas(1280, 720, 150)},
        {360, 740, 150, *scaledCanvas(360, 740, 150)},
    };
    for (const Case& c : cases) {
        auto got = pageCanvas(c.w, c.h, c.percent);
        ASSERT_TRUE(got) << c.w << "x" << c.h << " " << c.percent;
        EXPECT_NEAR(got->width, c.canvas.width, 1e-6) << c.w << "x" << c.h << " " << c.percent;
        EXPECT_NEAR(got->height, c.canvas.height, 1e-6) << c.w << "x" << c.h << " " << c.percent;
    }
    EXPECT_FALSE(pageCanvas(740, 0));
}

}  // namespace
}  // namespace qv::web
