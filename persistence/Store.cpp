#include "persistence/Store.h"

#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace qv {

using Json = nlohmann::ordered_json;

const Store::Section* Store::find(std::string_view tag) const {
    auto it = index_.find(tag);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

Store::Section& Store::section(std::string_view tag) {
    auto it = index_.find(tag);
    if (it != index_.end()) return sections_[it->second];
    index_.emplace(std::string(tag), sections_.size());
    sections_.push_back(Section{std::string(tag), {}});
    return sections_.back();
}

const StoreValue* Store::Section::get(std::string_view key) const {
    for (const auto& [k, v] : keys) {
        if (k == key) return &v;
    }
    return nullptr;
}

void Store::Section::set(std::string_view key, StoreValue value) {
    for (auto& [k, v] : keys) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    keys.emplace_back(std::string(key), std::move(value));
}

namespace {

Json toJsonValue(const StoreValue& v) {
    if (const auto* i = std::get_if<long long>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) {
        // JSON has no infinity or NaN; such a value would come back as null and spoil the file.
        return std::isfinite(*d) ? *d : 0.0;
    }
    return std::get<std::string>(v);
}

// No record of the game has more than a few dozen fields.
constexpr std::size_t maxKeysPerSection = 256;

// Builds the store straight from the parser's events, refusing anything deeper than a value in a
// section the moment it starts.
class StoreBuilder {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Store store;
    std::string error;

    bool null() { return refuse("null value"); }
    bool boolean(bool) { return refuse("true/false value"); }
    bool number_integer(number_integer_t v) { return value(static_cast<long long>(v)); }
    bool number_unsigned(number_unsigned_t v) {
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())) {
            return refuse("integer too large");
        }
        return value(static_cast<long long>(v));
    }
    bool number_float(number_float_t v, const string_t&) {
        if (!std::isfinite(v)) return refuse("real out of range");
        return value(v);
    }
    bool string(string_t& s) { return value(std::move(s)); }
    bool binary(binary_t&) { return refuse("binary value"); }

    bool start_object(std::size_t) {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        if (depth_ == 1 && haveTag_) {
            if (store.hasSection(tag_)) return refuse("section \"" + tag_ + "\" twice");
            // An empty section still exists, as it did when it was written.
            section_ = &store.section(tag_);
            depth_ = 2;
            return true;
        }
        return refuse("nested object");
    }
    bool end_object() {
        if (depth_ == 2) {
            section_ = nullptr;
            haveKey_ = false;
            haveTag_ = false;
        }
        --depth_;
        return true;
    }
    bool start_array(std::size_t) { return refuse("array"); }
    bool end_array() { return refuse("array"); }
    bool key(string_t& k) {
        if (depth_ == 1) {
            tag_ = std::move(k);
            haveTag_ = true;
        } else {
            key_ = std::move(k);
            haveKey_ = true;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (error.empty()) error = e.what();
        return false;
    }

  private:
    bool refuse(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool value(StoreValue v) {
        if (depth_ != 2 || !haveKey_ || !section_) return refuse("value outside a section");
        // Finding a key twice costs a look through the section, so a section may not grow large.
        if (section_->keys.size() >= maxKeysPerSection) return refuse("too many keys in \"" + tag_ + "\"");
        if (section_->get(key_)) return refuse("key \"" + key_ + "\" twice in \"" + tag_ + "\"");
        section_->keys.emplace_back(std::move(key_), std::move(v));
        haveKey_ = false;
        return true;
    }

    int depth_ = 0;
    bool haveTag_ = false;
    bool haveKey_ = false;
    std::string tag_;
    std::string key_;
    Store::Section* section_ = nullptr;
};

}  // namespace

std::string Store::toJson() const {
    // One section a line: a save stays readable and small, and two saves diff line by line.
    std::string out = "{\n";
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        Json object = Json::object();
        for (const auto& [k, v] : s.keys) object[k] = toJsonValue(v);
        out += Json(s.tag).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ": ";
        // Invalid UTF-8 in a typed name must not make the whole save fail.
        out += object.dump(-1, ' ', false, Json::error_handler_t::replace);
        out += i + 1 < sections_.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

std::optional<Store> Store::fromJson(std::string_view text, std::string* error) {
    StoreBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        if (builder.error.empty()) builder.error = e.what();
        ok = false;
    }
    if (!ok) {
        if (error) *error = builder.error.empty() ? "not a save file" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.store);
}

}  // namespace qv
