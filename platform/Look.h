#pragma once
// A fingerprint of everything a widget tree shows, so a picture drawn of it can be reused for as
// long as the fingerprint stays the same.

#include <cstdint>
#include <string>

#include "ui/Widget.h"

namespace qv::platform {

class Look {
  public:
    Look& add(const ui::Widget& tree);
    Look& add(const std::string& text);
    Look& add(double value);
    Look& add(std::uint64_t value);
    std::uint64_t value() const { return hash_; }

  private:
    void bytes(const void* data, std::size_t size);
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace qv::platform
