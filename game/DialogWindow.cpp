/*
 * Shows a message beside an optional picture and name, chosen by one number: a person's index or a
 * negative picture code. The constructor builds the widgets empty, then setData fills them and may
 * be called again to change them. OK announces the stored values and closes the window.
 */
#include "game/DialogWindow.h"

#include "game/Game.h"

namespace qv::win {

namespace {
// Pictures of the negative image codes; the name stays empty for them.
const char* codePicture(int code) {
    switch (code) {
        case -2:
            return "images/Accounts.png";
        case -3:
            return "images/whiteboard_80.png";
        case -4:
            return "images/Hour Glass.png";
        case -5:
            return "images/news128.png";
        default:
            return nullptr;
    }
}
}  // namespace

DialogWindow::DialogWindow(Game& game, const std::string& text, int peopleIndex_, bool isProMember_,
                           int projectIndex_)
    : ui::Window("DialogWindow", 600, 260), isProMember(isProMember_), game_(game) {
    // OK only closes the message, so Esc may press it too.
    setKeyButtons({"ok"}, {"ok"});
    // setData looks up the picture and name by id, so build has to come first.
    build(text);
    setData(peopleIndex_, projectIndex_);
}

void DialogWindow::build(const std::string& text) {
    ui::Widget& r = root();
    ui::Widget& picture = ui::image(r, Id::picture, 24, 28, 128, 128, "");
    picture.keepAspect = true;
    picture.visible = false;
    // A long name wraps under the picture, smaller if need be.
    ui::Widget& name = ui::label(r, Id::name, 16, 164, 144, 36, "", true);
    name.centered = true;
    name.fit = ui::Fit::Shrink;
    ui::label(r, Id::text, 176, 28, 400, 150, text).fontSize = 18;
    ui::button(r, Id::ok, 240, 200, 120, 40, "OK");
}

void DialogWindow::setData(int peopleIndex_, int projectIndex_) {
    peopleIndex = peopleIndex_;
    projectIndex = projectIndex_;
    ui::Widget& picture = get(Id::picture);
    ui::Widget& name = get(Id::name);
    if (peopleIndex_ >= 0) {
        const Global& g = game_.global;
        // An index that validPerson refuses leaves the picture and name as they were, though
        // peopleIndex already holds it.
        if (!g.validPerson(peopleIndex_)) return;
        picture.image = g.portraitOf(peopleIndex_);
        name.text = g.peopleArray[static_cast<std::size_t>(peopleIndex_)].name;
    } else if (const char* path = codePicture(peopleIndex_)) {
        picture.image = path;
        name.text.clear();
    } else {
        // Other codes, such as -1, also keep the previous picture and name; in a new window that
        // is a hidden picture and an empty name.
        return;
    }
    // An empty path or name hides its widget: code -2 shows its picture and hides the cleared
    // name.
    picture.visible = !picture.image.empty();
    name.visible = !name.text.empty();
}

void DialogWindow::onPress(const std::string& id) {
    if (id != Id::ok) return;
    game_.signals.dialogWindow_OK_button_pressed_signal.announce(isProMember, peopleIndex, projectIndex);
    close();
}

}  // namespace qv::win
