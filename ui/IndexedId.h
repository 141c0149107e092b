#pragma once
// A family of numbered widget ids ("slot_0", "rank3"): the id of a number, and the number of an id.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace qv::ui {

class IndexedId {
  public:
    constexpr explicit IndexedId(const char* prefix) : prefix_(prefix) {}

    std::string operator()(int number) const { return prefix_ + std::to_string(number); }
    // The number of an id of this family: the prefix and then decimal digits only. Nothing for any
    // other id ("slot_x", "slot_-1", "slot_" or an id of another family).
    std::optional<int> numberOf(std::string_view id) const {
        const std::string_view prefix(prefix_);
        if (id.size() <= prefix.size() || id.substr(0, prefix.size()) != prefix) return std::nullopt;
        const std::string_view digits = id.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        int n = 0;
        const char* last = digits.data() + digits.size();
        auto [end, ec] = std::from_chars(digits.data(), last, n);
        if (ec != std::errc() || end != last) return std::nullopt;
        return n;
    }

  private:
    const char* prefix_;
};

}  // namespace qv::ui
