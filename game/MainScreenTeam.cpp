/*
 * Runs the team windows of the main screen: creating the player, looking over the team, finding
 * members, agreeing a salary and firing. A press in a window announces a signal, and the handler
 * bound to it in subscribeTeamHandlers clears the screen's pointer to that window, then changes
 * the game or opens the next window. Hiring can pass from findMembers to salaryNegotiation,
 * carrying the same peopleIndex, and only Accept there makes the person join at a salary. Firing
 * asks first; fireMember does the dismissal.
 */
#include "game/MainScreen.h"

#include "core/Money.h"
#include "team/CreatePlayer.h"
#include "team/FindMembers.h"
#include "team/PlayerInfo.h"
#include "team/SalaryNegotiation.h"

namespace qv {

// The clock is not running yet, so the window only shows the overlay.
void MainScreen::showCreatePlayer() {
    openWindow(createPlayer, false);
}
void MainScreen::showPlayerInfo() {
    openWindow(playerInfo, true);
}
void MainScreen::showFindMembers() {
    openWindow(findMembers, true);
}
void MainScreen::showSalaryNegotiation(int index) {
    // openWindow can give back null; then there is no window to fill and the index is dropped.
    if (win::SalaryNegotiation* w = openWindow(salaryNegotiation, true)) w->initData(index);
}
void MainScreen::createPlayer_OK_button_pressed_handler() {
    game_.audio.playClick();
    createPlayer = nullptr;
    updateMembersStat();
    isGameStarted = true;
    get(Id::pause_overlay).visible = false;
}

// The announcement comes last because the title screen answers it by destroying this main screen.
void MainScreen::createPlayer_Cancel_button_pressed_handler() {
    game_.audio.playClick();
    createPlayer = nullptr;
    game_.signals.backToWelcomeScreen_signal.announce();
}

void MainScreen::playerInfo_Add_button_pressed_handler() {
    game_.audio.playClick();
    playerInfo = nullptr;
    // Recruitment follows at once; the game stays paused.
    showFindMembers();
}

// Nobody is dismissed here: the handler works out what is owed and asks the player to confirm,
// passing the index along with the question.
void MainScreen::playerInfo_Fire_button_pressed_handler(int peopleIndex) {
    game_.audio.playClick();
    playerInfo = nullptr;
    checkPauseStat();
    Global& g = game_.global;
    // By now the window's pointer is cleared and the pause state brought up to date, so a bad
    // index ends with no question asked.
    if (!g.validPerson(peopleIndex)) return;
    People& p = g.peopleArray[static_cast<std::size_t>(peopleIndex)];
    const Number owed = g.remainingPayment(peopleIndex);
    // The whole-number amount is stored with the person before the player answers, while the text
    // below shows the Number itself.
    p.remainingSalary = owed.toInt();
    showConfirmDialogWindow(CONFIRM_FIRE_MEMBER, peopleIndex,
                            "Are you sure you want to fire " + p.name + "?\n\n" +
                                "You still have to pay his remaining salary for amount " + moneyText(owed) +
                                ".",
                            "Fire");
}

// Unlike Accept in the salary window, this makes no newMemberJoin call; it shows the thanks and
// refreshes the member display.
void MainScreen::findMembers_JoinFree_button_pressed_handler(int peopleIndex) {
    game_.audio.playClick();
    findMembers = nullptr;
    checkPauseStat();
    showDialogWindow("Thank you for letting me join the team. I'll do my best!", peopleIndex);
    updateMembersStat();
}

void MainScreen::findMembers_Hire_button_pressed_handler(int peopleIndex) {
    game_.audio.playClick();
    findMembers = nullptr;
    checkPauseStat();
    const Global& g = game_.global;
    if (!g.validPerson(peopleIndex)) return;
    // Only a delay of exactly 0 leads on to the salary talk; with 3, say, the candidate declines
    // and no negotiation window opens.
    if (g.peopleArray[static_cast<std::size_t>(peopleIndex)].noJoinDelay == 0) {
        showSalaryNegotiation(peopleIndex);
    } else {
        showDialogWindow(
            "Thank you very much for offering me the position. However, I have decided that this is not the "
            "right project for me at this time.",
            peopleIndex);
    }
}

void MainScreen::salaryNegotiation_Accept_button_pressed_handler(int peopleIndex, Number salary) {
    game_.audio.playClick();
    salaryNegotiation = nullptr;
    // The join comes before updateMembersStat, so the display is refreshed with the new member
    // counted.
    game_.global.newMemberJoin(peopleIndex, salary);
    updateMembersStat();
    checkPauseStat();
}

void MainScreen::fireMember(int peopleIndex) {
    // When finance reports failure, nothing on screen changes and no farewell is shown.
    if (!game_.finance.fireMember(peopleIndex)) return;
    updateDonationStat();
    showDialogWindow("I see..... Wishing you all the best with the project.", peopleIndex);
    updateMembersStat();
}
void MainScreen::subscribeTeamHandlers() {
    Signals& s = game_.signals;
    on(s.createPlayer_OK_button_pressed_signal, &MainScreen::createPlayer_OK_button_pressed_handler);
    on(s.createPlayer_Cancel_button_pressed_signal, &MainScreen::createPlayer_Cancel_button_pressed_handler);
    // Windows whose button needs no further work use closeOn with their pointer; the others get a
    // handler of their own.
    closeOn(s.playerInfo_OK_button_pressed_signal, playerInfo);
    on(s.playerInfo_Add_button_pressed_signal, &MainScreen::playerInfo_Add_button_pressed_handler);
    on(s.playerInfo_Fire_button_pressed_signal, &MainScreen::playerInfo_Fire_button_pressed_handler);
    closeOn(s.findMembers_Cancel_button_pressed_signal, findMembers);
    on(s.findMembers_JoinFree_button_pressed_signal,
       &MainScreen::findMembers_JoinFree_button_pressed_handler);
    on(s.findMembers_Hire_button_pressed_signal, &MainScreen::findMembers_Hire_button_pressed_handler);
    closeOn(s.salaryNegotiation_Cancel_button_pressed_signal, salaryNegotiation);
    on(s.salaryNegotiation_Accept_button_pressed_signal,
       &MainScreen::salaryNegotiation_Accept_button_pressed_handler);
}

}  // namespace qv
