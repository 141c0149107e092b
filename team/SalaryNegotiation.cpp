/*
 * Runs the bargaining over one candidate's salary. initData must be given a valid person before an
 * offer can be judged; it sets the minimum, the slider and the count of refusals. Slider moves go
 * through calculateOffer, which keeps offerSalary and its text in step, and Offer hands that
 * amount to judgeOffer. Acceptance or the last refusal swaps Offer and Cancel for Close, and the
 * press on Close announces the result according to isAccept.
 */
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
// One reply for each refusal, in order. Raising maxTry without adding replies would leave empty
// strings at the end.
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
    // Close is listed beside both Offer and Cancel because it is the button left when
    // endNegotiation hides those two.
    setKeyButtons({"offer", "close"}, {"cancel", "close"});
    build();
}

void SalaryNegotiation::build() {
    ui::Widget& r = root();
    ui::label(r, Id::title, 24, 16, kWidth - 48, 32, "Salary Negotiation", true).fontSize = 22;
    ui::image(r, Id::portrait, 24, 60, 160, 200, "").keepAspect = true;
    ui::label(r, Id::name, kInfoX, 60, kWidth - kInfoX - 24, 30, "", true).fontSize = 20;
    const float y = buildSkillRows(
        r, {.x = kInfoX, .valueX = kValueX, .y = 102, .captionWidth = 126, .rowHeight = 26, .step = 30});
    ui::label(r, "", kInfoX, y + 6, 126, 26, "Salary:", true).wrap = false;
    ui::label(r, Id::salary, kValueX, y + 6, 200, 26, "").wrap = false;

    ui::Widget& offer = ui::panel(r, Id::offer_panel, 24, 280, kWidth - 48, 64);
    offer.framed = false;
    ui::label(offer, "", 0, 9, 100, 26, "Raise offer:", true).wrap = false;
    ui::slider(offer, Id::amount, 110, 0, 330, 34, 0, sliderMax, 1, 0);
    ui::Widget& value = ui::label(offer, Id::offer_salary, 452, 8, kWidth - 48 - 452, 26, "", true);
    value.wrap = false;
    value.fontSize = 17;

    ui::Widget& reply = ui::label(r, Id::reply, 24, 344, kWidth - 48, 84, "");
    reply.fontSize = 17;
    reply.color = ui::Color{30, 60, 120, 255};

    ui::button(r, Id::cancel, 24, kHeight - 60, 140, 40, "Cancel");
    ui::button(r, Id::offer, kWidth - 164, kHeight - 60, 140, 40, "Offer");
    // Close takes the very place of Offer, so the two must not be visible together; initData and
    // endNegotiation switch them in opposite directions.
    ui::button(r, Id::close, kWidth - 164, kHeight - 60, 140, 40, "Close").visible = false;
}

Number SalaryNegotiation::minimumOfferFor(int average) {
    // Cheap candidates would be offered next to nothing; they start closer to their average.
    const int offer = average - 1000;
    // The result jumps at the boundary: an average of 1500 gives 500, while 1499 would give 499
    // and so gets 1499 - 400 = 1099 instead.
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
    // An invalid position leaves the window as it was, with peopleIndex unchanged.
    if (!g.validPerson(index)) return;
    peopleIndex = index;
    const People& p = g.peopleArray[static_cast<std::size_t>(index)];
    salaryAvgPerMonth = p.salaryAvgPerMonth;
    get(Id::name).text = p.name;
    showSkills(*this, p.skill);
    get(Id::salary).text = perMonth(salaryAvgPerMonth);
    get(Id::portrait).image = g.portraitOf(index);
    get(Id::reply).text.clear();
    get(Id::offer).visible = true;
    get(Id::cancel).visible = true;
    get(Id::close).visible = false;
    minimumOffer = minimumOfferFor(salaryAvgPerMonth);
    numTry = 0;
    isAccept = false;
    get(Id::amount).value = 0;
    // Must come after the minimum and the slider are set, since the offer is computed from both.
    calculateOffer();
}

bool SalaryNegotiation::isEnded() const {
    // The visibility of Close is itself the record that bargaining is over; no separate flag
    // exists, so code that shows or hides the button also changes this answer.
    return find(Id::close)->visible;
}

void SalaryNegotiation::calculateOffer() {
    // The slider holds only the raise: a minimum of 600 with the slider at 250 offers 850.
    offerSalary = minimumOffer + Number::real(get(Id::amount).value);
    get(Id::offer_salary).text = perMonth(offerSalary);
}

void SalaryNegotiation::judgeOffer() {
    if (peopleIndex < 0 || isEnded()) return;
    People& p = game_.global.peopleArray[static_cast<std::size_t>(peopleIndex)];
    RandomSource& random = game_.random;
    random.randomize();
    // A local copy, so a rise is worked out from the stored asking salary each time and does not
    // build on an earlier one.
    int ask = p.salaryAskPerMonth;
    if (numTry > 0) {
        // Each later offer faces a fresh rise, larger the longer the haggling goes on.
        const int rise = random.random(0, 3 * numTry - 1);
        ask += rise * ask / 100;
    }
    // An offer equal to the ask is enough. The agreed salary is stored at once, while the Accept
    // signal waits for Close.
    if (offerSalary >= ask) {
        get(Id::reply).text = kAccepted;
        p.salaryReal = offerSalary;
        isAccept = true;
        endNegotiation();
        return;
    }
    // Further offers can only go up from the refused one.
    minimumOffer = offerSalary;
    get(Id::amount).value = 0;
    // With the slider back at 0 the offer equals the refused amount: after a refusal at 850, the
    // next offers run from 850 to 2850.
    calculateOffer();
    get(Id::reply).text = refusalReply(numTry);
    // numTry still counts the refusals before this one, as refusalReply expects, so 2 here means
    // the third refusal. Counting up earlier would skip the first reply and end after two offers.
    if (numTry == maxTry - 1) endNegotiation();
    ++numTry;
}

void SalaryNegotiation::endNegotiation() {
    get(Id::close).visible = true;
    get(Id::offer).visible = false;
    get(Id::cancel).visible = false;
    get(Id::amount).enabled = false;
}

void SalaryNegotiation::onSlide(const std::string& id, double) {
    // The value passed in is ignored; calculateOffer reads the slider widget, as it does when
    // called from initData and judgeOffer.
    if (id == Id::amount) calculateOffer();
}

void SalaryNegotiation::onPress(const std::string& id) {
    Signals& s = game_.signals;
    if (id == Id::offer) {
        judgeOffer();
    } else if (id == Id::cancel) {
        // Leaving before the end sets no delay on the candidate.
        s.salaryNegotiation_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == Id::close) {
        if (isAccept) {
            s.salaryNegotiation_Accept_button_pressed_signal.announce(peopleIndex, offerSalary);
        } else {
            // Reached when Close follows the last refusal. The delay is written before the signal,
            // which is the same one Cancel sends.
            if (game_.global.validPerson(peopleIndex)) {
                game_.global.peopleArray[static_cast<std::size_t>(peopleIndex)].noJoinDelay = refusalDelay;
            }
            s.salaryNegotiation_Cancel_button_pressed_signal.announce();
        }
        close();
    }
}

}  // namespace qv::win
