#include "game/WelcomeScreen.h"

#include <algorithm>
#include <limits>

#include "game/ConfirmDialogWindow.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/SettingsWindow.h"

namespace qv {

namespace {
constexpr float artWidth = 600, artHeight = 220;
constexpr float cardWidth = 700, cardHeight = 400;
constexpr float buttonWidth = 150, buttonHeight = 46;
constexpr float backupButtonWidth = 260;
constexpr float gearSide = 44, gearInset = 12;
constexpr float messageWidth = 640, messageHeight = 26, backupButtonHeight = 36;
// The compact arrangement, on a canvas smaller than 1024 x 600: the card within the canvas above
// the banner, the art as large as the room leaves, a two-line message and touch-sized buttons.
constexpr float compactMargin = 8, compactPad = 12, compactRowGap = 16, compactMessageHeight = 44;
constexpr float compactButtonHeight = 44;

// A pop-up is centred; one larger than the canvas starts at its top left corner and scrolls.
float centredIn(float room, float size) {
    return std::max(0.0f, (room - size) / 2);
}
// Why Continue failed, in the player's words; the file's own fault is in Files::lastError().
std::string readFlawText(SaveFlaw flaw) {
    switch (flaw) {
        case SaveFlaw::NoFile:
            return "there is no saved game.";
        case SaveFlaw::Unreadable:
            return "the file cannot be opened.";
        case SaveFlaw::TooLarge:
            return "the file is too large to be a saved game.";
        case SaveFlaw::Missing:
            return "part of the game is missing from the file.";
        case SaveFlaw::TooMuch:
            return "the file holds more than a game can.";
        case SaveFlaw::Impossible:
            return "the file holds what no game can reach.";
        case SaveFlaw::Damaged:
        case SaveFlaw::None:
            break;
    }
    return "the file is damaged.";
}
}  // namespace

WelcomeScreen::WelcomeScreen(Game& game) : ui::Window("WelcomeScreen", 1024, 600), game_(game) {
    setScreen(true);
    setKeyButtons({}, {"exit"});
    build();
    banner_ = std::make_unique<HouseBanner>(root());
    banner_->load();
    banner_->show();
    onCanvasResized(game_.scene.canvasWidth(), game_.scene.canvasHeight());
    Signals& s = game_.signals;
    subscriptions_.add(s.backToWelcomeScreen_signal.subscribe([this] { backToWelcomeScreen_handler(); }));
    // The main screen's confirmations come the same way; only the title screen's own is answered.
    subscriptions_.add(s.confirmDialogWindow_OK_button_pressed_signal.subscribe([this](int stat, int) {
        if (!newGameConfirm_ || stat != CONFIRM_NEW_GAME) return;
        newGameConfirm_ = nullptr;
        newGame();
    }));
    subscriptions_.add(s.confirmDialogWindow_Cancel_button_pressed_signal.subscribe([this] {
        if (!newGameConfirm_) return;
        newGameConfirm_ = nullptr;
        game_.audio.playClick();
    }));
    // The main screen opens the same window; these only concern the one opened here.
    for (Event<>* closed : {&game_.signals.settingsWindow_OK_button_pressed_signal,
                            &game_.signals.settingsWindow_Cancel_button_pressed_signal}) {
        subscriptions_.add(closed->subscribe([this] { settings_ = nullptr; }));
    }
    musicArray = {"musics/track1.ogg", "musics/track2.ogg", "musics/track3.ogg", "musics/track4.ogg",
                  "musics/track5.ogg"};
    musicIndex = 0;
    game_.audio.playMusic(musicArray[musicIndex]);
}

WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::build() {
    ui::Widget& r = root();
    r.color = ui::Color{234, 239, 248, 255};
    ui::Widget& card = ui::panel(r, "", 0, 0, cardWidth, cardHeight);
    card.color = ui::Color{252, 253, 255, 255};
    ui::Widget& art = ui::image(r, Id::title, 0, 0, artWidth, artHeight, "images/title.png");
    art.keepAspect = true;
    for (auto [id, caption] : {std::pair{"new", "New"}, {"continue", "Continue"}, {"exit", "Exit"}}) {
        ui::Widget& b = ui::button(r, id, 0, 0, buttonWidth, buttonHeight, caption);
        b.fontSize = 18;
        b.bold = true;
    }
    ui::Widget& gear = ui::iconButton(r, Id::settings, 0, 0, gearSide, gearSide, "images/SettingsSmall.png");
    gear.tip = win::SettingsWindow::gearTip;
    ui::Widget& message = ui::label(r, Id::message, 0, 0, messageWidth, messageHeight, "");
    message.centered = true;
    message.color = ui::Color{164, 44, 44, 255};
    message.visible = false;
    ui::Widget& backup =
        ui::button(r, Id::continue_backup, 0, 0, backupButtonWidth, backupButtonHeight,
                   "Continue the previous save");
    backup.visible = false;
    refreshContinue();
}

void WelcomeScreen::onCanvasResized(float width, float height) {
    setSize(width, height);
    const bool compact = width < Global::minimum_size.width || height < Global::minimum_size.height;
    // The art and the buttons keep to the middle of the canvas; the banner to its bottom edge.
    const float top = (height - 600) / 2;
    const float centre = width / 2;
    ui::Widget& card = *root().children.front();
    ui::Widget& art = get(Id::title);
    ui::Widget& message = get(Id::message);
    ui::Widget& backup = get(Id::continue_backup);
    float row = 0;
    if (!compact) {
        card.w = cardWidth;
        card.h = cardHeight;
        card.y = top + 70;
        art.w = artWidth;
        art.h = artHeight;
        art.y = card.y + 30;
        row = art.y + artHeight + 50;
        message.w = messageWidth;
        message.h = messageHeight;
        message.y = row + buttonHeight + 14;
        backup.h = backupButtonHeight;
        backup.y = message.y + message.h + 8;
    } else {
        card.w = std::min(cardWidth, width - 2 * compactMargin);
        const float bannerTop = height - HouseBanner::height - HouseBanner::bottomMargin;
        card.y = height >= Global::minimum_size.height ? top + 70 : compactMargin;
        card.h = std::min(cardHeight, bannerTop - compactMargin - card.y);
        // Under the art, always room for the buttons, a message of two lines and the backup's
        // button, so nothing moves when they show.
        const float below = compactRowGap + buttonHeight + compactMargin + compactMessageHeight + 4 +
                            compactButtonHeight + compactMargin;
        art.h = std::min({artHeight, card.h - compactPad - below,
                          (card.w - 2 * (gearSide + gearInset)) * artHeight / artWidth});
        art.w = art.h * artWidth / artHeight;
        art.y = card.y + compactPad;
        row = art.y + art.h + compactRowGap;
        message.w = card.w - 2 * compactMargin;
        message.h = compactMessageHeight;
        message.y = row + buttonHeight + compactMargin;
        backup.h = compactButtonHeight;
        backup.y = message.y + message.h + 4;
    }
    card.x = centre - card.w / 2;
    art.x = centre - art.w / 2;
    const float offsets[] = {-buttonSpacing, 0, buttonSpacing};
    const char* ids[] = {"new", "continue", "exit"};
    for (int i = 0; i < 3; ++i) {
        ui::Widget& b = get(ids[i]);
        b.x = centre + offsets[i] - buttonWidth / 2;
        b.y = row;
    }
    message.x = centre - message.w / 2;
    backup.x = centre - backup.w / 2;
    ui::Widget& gear = get(Id::settings);
    gear.x = card.x + card.w - gearSide - gearInset;
    gear.y = card.y + gearInset;
    placeSettings();
    if (banner_) banner_->place(width, height);
}

void WelcomeScreen::refreshContinue() {
    ui::Widget& c = get(Id::continueGame);
    // With the save gone but its backup still there, Continue leads to the backup.
    c.enabled = game_.files.hasSave() || game_.files.hasBackup();
    c.tip = c.enabled ? "" : "There is no saved game yet: Quit saves one.";
}

const ui::Window* WelcomeScreen::comingScreen() const {
    if (mainScreen_ || !find(Id::continueGame)->enabled) return nullptr;
    const float w = game_.scene.canvasWidth(), h = game_.scene.canvasHeight();
    if (!coming_) {
        coming_ = MainScreen::sketch(w, h);
    } else if (coming_->getWidth() != w || coming_->getHeight() != h) {
        coming_->onCanvasResized(w, h);
    }
    return coming_.get();
}

void WelcomeScreen::showMessage(const std::string& text) {
    ui::Widget& message = get(Id::message);
    message.text = text;
    message.visible = !text.empty();
    if (text.empty()) get(Id::continue_backup).visible = false;
}

void WelcomeScreen::update() {
    // Under a running game the title screen is out of sight; it only keeps the music going.
    if (game_.scene.frontScreen() == this) refreshContinue();
    if (game_.audio.takeMusicFinished() && !musicArray.empty()) {
        musicIndex = (musicIndex + 1) % musicArray.size();
        game_.audio.playMusic(musicArray[musicIndex]);
    }
}

int WelcomeScreen::quietTicks() const {
    // Out of sight it only starts the next piece of music, which may come a moment late.
    return game_.scene.frontScreen() == this ? 0 : std::numeric_limits<int>::max();
}

void WelcomeScreen::onPress(const std::string& id) {
    if (mainScreen_) return;
    if (id == Id::newGame) {
        askNewGame();
    } else if (id == Id::continueGame) {
        continueGame();
    } else if (id == Id::continue_backup) {
        continueBackup();
    } else if (id == Id::exit) {
        game_.scene.requestQuit();
    } else if (id == Id::settings) {
        game_.audio.playClick();
        showSettings();
    }
}

void WelcomeScreen::showSettings() {
    if (settings_) return;
    settings_ = game_.scene.addPopup(std::make_unique<win::SettingsWindow>(game_));
    placeSettings();
}

void WelcomeScreen::placeSettings() {
    if (!settings_) return;
    settings_->setPosX(centredIn(getWidth(), settings_->getWidth()));
    settings_->setPosY(centredIn(getHeight(), settings_->getHeight()));
}

bool WelcomeScreen::onKey(ui::Key key, bool) {
    const char* id = key == ui::Key::N ? "new" : key == ui::Key::C ? "continue" : nullptr;
    // Through the scene's press, so a disabled Continue stays as deaf as under the mouse.
    return id && game_.scene.press(id);
}

void WelcomeScreen::startGame() {
    if (mainScreen_) return;
    showMessage("");
    game_.audio.playClick();
    game_.global.initData();
    mainScreen_ = game_.scene.addScreen(std::make_unique<MainScreen>(game_));
}

void WelcomeScreen::newGame() {
    startGame();
    mainScreen_->showGameInfo();
}

void WelcomeScreen::askNewGame() {
    if (!game_.files.hasSave()) {
        newGame();
        return;
    }
    game_.audio.playClick();
    auto w = std::make_unique<win::ConfirmDialogWindow>(
        game_, CONFIRM_NEW_GAME, -1,
        "Starting a new game will replace your saved game when you quit or close the window.", "Start");
    w->setPosX(centredIn(game_.scene.canvasWidth(), w->getWidth()));
    w->setPosY(0);
    newGameConfirm_ = game_.scene.addPopup(std::move(w));
}

void WelcomeScreen::continueGame() {
    startGame();
    afterRead(game_.files.read(), "The saved game could not be read: ", true);
}

void WelcomeScreen::continueBackup() {
    startGame();
    afterRead(game_.files.readBackup(), "The previous save could not be read either: ", false);
}

void WelcomeScreen::afterRead(bool ok, const std::string& failure, bool offerBackup) {
    if (ok) {
        mainScreen_->resumeAfterRead();
        return;
    }
    mainScreen_->destroy();
    mainScreen_ = nullptr;
    refreshContinue();
    showMessage(failure + readFlawText(game_.files.lastReadFlaw()));
    // The save replaced last is still there to go back to.
    get(Id::continue_backup).visible = offerBackup && game_.files.hasBackup();
}

void WelcomeScreen::backToWelcomeScreen_handler() {
    if (!mainScreen_) return;
    mainScreen_->destroy();
    mainScreen_ = nullptr;
    refreshContinue();
}

}  // namespace qv
