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
