#pragma once
// The event bus: every window button ends by announcing one of these; the main screen (and the
// title screen for the end of a game) listens. Arguments are typed per event.

#include "core/Event.h"
#include "core/Number.h"

namespace qv {

class Signals {
  public:
    Event<> backToWelcomeScreen_signal;
    Event<> gameInfo_OK_button_pressed_signal;
    Event<> createPlayer_OK_button_pressed_signal;
    Event<> createPlayer_Cancel_button_pressed_signal;
    Event<> distroLinuxInfo_OK_button_pressed_signal;
    Event<> playerInfo_OK_button_pressed_signal;
    Event<> playerInfo_Add_button_pressed_signal;
    Event<int> playerInfo_Fire_button_pressed_signal;  // person index
    Event<> findMembers_Cancel_button_pressed_signal;
    Event<int> findMembers_JoinFree_button_pressed_signal;  // person index
    Event<int> findMembers_Hire_button_pressed_signal;      // person index
    Event<> projectInfo_OK_button_pressed_signal;
    Event<> projectInfo_ADD_Project_button_pressed_signal;
    Event<int> projectInfo_Dev_NEWVERSION_button_pressed_signal;  // position in the active list
    Event<> projectOSComponents_OK_button_pressed_signal;
    Event<> projectOSComponents_Cancel_button_pressed_signal;
    Event<int> devCompleteProjectOSComponents_OK_button_pressed_signal;  // person index
    Event<> projectLinuxDistro_OK_button_pressed_signal;
    Event<> projectLinuxDistro_Cancel_button_pressed_signal;
    Event<> confirmDialogWindow_Cancel_button_pressed_signal;
    Event<int, int> confirmDialogWindow_OK_button_pressed_signal;  // kind, person index
    Event<bool, int, int> dialogWindow_OK_button_pressed_signal;   // isProMember, person, project
    Event<> devCompleteLinuxDistro_OK_button_pressed_signal;
    Event<> firstDonation_signal;
    Event<Number> getDonation_signal;  // donation amount
    Event<> getNewUser_signal;
    Event<> researchInfo_OK_button_pressed_signal;
    Event<> researchInfo_START_button_pressed_signal;
    Event<> researchInfo_ADD_RESEARCH_button_pressed_signal;
    Event<int> researchProject_OK_button_pressed_signal;  // research index
    Event<> researchProject_Cancel_button_pressed_signal;
    Event<int> researchComplete_OK_button_pressed_signal;  // research index
    Event<> researchList_Cancel_button_pressed_signal;
    Event<int> researchList_OK_button_pressed_signal;  // research index
    Event<> projectList_Cancel_button_pressed_signal;
    Event<int> projectList_OK_button_pressed_signal;  // project index
    Event<> newsInfo_OK_button_pressed_signal;
    Event<> financeInfo_OK_button_pressed_signal;
    Event<> salaryNegotiation_Cancel_button_pressed_signal;
    Event<int, Number> salaryNegotiation_Accept_button_pressed_signal;  // person index, offer
    Event<> settingsWindow_OK_button_pressed_signal;
    Event<> settingsWindow_Cancel_button_pressed_signal;
};

}  // namespace qv
