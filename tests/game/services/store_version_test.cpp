/*
 * Exercises the pure text functions behind the store check: reading a version, finding one in a
 * store page and taking an application's identifier from a link. Input that cannot be used gives
 * an empty optional or an empty string.
 */
#include "game/services/start_up/store_version.h"

#include <gtest/gtest.h>

namespace lumbreck {
namespace {

TEST(StoreVersionTest, VersionsAreReadLenientlyAndOrderedByComponent) {
  // Outer dots, blanks and a leading v are dropped, and a lone "3" gains a zero minor part. A
  // fifth component, an empty one or a number too large rejects the text.
  const std::pair<const char*, std::optional<Version>> cases[] = {
      {" vV1.2-beta", Version{1, 2}}, {"3", Version{3, 0}},   {".1.2.3.4.", Version{1, 2, 3, 4}},
      {"1.2.3.4.5", std::nullopt},    {"1..2", std::nullopt}, {"1.99999999999", std::nullopt},
      {"  ", std::nullopt},           {"beta", std::nullopt},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(TryParseVersion(text), version) << text;
  // A component that is present, even as zero, ranks above an absent one. Components compare as
  // numbers, so 10 beats 9.
  EXPECT_GT(TryParseVersion("1.2.0"), TryParseVersion("1.2"));
  EXPECT_GT(TryParseVersion("1.10"), TryParseVersion("1.9.9"));
}

TEST(StoreVersionTest, ThePageIsSearchedInThreeWaysInOrder) {
  // The search used decides before the position in the page does: row one takes "1.0 beta"
  // although two other candidates come earlier. In row two "varies" is passed over and the next
  // search stops after four components.
  const std::pair<const char*, const char*> cases[] = {
      {R"([[["3.0"]] softwareVersion:2.0 ,"version","1.0 beta")", "1.0 beta"},
      {R"([[["3.0"]] ,"version","varies" softwareVersion x softwareVersion" : "2.0.1.4.9")", "2.0.1.4"},
      {R"([[["7"]] [[["1.2.3.4.5"]] [[[["3.1"]] [[["4.0"]])", "3.1"},
      {R"(,"version","1.0)", ""},
  };
  for (const auto& [page, version] : cases) EXPECT_EQ(ParseAndroidVersionFromHTML(page), version) << page;
}

TEST(StoreVersionTest, LinksNameTheirApplication) {
  EXPECT_EQ(ExtractAndroidPackageName("https://s.example/d?id=a=b&id=org.a%20b#top"), "org.a%20b");
  EXPECT_EQ(ExtractAndroidPackageName("https://s.example/d?pid=a"), "");
  EXPECT_EQ(ExtractAndroidPackageName("details?id=a"), "");
  EXPECT_EQ(ExtractIOSAppId("https://s.example/app/id1234?x=5"), "1234");
}

}  // namespace
}  // namespace lumbreck
