#pragma once
// The save file's store: sections named by tag, each holding keys with one value of kind integer,
// real or string, kept in the order they were first written. On disk it is one JSON object with
// one object per section. It knows nothing of the game.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

using StoreValue = std::variant<long long, double, std::string>;

class Store {
public:
    struct Section {
        std::string tag;
        std::vector<std::pair<std::string, StoreValue>> keys;
        friend bool operator==(const Section&, const Section&) = default;
    };

    // A new section goes to the end; a key set again keeps its place and takes the new value.
    void set(std::string_view section, std::string_view key, StoreValue value);
    void addSection(std::string_view section);
    bool hasSection(std::string_view section) const { return find(section) != nullptr; }
    bool hasKey(std::string_view section, std::string_view key) const { return get(section, key) != nullptr; }
    // Null when the section or the key is missing.
    const StoreValue* get(std::string_view section, std::string_view key) const;

    const std::vector<Section>& sections() const { return sections_; }
    std::size_t sectionCount() const { return sections_.size(); }

    // Reals always carry a point or an exponent, so they read back as reals.
    std::string toJson() const;
    // Accepts only what toJson can write: one object of objects whose values are integers,
    // reals or strings, with no tag or key twice. Anything else gives nothing, and `error` says
    // why. Never recurses, so deep nesting costs nothing.
    static std::optional<Store> fromJson(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const Store& a, const Store& b) { return a.sections_ == b.sections_; }

private:
    const Section* find(std::string_view section) const;
    Section& sectionFor(std::string_view section);

    std::vector<Section> sections_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace qv
