// Reading version numbers and store links. The searches are plain scans, so a page of any size is safe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

/// Two to four numbers. They compare in order, and one that is absent is lower than any: 1.2.0 is newer than 1.2.
using Version = std::vector<int>;

/// Takes "v1.2-beta" and "3"; none for what has no version at its head.
std::optional<Version> TryParseVersion(std::string_view raw);
/// Whether `text` begins with digits, a dot and digits.
bool LooksLikeVersion(std::string_view text);
/// The version that a store page names, or nothing. The format is the store's and changes, so three are tried.
std::string ParseAndroidVersionFromHTML(std::string_view html);

/// The value of the link's query key "id", as it stands, or nothing.
std::string ExtractAndroidPackageName(std::string_view url);
/// The digits that follow the first "id", or nothing.
std::string ExtractIOSAppId(std::string_view url);

}  // namespace lumbreck
