// German says "das Dongle", as the window's own texts do, in every message:
// a reader who meets "der Dongle" in one message and "das" in the next
// wonders whether two devices are meant.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "i18n/string_ids.h"
#include "i18n/text_id.h"
#include "i18n/text_table.h"

namespace tkr::test {
namespace {

// A masculine article or pronoun right before "Dongle" or "USB-Dongle";
// "der Dongles" and "den Dongles" are plurals and stay.
const std::regex kMasculine(R"(\b(der|den|einen|keinen|diesen|jeden|welchen|seinen|ihren)\s+([A-Za-z0-9]+-)?Dongle\b)",
                            std::regex::icase);

TEST(GermanTexts, GiveTheDongleOneGender) {
  ASSERT_EQ("Kein oder ung\xC3\xBCltiges USB-Dongle gefunden.", TextOf(UiLanguage::German, kStrNoDongleFound));
  for (const TextRow& row : kGermanTextRows) {
    const std::string text(row.text);
    EXPECT_FALSE(std::regex_search(text, kMasculine)) << "number " << row.id << ": " << text;
  }
}

TEST(GermanTexts, MasculineDongleIsTold) {
  const struct {
    const char* text;
    bool masculine;
  } cases[] = {
      {"der Dongle hat versagt", true},        {"stecken Sie den USB-Dongle ein", true},
      {"es gibt keinen Dongle 2", true},       {"Der Dongle wurde abgezogen", true},
      {"das Dongle hat versagt", false},       {"die Liste der Dongles", false},
      {"mit den Dongles", false},              {"an dem Dongle", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.masculine, std::regex_search(c.text, kMasculine)) << c.text;
}

}  // namespace
}  // namespace tkr::test
