/*
 * Pulls version numbers out of store pages and free text, and identifiers out of store links. The
 * helpers take a `string_view` by reference and shorten it from the front as they match, so each
 * search is a chain of such steps. Page searches yield views into the page, which the public
 * function copies into a string before it returns.
 */
#include "game/services/start_up/store_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace lumbreck {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kMostComponents = 4;
constexpr std::size_t kCandidatesLogged = 5;
constexpr std::size_t kNowhere = std::string_view::npos;

/// Takes the leading run of those characters off `text`.
std::string_view takeRun(std::string_view& text, std::string_view characters) {
  // With no other character in `text`, the search gives `npos` and the run is all of it.
  const std::string_view run = text.substr(0, text.find_first_not_of(characters));
  text.remove_prefix(run.size());
  return run;
}

bool take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Drops `text` up to the end of the next `marker`.
bool skipPast(std::string_view& text, std::string_view marker) {
  const std::size_t at = text.find(marker);
  if (at == kNowhere) return false;
  text.remove_prefix(at + marker.size());
  return true;
}

/// The digits with one to three dotted groups at the head of `text`, or nothing.
std::string_view leadingVersion(std::string_view text) {
  std::string_view rest = text;
  if (takeRun(rest, kDigits).empty()) return {};
  std::size_t length = 0;
  for (std::size_t count = 1; count < kMostComponents && take(rest, ".") && !takeRun(rest, kDigits).empty(); ++count) {
    length = text.size() - rest.size();
  }
  return text.substr(0, length);
}

std::string_view versionField(std::string_view page) {
  if (!skipPast(page, R"(,"version",")")) return {};
  const std::size_t end = page.find('"');
  // The whole quoted field is returned, so the suffix of "1.2-beta" is kept here.
  return end != kNowhere && LooksLikeVersion(page) ? page.substr(0, end) : std::string_view();
}

std::string_view softwareVersion(std::string_view page) {
  // Matches both `softwareVersion": "1.2"` and `softwareVersion"> 1.2`; an occurrence with no
  // colon or bracket, or no version after it, sends the scan on to the next.
  while (skipPast(page, "softwareVersion")) {
    take(page, "\"");
    takeRun(page, kWhiteSpace);
    if (!take(page, ":") && !take(page, ">")) continue;
    takeRun(page, kWhiteSpace);
    take(page, "\"");
    if (LooksLikeVersion(page)) return leadingVersion(page);
  }
  return {};
}

std::string_view bracketedVersion(std::string_view page) {
  std::vector<std::string_view> candidates;
  while (candidates.size() < kCandidatesLogged && skipPast(page, R"([[[")")) {
    const std::string_view version = leadingVersion(page);
    // The closing quote and brackets must follow at once, so a five-part number, cut to four, is
    // refused.
    if (!version.empty() && page.substr(version.size()).starts_with(R"("]])")) candidates.push_back(version);
  }
  if (candidates.empty()) return {};
  Log::info("[AppUpdateChecker] Version candidates in page: {}", fmt::join(candidates, ", "));
  return candidates.front();
}

}  // namespace

bool LooksLikeVersion(std::string_view text) { return !leadingVersion(text).empty(); }

std::string ParseAndroidVersionFromHTML(std::string_view html) {
  for (const auto search : {versionField, softwareVersion, bracketedVersion}) {
    if (const std::string_view version = search(html); !version.empty()) return std::string(version);
  }
  return "";
}

std::optional<Version> TryParseVersion(std::string_view raw) {
  raw = trimmed(raw);
  takeRun(raw, "vV");
  Version version;
  for (const std::string_view component : split(trimmed(takeRun(raw, "0123456789."), "."), '.')) {
    // A part that is empty or too large for `int` voids the whole version.
    if (std::from_chars(component.begin(), component.end(), version.emplace_back()).ec != std::errc{}) return {};
  }
  if (version.size() > kMostComponents) return {};
  // Padding makes "3" equal to "3.0"; without it {3} would compare lower than {3, 0}.
  if (version.size() == 1) version.push_back(0);
  return version;
}

std::string ExtractAndroidPackageName(std::string_view url) {
  if (const std::size_t schemeEnd = url.find("://"); schemeEnd == kNowhere || schemeEnd == 0) {
    Log::error("[AppUpdateChecker] Failed to parse Android package name from URL: not an absolute address");
    return "";
  }
  // The fragment goes first, so in "?id=a.b#top" the value ends before the hash.
  std::string_view query = url.substr(0, url.find('#'));
  if (!skipPast(query, "?")) return "";
  for (const std::string_view part : split(query, '&')) {
    const std::vector<std::string_view> pieces = split(part, '=');
    if (pieces.size() == 2 && pieces[0] == "id") return std::string(pieces[1]);
  }
  return "";
}

std::string ExtractIOSAppId(std::string_view url) {
  return skipPast(url, "id") ? std::string(takeRun(url, kDigits)) : "";
}

}  // namespace lumbreck
