#pragma once
// Whole-file reads and writes for the save file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Writes to a temporary file beside `path`, flushes it to the disk and renames it over `path`, so
// the old file stays whole until the new one is. On failure the old file is untouched, the
// temporary file is gone, `error` says what went wrong and `systemError` holds the system's
// error number (0 when the failure was not the system's).
bool writeFileReplacing(const std::filesystem::path& path, std::string_view text, std::string& error,
                        int* systemError = nullptr);

// The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error);

}  // namespace qv
