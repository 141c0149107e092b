/*
 * Turns stored values into typed fields and refuses what does not fit. The take overloads share
 * one rule: an absent value returns false without a failure, a bad one is reported, and the output
 * changes only on success. Sections are marked as they are visited, so refuseUnreadSections
 * belongs after all areas have been read.
 */
#include "persistence/Fields.h"

#include <cmath>
#include <optional>

namespace qv {

namespace {

std::string where(std::string_view section, std::string_view key) {
    std::string w = "\"";
    w.append(section).append("\" \"").append(key).append("\"");
    return w;
}

// A real that is exactly a whole number, as an integer.
std::optional<long long> wholeReal(double d) {
    // 3.0 passes and 3.5 does not. The limit lies just under the largest long long, since
    // converting a larger real would be undefined.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9e18) return std::nullopt;
    return static_cast<long long>(d);
}

}  // namespace

const Store::Section* SaveReader::visit(std::string_view tag) {
    const Store::Section* s = store_.find(tag);
    // The position in the store's section list is the index into seen_, so both must keep the same
    // length and order.
    if (s) seen_[static_cast<std::size_t>(s - store_.sections().data())] = true;
    return s;
}

void SaveReader::refuseUnreadSections() {
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        if (!seen_[i]) {
            // The tag comes from the file and may be very long, so the message quotes only its
            // start.
            fail(SaveFlaw::Damaged, "the file has a section the game never writes: \"" +
                                        store_.sections()[i].tag.substr(0, 80) + "\"");
            return;
        }
    }
}

void SaveReader::wrongKind(std::string_view section, std::string_view key) {
    fail(SaveFlaw::Damaged, "a value of the wrong kind at " + where(section, key));
}

bool SaveReader::take(const StoreValue* v, std::string_view section, std::string_view key, int& out) {
    if (!v) return false;
    // Stays empty for a text or a real with a fraction, and both are then refused as the wrong
    // kind.
    std::optional<long long> whole;
    if (const auto* i = std::get_if<long long>(v)) whole = *i;
    if (const auto* d = std::get_if<double>(v)) whole = wholeReal(*d);
    if (!whole) {
        wrongKind(section, key);
        return false;
    }
    // Checked while still a long long, so the narrowing below cannot lose digits.
    if (*whole > maxSavedInteger || *whole < -maxSavedInteger) {
        fail("value out of range at " + where(section, key));
        return false;
    }
    out = static_cast<int>(*whole);
    return true;
}

bool SaveReader::take(const StoreValue* v, std::string_view section, std::string_view key, bool& out) {
    if (!v) return false;
    std::optional<long long> whole;
    if (const auto* i = std::get_if<long long>(v)) whole = *i;
    if (const auto* d = std::get_if<double>(v)) whole = wholeReal(*d);
    if (!whole) {
        wrongKind(section, key);
        return false;
    }
    out = intToBool(*whole);
    return true;
}

bool SaveReader::take(const StoreValue* v, std::string_view section, std::string_view key, Number& out) {
    if (!v) return false;
    Number n;
    // Whole and real values keep their kind: 3 becomes a whole Number, 3.0 a real one.
    if (const auto* i = std::get_if<long long>(v)) {
        n = Number::whole(*i);
    } else if (const auto* d = std::get_if<double>(v)) {
        n = Number::real(*d);
    } else {
        wrongKind(section, key);
        return false;
    }
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(std::fabs(n.toDouble()) <= maxSavedNumber)) {
        fail("value out of range at " + where(section, key));
        return false;
    }
    out = n;
    return true;
}

bool SaveReader::take(const StoreValue* v, std::string_view section, std::string_view key, std::string& out) {
    if (!v) return false;
    const auto* s = std::get_if<std::string>(v);
    if (!s) {
        wrongKind(section, key);
        return false;
    }
    if (s->size() > maxSavedTextBytes) {
        fail(SaveFlaw::TooMuch, "a text longer than the game writes at " + where(section, key));
        return false;
    }
    out = *s;
    return true;
}

// Unlike the take overloads, a missing count is a failure. Every failure answers 0, so a loop over
// the count reads nothing.
int SaveReader::count(const std::string& section, std::string_view key) {
    int n = 0;
    if (!get(section, key, n)) {
        fail(SaveFlaw::Missing, "the file has no count at " + where(section, key));
        return 0;
    }
    // The budget is shared by all counts of this reader. With 100 left, a count of 60 leaves 40,
    // and a following 50 is refused even if it is within the length limit of a single list.
    if (n < 0 || n > maxSavedListLength || n > elementBudget_) {
        fail(SaveFlaw::TooMuch,
             "count " + std::to_string(n) + " does not fit the file at " + where(section, key));
        return 0;
    }
    elementBudget_ -= n;
    return n;
}

}  // namespace qv
