// Which hairstyles and garments have yet to be bought. Each has a preference key that reads 1 while it is locked.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

struct Apparel;
struct scrObj_Apparel;

/// The hair slots. Eyebrows are never locked, and only the male character has the last.
inline constexpr int kScalpSlot = 0;
inline constexpr int kBrowSlot = 1;
inline constexpr int kBeardSlot = 2;

inline constexpr std::string_view kMaleWord = "Male";
inline constexpr std::string_view kFemaleWord = "FeMale";
constexpr std::string_view genderWord(bool male) { return male ? kMaleWord : kFemaleWord; }

std::string apparelLockKey(std::string_view gender, const Apparel& item, int variant);
std::string hairLockKey(std::string_view gender, int option, int slot);
bool isItemLocked(std::string_view key);
constexpr int hairPrice(int option) { return option * 1000; }

using ApparelTableList = std::vector<std::shared_ptr<const scrObj_Apparel>>;
/// Locks everything but the few items that every player starts with.
void writeFirstItemLocks(const ApparelTableList& male, const ApparelTableList& female);

}  // namespace lumbreck
