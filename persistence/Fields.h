#pragma once
// How records meet the store: one field table per record type, {key, member}, drives both the
// writing and the reading, so the two cannot drift apart. A record with sub-records or lists
// describes them once in a `Schema<R>::children` that both directions walk.

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Number.h"
#include "persistence/Store.h"

namespace qv {

// A flag is stored as 1 or 0; only a stored 1 reads as true.
inline int boolToInt(bool val) {
    return val ? 1 : 0;
}
inline bool intToBool(long long val) {
    return val == 1;
}

// The tag of a sub-section ("global.people0" + ".skill") or of a list element ("finance" + 3).
// Built by appending, as GCC 12 warns wrongly (-Wrestrict) on a string plus a temporary string.
inline std::string subTag(const std::string& tag, std::string_view suffix) {
    std::string t;
    t.reserve(tag.size() + suffix.size());
    t.append(tag).append(suffix);
    return t;
}
inline std::string elementTag(const std::string& tag, std::size_t i) {
    return subTag(tag, std::to_string(i));
}

template <class R>
using FieldMember = std::variant<int R::*, bool R::*, Number R::*, std::string R::*>;

template <class R>
struct Field {
    const char* key;
    FieldMember<R> member;
};

// Specialised per record: `static constexpr Field<R> fields[]`, and optionally
// `static void children(auto& record, auto& visit)` calling visit.record(suffix, sub) and
// visit.list(suffix, vector) in writing order.
template <class R>
struct Schema;

template <class R>
concept HasChildren = requires(R& r, int& v) {
    Schema<R>::children(r, v);
};

// Bounds of what a game can hold. A value past them came from a damaged or hostile file, and
// would overflow the game's own arithmetic later.
inline constexpr long long maxSavedInteger = 1'000'000'000;
inline constexpr double maxSavedNumber = 1e15;
// No list of the game comes near this; a count beyond it is refused before anything is made.
inline constexpr int maxSavedListLength = 100'000;
// The longest text the game writes is a research result of a few lines.
inline constexpr std::size_t maxSavedTextBytes = 4096;

// The saved fields of a service, held aside by a read: they start as the service holds them (so
// a key the file lacks keeps the service's value), are filled from the file by the service's
// table, and reach the service only once the whole file is accepted.
template <class S>
class StagedFields {
  public:
    using Value = std::variant<int, bool, Number, std::string>;

    explicit StagedFields(const S& service) {
        for (const Field<S>& f : Schema<S>::fields) {
            values_.push_back(std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(service.*member)>;
                    return Value(std::in_place_type<T>, service.*member);
                },
                f.member));
        }
    }

    // The value read for one of the table's members.
    template <class T>
    const T& operator[](T S::*member) const {
        const auto& fields = Schema<S>::fields;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            const auto* m = std::get_if<T S::*>(&fields[i].member);
            if (m && *m == member) return std::get<T>(values_[i]);
        }
        throw std::logic_error("the member is not in the service's saved fields");
    }

    void applyTo(S& service) const {
        const auto& fields = Schema<S>::fields;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(service.*member)>;
                    service.*member = std::get<T>(values_[i]);
                },
                fields[i].member);
        }
    }

  private:
    friend class SaveReader;
    std::vector<Value> values_;
};

class SaveWriter {
  public:
    explicit SaveWriter(Store& store) : store_(store) {}

    void put(std::string_view section, std::string_view key, int v) { put(store_.section(section), key, v); }
    void put(Store::Section& s, std::string_view key, int v) { s.set(key, static_cast<long long>(v)); }
    void put(Store::Section& s, std::string_view key, bool v) { put(s, key, boolToInt(v)); }
    void put(Store::Section& s, std::string_view key, Number v) {
        if (v.isReal()) {
            s.set(key, v.toDouble());
        } else {
            s.set(key, v.toLong());
        }
    }
    void put(Store::Section& s, std::string_view key, const std::string& v) { s.set(key, v); }

// Optimising, GCC 12 takes the member kinds a record does not have (a string of a record of
// integers) for reads of uninitialised or outside bytes; no such member is ever visited.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
    template <class R>
    void fields(const std::string& tag, const R& record) {
        Store::Section& s = store_.section(tag);
        for (const Field<R>& f : Schema<R>::fields) {
            std::visit([&](auto member) { put(s, f.key, record.*member); }, f.member);
        }
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    // The record's own section, then its sub-sections and lists in the schema's order.
    template <class R>
    void record(const std::string& tag, const R& r) {
        fields(tag, r);
        if constexpr (HasChildren<R>) {
            Children visit{*this, tag};
            Schema<R>::children(r, visit);
        }
    }

    enum class CountAt { First, Last };
    template <class T>
    void list(const std::string& tag, const std::vector<T>& items, CountAt at) {
        if (at == CountAt::First) put(tag, "count", static_cast<int>(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) record(elementTag(tag, i), deref(items[i]));
        if (at == CountAt::Last) put(tag, "count", static_cast<int>(items.size()));
    }

  private:
    template <class T>
    static const T& deref(const T& t) {
        return t;
    }
    template <class T>
    static const T& deref(const std::shared_ptr<T>& t) {
        return *t;
    }

    struct Children {
        SaveWriter& w;
        const std::string& tag;
        template <class R>
        void record(std::string_view suffix, const R& r) {
            w.record(subTag(tag, suffix), r);
        }
        // Lists inside a record (a project's release history) give their count first.
        template <class T>
        void list(std::string_view suffix, const std::vector<T>& items) {
            w.list(subTag(tag, suffix), items, CountAt::First);
        }
    };

    Store& store_;
};

// Reads records out of a loaded store by the same tables. It never fails half-way into the game:
// it only fills the records it is given, and remembers the first reason the file must be refused.
//
// A stored value of another kind than its field is taken where the meaning is plain: a whole real
// (40.0) into an integer or flag field, either kind into a number field. Anything else (a
// fractional real into an integer, a string into a number, a number into a string) refuses the
// file, as do values past the game's bounds: a default in its place would be a game nobody played.
// What is wrong with a refused file, in the kinds the title screen tells the player apart.
enum class SaveFlaw {
    None,
    NoFile,
    Unreadable,  // the system would not let us read it
    TooLarge,
    Damaged,     // not the store's text, a section the game never writes, a value of another kind
    Missing,     // a section or a list count the game always writes is not there
    TooMuch,     // a list longer than the game ever makes
    Impossible,  // a value no game can reach
};

class SaveReader {
  public:
    explicit SaveReader(const Store& store)
        : store_(store),
          elementBudget_(2 * static_cast<long long>(store.sectionCount()) + 64),
          seen_(store.sectionCount(), false) {}

    const Store& store() const { return store_; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    SaveFlaw flaw() const { return flaw_; }
    void fail(std::string why) { fail(SaveFlaw::Impossible, std::move(why)); }
    void fail(SaveFlaw flaw, std::string why) {
        if (!error_.empty()) return;
        error_ = std::move(why);
        flaw_ = flaw;
    }

    // Leaves `out` unchanged when the key or its section is missing; a value not plainly of the
    // field's kind refuses the file.
    template <class T>
    bool get(std::string_view section, std::string_view key, T& out) {
        const Store::Section* s = visit(section);
        return take(s ? s->get(key) : nullptr, section, key, out);
    }
    // After every area has been read: a section nobody asked for is not the game's (a damaged
    // tag, or a list element past its count).
    void refuseUnreadSections();

    // The number of elements of a list: 0 when missing. Every list of a file draws on one budget
    // tied to the file's own number of sections, so no count can make reading slow or large.
    int count(const std::string& section, std::string_view key = "count");

    // A record's section is always written, so a missing one refuses the file.
    template <class R>
    void fields(const std::string& tag, R& record) {
        const Store::Section* s = visit(tag);
        if (!s) {
            fail(SaveFlaw::Missing, "the file has no section \"" + tag + "\"");
            return;
        }
        for (const Field<R>& f : Schema<R>::fields) {
            std::visit([&](auto member) { take(s->get(f.key), tag, f.key, record.*member); }, f.member);
        }
    }

    template <class S>
    void fields(const std::string& tag, StagedFields<S>& staged) {
        const Store::Section* s = visit(tag);
        if (!s) {
            fail(SaveFlaw::Missing, "the file has no section \"" + tag + "\"");
            return;
        }
        const auto& fields = Schema<S>::fields;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            std::visit([&](auto& value) { take(s->get(fields[i].key), tag, fields[i].key, value); },
                       staged.values_[i]);
        }
    }

    template <class R>
    void record(const std::string& tag, R& r) {
        fields(tag, r);
        if constexpr (HasChildren<R>) {
            Children visit{*this, tag};
            Schema<R>::children(r, visit);
        }
    }

    // A new list of `count` records with their defaults, each filled from its section when present.
    template <class T>
    std::vector<T> list(const std::string& tag) {
        std::vector<T> items;
        int n = count(tag);
        items.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            items.push_back(make<T>());
            record(elementTag(tag, static_cast<std::size_t>(i)), deref(items.back()));
        }
        return items;
    }

  private:
    const Store::Section* visit(std::string_view tag);
    void wrongKind(std::string_view section, std::string_view key);
    // `section` and `key` only name the place in a refusal.
    bool take(const StoreValue* v, std::string_view section, std::string_view key, int& out);
    bool take(const StoreValue* v, std::string_view section, std::string_view key, bool& out);
    bool take(const StoreValue* v, std::string_view section, std::string_view key, Number& out);
    bool take(const StoreValue* v, std::string_view section, std::string_view key, std::string& out);

    template <class T>
    static T make() {
        if constexpr (requires { typename T::element_type; }) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T{};
        }
    }
    template <class T>
    static T& deref(T& t) {
        return t;
    }
    template <class T>
    static T& deref(std::shared_ptr<T>& t) {
        return *t;
    }

    struct Children {
        SaveReader& r;
        const std::string& tag;
        template <class R>
        void record(std::string_view suffix, R& sub) {
            r.record(subTag(tag, suffix), sub);
        }
        template <class T>
        void list(std::string_view suffix, std::vector<T>& items) {
            items = r.list<T>(subTag(tag, suffix));
        }
    };

    const Store& store_;
    std::string error_;
    SaveFlaw flaw_ = SaveFlaw::None;
    long long elementBudget_;
    std::vector<bool> seen_;  // by position in the store
};

}  // namespace qv
