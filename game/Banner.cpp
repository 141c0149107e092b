/*
 * Builds the house banner as a hidden image on the first load; until then show and place have
 * nothing to act on and return.
 */
#include "game/Banner.h"

namespace qv {

void HouseBanner::load() {
    if (image_) return;
    image_ = &ui::image(layer_, BannerId::banner, 0, 0, width, height, imagePath);
    image_->keepAspect = true;
    image_->visible = false;
}

void HouseBanner::show() {
    if (image_) image_->visible = true;
}

void HouseBanner::place(float canvasWidth, float canvasHeight) {
    if (!image_) return;
    image_->x = (canvasWidth - width) / 2;
    image_->y = canvasHeight - height - bottomMargin;
}

}  // namespace qv
