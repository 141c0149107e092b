#include "team/SalaryNegotiation.h"

#include <algorithm>

#include "core/Money.h"
#include "model/GameModel.h"
#include "windows/SkillRows.h"

namespace qv::win {

namespace {

constexpr float kWidth = 680;
constexpr float kHeight = 500;
constexpr float kInfoX = 212;
constexpr float kValueX = kInfoX + 130;

// The replies are quoted, and their apostrophes are typographic.
const std::string kAccepted = "\"I am very happy with the offer. I can\u2019t wait to get started!\"";
const std::string kRefusals[SalaryNegotiation::maxTry] = {
    "\"Thank you so much for the offer. Given my experience and track record, I feel I am worth more than "
    "that.\"",
    "\"Thank you so much for the opportunity. I wish you could increase the offer a little bit more.\"",
    "\"Again thank you so much for the offer. Sadly, I\u2019ll have to decline, since the salary isn\u2019t "
    "a "
    "fit with my track record.\""};

std::string perMonth(const Number& amount) {
    return moneyText(amount) + " per month";
}

}  // namespace

SalaryNegotiation::SalaryNegotiation(GameModel& game)
    : ui::Window("SalaryNegotiation", kWidth, kHeight), game_(game) {
    setKeyButtons({"offer", "close"}, {"cancel", "close"});
    build();
}

void SalaryNegotiation::build() {
    ui::Widget& r = root();
    ui::label(r, "title", 24, 16, kWidth - 48, 32, "Salary Negotiation", true).fontSize = 22;
    ui::image(r, "portrait", 24, 60, 160, 200, "").keepAspect = true;
    ui::label(r, "name", kInfoX, 60, kWidth - kInfoX - 24, 30, "", true).fontSize = 20;
    const float y = buildSkillRows(
        r, {.x = kInfoX, .valueX = kValueX, .y = 102, .captionWidth = 126, .rowHeight = 26, .step = 30});
    ui::label(r, "", kInfoX, y + 6, 126, 26, "Salary:", true).wrap = false;
    ui::label(r, "salary", kValueX, y + 6, 200, 26, "").wrap = false;

    ui::Widget& offer = ui::panel(r, "offer_panel", 24, 280, kWidth - 48, 64);
    offer.framed = false;
    ui::label(offer, "", 0, 9, 100, 26, "Raise offer:", true).wrap = false;
    ui::slider(offer, "amount", 110, 0, 330, 34, 0, sliderMax, 1, 0);
    ui::Widget& value = ui::label(offer, "offer_salary", 452, 8, kWidth - 48 - 452, 26, "", true);
    value.wrap = false;
    value.fontSize = 17;

    ui::Widget& reply = ui::label(r, "reply", 24, 344, kWidth - 48, 84, "");
    reply.fontSize = 17;
    reply.color = ui::Color{30, 60, 120, 255};

    ui::button(r, "cancel", 24, kHeight - 60, 140, 40, "Cancel");
    ui::button(r, "offer", kWidth - 164, kHeight - 60, 140, 40, "Offer");
    ui::button(r, "close", kWidth - 164, kHeight - 60, 140, 40, "Close").visible = false;
}

Number SalaryNegotiation::minimumOfferFor(int average) {
    // Cheap candidates would be offered next to nothing; they start closer to their average.
    const int offer = average - 1000;
    return offer < 500 ? average - 400 : offer;
}

const std::string& SalaryNegotiation::refusalReply(int tries) {
    return kRefusals[std::clamp(tries, 0, maxTry - 1)];
}

const std::string& SalaryNegotiation::acceptReply() {
    return kAccepted;
}

void SalaryNegotiation::initData(int index) {
    const Global& g = game_.global;
    if (!g.validPerson(index)) return;
    peopleIndex = index;
    const People& p = g.peopleArray[static_cast<std::size_t>(index)];
    salaryAvgPerMonth = p.salaryAvgPerMonth;
    get("name").text = p.name;
    showSkills(*this, p.skill);
    get("salary").text = perMonth(salaryAvgPerMonth);
    get("portrait").image = g.portraitOf(index);
    get("reply").text.clear();
    get("offer").visible = true;
    get("cancel").visible = true;
    get("close").visible = false;
    minimumOffer = minimumOfferFor(salaryAvgPerMonth);
    numTry = 0;
    isAccept = false;
    get("amount").value = 0;
    calculateOffer();
}

bool SalaryNegotiation::isEnded() const {
    return find("close")->visible;
}

void SalaryNegotiation::calculateOffer() {
    offerSalary = minimumOffer + Number::real(get("amount").value);
    get("offer_salary").text = perMonth(offerSalary);
}

void SalaryNegotiation::judgeOffer() {
    if (peopleIndex < 0 || isEnded()) return;
    People& p = game_.global.peopleArray[static_cast<std::size_t>(peopleIndex)];
    RandomSource& random = game_.random;
    random.randomize();
    int ask = p.salaryAskPerMonth;
    if (numTry > 0) {
        // Each later offer faces a fresh rise, larger the longer the haggling goes on.
        const int rise = random.random(0, 3 * numTry - 1);
        ask += rise * ask / 100;
    }
    if (offerSalary >= ask) {
        get("reply").text = kAccepted;
        p.salaryReal = offerSalary;
        isAccept = true;
        endNegotiation();
        return;
    }
    // Further offers can only go up from the refused one.
    minimumOffer = offerSalary;
    get("amount").value = 0;
    calculateOffer();
    get("reply").text = refusalReply(numTry);
    if (numTry == maxTry - 1) endNegotiation();
    ++numTry;
}

void SalaryNegotiation::endNegotiation() {
    get("close").visible = true;
    get("offer").visible = false;
    get("cancel").visible = false;
    get("amount").enabled = false;
}

void SalaryNegotiation::onSlide(const std::string& id, double) {
    if (id == "amount") calculateOffer();
}

void SalaryNegotiation::onPress(const std::string& id) {
    Signals& s = game_.signals;
    if (id == "offer") {
        judgeOffer();
    } else if (id == "cancel") {
        s.salaryNegotiation_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == "close") {
        if (isAccept) {
            s.salaryNegotiation_Accept_button_pressed_signal.announce(peopleIndex, offerSalary);
        } else {
            if (game_.global.validPerson(peopleIndex)) {
                game_.global.peopleArray[static_cast<std::size_t>(peopleIndex)].noJoinDelay = refusalDelay;
            }
            s.salaryNegotiation_Cancel_button_pressed_signal.announce();
        }
        close();
    }
}

}  // namespace qv::win
