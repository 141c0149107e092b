#pragma once
// A pop-up that browses a fixed list one entry at a time: its name, icon, description, what
// unlocks it and whether it can be started, with arrows that wrap around and OK for the entry
// shown. The project list and the research list are both this window over their own records.

#include <algorithm>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace qv::win {

class BrowserWindow : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* title = "title";
        static constexpr const char* entry = "entry";
        static constexpr const char* icon = "icon";
        static constexpr const char* desc = "desc";
        static constexpr const char* requirement = "requirement";
        static constexpr const char* status = "status";
        static constexpr const char* empty = "empty";
        static constexpr const char* prev = "prev";
        static constexpr const char* position = "position";
        static constexpr const char* next = "next";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* ok = "ok";
    };

    void onPress(const std::string& id) final;

    void showEntry(int position);

  protected:
    // What the browser shows of one record.
    struct Entry {
        const std::string& name;
        const std::string& icon;
        const std::string& desc;
        const std::string& requirement;
        bool unlocked;
    };

    BrowserWindow(std::string name, std::string emptyTitle, const std::string& emptyText);

    // Shows the first entry; the derived window calls it once its list is filled.
    void open();

    virtual int entryCount() const = 0;
    virtual Entry entryAt(int position) const = 0;
    // Where the window keeps the position of the entry shown.
    virtual int& shownPosition() = 0;
    // OK on an unlocked entry, and Cancel: announce, then the browser closes.
    virtual void accept(int position) = 0;
    virtual void cancel() = 0;

  private:
    void build(const std::string& emptyText);

    std::string emptyTitle_;
};

// Unlocked records first, then the locked ones, each kept in list order.
template <class Ref>
std::vector<Ref> unlockedFirst(const std::vector<Ref>& all) {
    std::vector<Ref> out(all);
    std::stable_partition(out.begin(), out.end(), [](const Ref& r) { return r->unlocked; });
    return out;
}

}  // namespace qv::win
