#pragma once
// The advertising banner, as a small layer of our own: the title screen asks for a banner once
// and shows it. The house banner advertises the game itself from a local image; nothing goes
// over the network and nothing hides the banner again.

#include "ui/Widget.h"

namespace qv {

// The ids of the widgets it builds.
struct BannerId {
    static constexpr const char* banner = "banner";
};

class Banner {
  public:
    virtual ~Banner() = default;
    // Fetches a banner; later calls do nothing.
    virtual void load() = 0;
    // Puts the loaded banner on screen; without one, nothing shows.
    virtual void show() = 0;
    // Keeps the banner at the bottom centre of a canvas of that size.
    virtual void place(float canvasWidth, float canvasHeight) = 0;
    virtual bool isShown() const = 0;
};

class HouseBanner final : public Banner {
  public:
    static constexpr const char* imagePath = "images/banner.png";
    static constexpr float width = 468;
    static constexpr float height = 60;
    static constexpr float bottomMargin = 10;

    // The banner becomes an image widget `banner` of `layer`.
    explicit HouseBanner(ui::Widget& layer) : layer_(layer) {}

    void load() override;
    void show() override;
    void place(float canvasWidth, float canvasHeight) override;
    bool isShown() const override { return image_ && image_->visible; }

  private:
    ui::Widget& layer_;
    ui::Widget* image_ = nullptr;
};

}  // namespace qv
