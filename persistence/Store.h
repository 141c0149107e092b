#pragma once
// The save file's store: sections named by tag, each holding keys with one value of kind integer,
// real or string, kept in the order they were first written. On disk it is one JSON object with
// one object per section. It knows nothing of the game.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

        // Null when the key is missing.
        const StoreValue* get(std::string_view key) const;
        // A key set again keeps its place and takes the new value.
        void set(std::string_view key, StoreValue value);
        friend bool operator==(const Section&, const Section&) = default;
    };

    // The section of that tag, made at the end when new.
    Section& section(std::string_view tag);
    // Null when there is no such section.
    const Section* find(std::string_view tag) const;

    void set(std::string_view section, std::string_view key, StoreValue value) {
        this->section(section).set(key, std::move(value));
    }
    void addSection(std::string_view tag) { section(tag); }
    bool hasSection(std::string_view tag) const { return find(tag) != nullptr; }
    bool hasKey(std::string_view section, std::string_view key) const { return get(section, key) != nullptr; }
    // Null when the section or the key is missing.
    const StoreValue* get(std::string_view section, std::string_view key) const {
        const Section* s = find(section);
        return s ? s->get(key) : nullptr;
    }

    const std::vector<Section>& sections() const { return sections_; }
    std::size_t sectionCount() const { return sections_.size(); }

    // Reals always carry a point or an exponent, so they read back as reals.
    std::string toJson() const;
    // Accepts only what toJson writes for a game: one object of objects whose values are
    // integers, reals or strings, with no tag or key twice and at most 256 keys a section.
    // Anything else gives nothing, and `error` says why. Never recurses, so deep nesting costs
    // nothing.
    static std::optional<Store> fromJson(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const Store& a, const Store& b) { return a.sections_ == b.sections_; }

  private:
    // Tags of a late game share long prefixes ("project.activeProject3.devData..."), which a
    // sorted index compares over and over; a hash looks at each tag once.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t, TagHash, std::equal_to<>> index_;
};

}  // namespace qv
