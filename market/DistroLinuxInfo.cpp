/*
 * Shows one entry of the market list in a window that is laid out once and filled separately. The
 * constructor calls build(), which creates the widgets with empty values, and then getInfo(),
 * which finds them by id and writes the texts. getInfo() also picks the window's height, since an
 * entry without release lines needs less room. OK announces a signal on the model and closes the
 * window.
 */
#include "market/DistroLinuxInfo.h"

#include <cstdio>
#include <utility>

#include "model/GameModel.h"

namespace qv::win {

namespace {
// A rolling release has no release lines, so its window ends below the logo instead.
constexpr float kPointHeight = 400, kRollingHeight = 250;
constexpr float kOkFromBottom = 60;
// Where every value starts.
constexpr float kValueX = 360;
}  // namespace

DistroLinuxInfo::DistroLinuxInfo(GameModel& game, int selectedIndex)
    : ui::Window("DistroLinuxInfo", 620, kPointHeight), game_(game) {
    setKeyButtons({"ok"}, {"ok"});
    build();
    // Must come after build(), because getInfo() looks the widgets up. With a position outside the
    // list the values stay empty and the default logo remains.
    getInfo(selectedIndex);
}

void DistroLinuxInfo::build() {
    ui::Widget& r = root();
    ui::image(r, Id::logo, 24, 24, 128, 128, LinuxDistroData::defaultLogo);
    ui::label(r, Id::name, 176, 28, 420, 34, "", true).fontSize = 26;
    ui::label(r, Id::share_caption, 176, 76, 180, 24, "Market Share:");
    ui::label(r, Id::share, kValueX, 76, 236, 24, "", true);
    ui::label(r, Id::model_caption, 176, 108, 180, 24, "Development Model:");
    ui::label(r, Id::model, kValueX, 108, 236, 24, "", true);

    // Below the logo the captions start at the edge, but their values keep the column above.
    ui::Widget& details = ui::panel(r, Id::release_details, 24, 168, 572, 150);
    details.framed = false;
    // Positions inside the panel count from its own left edge: 360 - 24 = 336 puts these values
    // under the ones above.
    const float valueX = kValueX - details.x;
    const std::pair<const char*, const char*> rows[] = {{"version", "Version:"},
                                                        {"release_date", "Current Release:"},
                                                        {"next_release_date", "Next Release:"},
                                                        {"days_since_release", "Since Current Release:"}};
    float y = 0;
    for (const auto& [id, caption] : rows) {
        // The id with "_caption" added has to match the caption constants in Id.
        ui::label(details, std::string(id) + "_caption", 0, y, valueX - 8, 24, caption);
        ui::label(details, id, valueX, y, details.w - valueX, 24, "", true);
        y += 34;
    }

    ui::button(r, Id::ok, 250, kPointHeight - kOkFromBottom, 120, 40, "OK");
}

// Prints six decimals and trims them: 22.43 becomes "22.430000", then "22.43", and 13 becomes
// "13.000000", then "13".
std::string DistroLinuxInfo::shareText(double share) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", share);
    std::string s = buf;
    // Without a point the zeros belong to the whole number and must stay.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative share rounds to "-0.000000", which trims to "-0".
    if (s == "-0") s = "0";
    return s;
}

void DistroLinuxInfo::getInfo(int index) {
    const auto& list = game_.linuxDistroData.linuxDistroArray;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const mkt::LinuxDistroData& d = list[static_cast<std::size_t>(index)];
    const Global& g = game_.global;

    get(Id::name).text = d.name;
    get(Id::share).text = shareText(d.marketShare.toDouble()) + "%";
    get(Id::logo).image = d.icon;

    ui::Widget& details = get(Id::release_details);
    const float height = d.isRolling() ? kRollingHeight : kPointHeight;
    // The OK button moves with the height: y is 190 in the short window and 340 in the tall one.
    root().h = height;
    get(Id::ok).y = height - kOkFromBottom;
    if (d.isRolling()) {
        get(Id::model).text = "Rolling Release";
        details.visible = false;
        return;
    }
    get(Id::model).text = "Point Release";
    // Shown again explicitly, as an earlier call may have hidden the panel. Below, a versionInt of
    // 0 means the version is the text in versionStr.
    details.visible = true;
    get(Id::version).text = d.versionInt == 0 ? d.versionStr : std::to_string(d.versionInt);
    get(Id::release_date).text = Global::dateToStr(d.releaseDay, d.releaseMonth, d.releaseYear);
    get(Id::next_release_date).text =
        Global::dateToStr(d.nextReleaseDay, d.nextReleaseMonth, d.nextReleaseYear);
    const int days = g.dateDifference(d.releaseYear, d.releaseMonth, d.releaseDay, g.currentYear,
                                      g.currentMonth, g.currentDay);
    get(Id::days_since_release).text = std::to_string(days) + " days";
}

void DistroLinuxInfo::onPress(const std::string& id) {
    if (id != Id::ok) return;
    game_.signals.distroLinuxInfo_OK_button_pressed_signal.announce();
    close();
}

}  // namespace qv::win
