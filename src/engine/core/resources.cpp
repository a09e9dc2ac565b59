/*
 * Keeps a sorted map of paths for each type, holding a maker and, after the first load, the asset
 * it made. The templates in the header erase the type on the way in and restore it on the way out,
 * so both must use the same type.
 */
#include "engine/core/resources.h"

#include <map>
#include <typeindex>

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

struct Entry {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> asset;
};

PerRun<std::map<std::type_index, std::map<std::string, Entry, std::less<>>>> entriesByType;

}  // namespace

void Resources::addErased(const std::type_info& type, std::string_view path, std::function<Erased()> make) {
  (*entriesByType)[type].insert_or_assign(std::string(path), Entry{std::move(make)});
}

Resources::Erased Resources::loadErased(const std::type_info& type, std::string_view path) {
  auto& entries = (*entriesByType)[type];
  const auto found = entries.find(path);
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  // A maker that returns null is asked again at the next load.
  if (!entry.asset) entry.asset = entry.make();
  return entry.asset;
}

std::vector<std::string> Resources::pathsUnder(const std::type_info& type, std::string_view folder) {
  // The closing slash keeps "art" from matching "artwork/tree". Paths with one prefix are
  // neighbours in the map, so the loop can stop at the first mismatch.
  const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
  const auto& entries = (*entriesByType)[type];
  std::vector<std::string> paths;
  for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry) {
    paths.push_back(entry->first);
  }
  return paths;
}

}  // namespace lumbreck
