#pragma once
// The salary negotiation: up to three offers against the candidate's asking salary, which may
// rise from the second offer on. An accepted offer makes the candidate a member on Close; a third
// refusal makes him turn down paid positions for a few months.

#include <string>

#include "core/Number.h"
#include "ui/Window.h"

namespace qv {
class GameModel;
}

namespace qv::win {

class SalaryNegotiation : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* title = "title";
        static constexpr const char* portrait = "portrait";
        static constexpr const char* name = "name";
        static constexpr const char* salary = "salary";
        static constexpr const char* offer_panel = "offer_panel";
        static constexpr const char* amount = "amount";
        static constexpr const char* offer_salary = "offer_salary";
        static constexpr const char* reply = "reply";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* offer = "offer";
        static constexpr const char* close = "close";
    };

    static constexpr int maxTry = 3;
    // Months a candidate refuses paid positions after walking away from a negotiation.
    static constexpr int refusalDelay = 3;
    // The slider adds up to this much to the minimum offer, a dollar at a time.
    static constexpr double sliderMax = 2000;

    explicit SalaryNegotiation(GameModel& game);

    // Shows the candidate at this people-list position and starts the bargaining.
    void initData(int index);

    void onPress(const std::string& id) override;
    void onSlide(const std::string& id, double value) override;

    int peopleIndex = -1;
    int salaryAvgPerMonth = 0;
    Number minimumOffer = 0;
    Number offerSalary = 0;
    int numTry = 0;  // offers refused so far
    bool isAccept = false;

    // The bargaining is over (accepted or declined); only Close is left.
    bool isEnded() const;
    // The lowest offer a candidate with this average salary can be made at first.
    static Number minimumOfferFor(int salaryAvgPerMonth);
    // The reply to a refused offer, by the number of offers refused before it.
    static const std::string& refusalReply(int numTry);
    static const std::string& acceptReply();

  private:
    void build();
    void calculateOffer();
    void judgeOffer();
    void endNegotiation();
    GameModel& game_;
};

}  // namespace qv::win
