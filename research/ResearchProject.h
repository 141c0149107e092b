#pragma once
// Starting a research: choose a member and a share of their workload, read the estimate and the
// finishing date, then Start.

#include <string>
#include <vector>

#include "model/Research.h"
#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ResearchProject : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* title = "title";
        static constexpr const char* member_page = "member_page";
        static constexpr const char* portrait = "portrait";
        static constexpr const char* member_name = "member_name";
        static constexpr const char* prev = "prev";
        static constexpr const char* next = "next";
        static constexpr const char* logic = "logic";
        static constexpr const char* art = "art";
        static constexpr const char* writing = "writing";
        static constexpr const char* creativity = "creativity";
        static constexpr const char* available = "available";
        static constexpr const char* workload = "workload";
        static constexpr const char* workload_value = "workload_value";
        static constexpr const char* estimate = "estimate";
        static constexpr const char* refusal = "refusal";
        static constexpr const char* schedule_page = "schedule_page";
        static constexpr const char* schedule_member = "schedule_member";
        static constexpr const char* schedule_estimate = "schedule_estimate";
        static constexpr const char* finish_date = "finish_date";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* back = "back";
        static constexpr const char* ok = "ok";
    };

    static constexpr int memberPage = 0;
    static constexpr int schedulePage = 1;
    static constexpr double minWorkload = 10;

    ResearchProject(GameModel& game, ResearchRef research);

    void onPress(const std::string& id) override;
    void onSlide(const std::string& id, double value) override;

    const ResearchRef& research() const { return research_; }
    // Person indices of the members who can take this research, in people-list order.
    const std::vector<int>& candidates() const { return candidates_; }
    int selected() const { return selected_; }
    int page() const { return page_; }
    int estimate() const { return estimate_; }
    // Why the selected member cannot take the research; empty when they can.
    const std::string& refusal() const { return refusal_; }

  private:
    void build();
    void showCandidate(int position);
    void updateEstimate();
    void showPage(int page);
    void start();
    double workload() const;

    GameModel& game_;
    ResearchRef research_;
    proj::Cost cost_;
    std::vector<int> candidates_;
    int selected_ = 0;
    int page_ = memberPage;
    int estimate_ = 0;
    std::string refusal_;
};

}  // namespace win
}  // namespace qv
