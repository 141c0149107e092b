#pragma once
// What the page must redraw: every widget of the visible windows is described as a small JSON
// record, and only the records that differ from the last frame are sent.

#include <map>
#include <string>
#include <unordered_map>

#include "ui/Scene.h"

namespace qv::web {

class SceneDiff {
  public:
    // The changes since the last call, as JSON: the windows bottom to top ("order", by key),
    // every new or changed record ("set", parents before children; a pop-up larger than its room
    // carries the room it is clipped to, "cl": x, y, width, height), the keys gone ("del"), the
    // canvas's size ("cv"), the key of the focused widget ("focus", empty for none) and the tip on
    // show ("tip", if any).
    // A widget's key is its window's key and its place among its parent's children.
    std::string frame(const ui::Scene& scene);

  private:
    void walk(const ui::Widget& w, const std::string& key, std::string rec,
              std::unordered_map<std::string, std::string>& now, std::string& set);

    std::unordered_map<std::string, std::string> last_;
    std::map<const ui::Window*, int> serials_;
    std::map<const ui::Window*, std::string> names_;
    int nextSerial_ = 0;
    const ui::Widget* focused_ = nullptr;
    std::string focusKey_;
};

}  // namespace qv::web
