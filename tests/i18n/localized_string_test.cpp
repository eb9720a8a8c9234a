// Language lookup against real libraries in the test executable's folder.
// Scenario files get names of their own (with the process id), so parallel
// runs and the shipped german.dll/english.dll are never disturbed.
#include "i18n/localized_string.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/string_ids.h"
#include "i18n/system_message.h"
#include "i18n/text_table.h"

namespace tkr::test {
namespace {

// The answer expected for a number without a text, or with an empty one. Tests compare it with a
// std::wstring, so by content and not by address.
constexpr wchar_t kNotFound[] = L"???";

// The executable's own German table, exactly.
struct BuiltinCase {
  unsigned id;
  std::wstring_view text;
};
// The numbers run from 101 to 137 without a gap. A text changed in the built-in table must be
// changed here too, to the letter.
constexpr BuiltinCase kBuiltinTexts[] = {
    {101, L"&Info über TKR20 Konfigurator..."},
    {102, L"Verbinden"},
    {103, L"Trennen"},
    {104, L"USB-Dongle"},
    {105, L"Wandtaster DALI"},
    {106, L"Verbindung"},
    {107, L"Auslesen"},
    {108, L"Übertragen"},
    {109, L"Tastwippe 1 - A"},
    {110, L"Tastwippe 1 - B"},
    {111, L"Tastwippe 2 - A"},
    {112, L"Tastwippe 2 - B"},
    {113, L"Modus:"},
    {114, L"Szene:"},
    {115, L"Dimmwert:"},
    {116, L"Geräte"},
    {117, L"Alle"},
    {118, L"Einzeln"},
    {119, L"Gruppe"},
    {120, L"Kein DALI Wandtaster gefunden. Bitte überprüfen Sie die Verbindungen."},
    {121, L"Kein oder ungültiges USB-Dongle gefunden."},
    {122, L"Fehlermeldung"},
    {123, L"Warnung"},
    {124, L"Einstellungen wurden erfolgreich übertragen."},
    {125, L"Fehler beim Übertragen der Einstellungen."},
    {126, L"Erfolgreich"},
    {127, L"Fehler beim Auslesen des DALI Wandtasters."},
    {128, L"TKR20 Konfigurator"},
    {129, L"1 Tastwippe"},
    {130, L"2 Tastwippen"},
    {131, L"Daten gelesen"},
    {132, L"Daten übertragen"},
    {133, L"Änderungen vorgenommen"},
    {134, L"Verbindung trennen"},
    {135, L"Wollen Sie die Verbindung wirklich trennen?\nDie Einstellungen wurden noch nicht übertragen."},
    {136, L"Beenden"},
    {137, L"Wollen Sie das Programm wirklich beenden?\nDie Einstellungen wurden noch nicht übertragen."},
};

// Both ends of a block belong to it. kStrErrorMessage is left out because it has a text in German
// only, so the two languages could not be compared on it.
std::vector<unsigned> LibraryIds() {
  std::vector<unsigned> ids;
  for (const StringBlock& block : kLibraryStringBlocks) {
    for (unsigned id = block.first; id <= block.last; ++id)
      if (id != kStrErrorMessage) ids.push_back(id);
  }
  return ids;
}

// The search goes on two characters after each find, past the "%s" itself: in "%s:\n%s" it finds
// places at 0 and 4, then nothing from 6 on, and returns 2.
std::size_t CountPlaces(const std::wstring& text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(L"%s"); at != std::wstring::npos; at = text.find(L"%s", at + 2)) ++count;
  return count;
}

// Scratch files must lie in the executable's folder, because that is where the lookup seeks a
// library by its bare name.
class LanguageLibraryFolder : public testing::Test {
 protected:
  void TearDown() override {
    // Runs even after a failed ASSERT. A name whose file was already moved, deleted or never made
    // only makes DeleteFileW fail, which is ignored.
    for (const std::wstring& name : created_) DeleteFileW(PathOf(name).c_str());
  }

  static std::wstring PathOf(const std::wstring& name) { return GetModuleDirectory() + L'\\' + name; }

  // A file name of this test alone, removed again afterwards.
  std::wstring ScratchName(const wchar_t* stem) {
    // Noted before any file exists, so that a test stopping halfway still leaves nothing behind.
    // Process 1234 with the stem "i18n-swap-" gets "i18n-swap-1234.dll".
    created_.push_back(stem + std::to_wstring(GetCurrentProcessId()) + L".dll");
    return created_.back();
  }

  static void CopyOver(const wchar_t* from, const std::wstring& to) {
    // FALSE lets the copy replace an existing file, which the swap test needs when it puts one
    // library over another.
    ASSERT_TRUE(CopyFileW(PathOf(from).c_str(), PathOf(to).c_str(), FALSE))
        << "copy failed, error " << GetLastError();
  }

 private:
  std::vector<std::wstring> created_;
};

TEST(BuiltinTable, HoldsTheGermanTextsExactly) {
  for (const BuiltinCase& c : kBuiltinTexts) {
    EXPECT_EQ(std::wstring(c.text), LoadBuiltinString(c.id)) << "id " << c.id;
    EXPECT_EQ(std::wstring(c.text), LoadLocalizedString(c.id, L"")) << "empty library name, id " << c.id;
  }
  EXPECT_EQ(kNotFound, LoadBuiltinString(999));
  EXPECT_EQ(kNotFound, LoadLocalizedString(999, L""));
}

TEST(GermanLibrary, AnswersEveryNumberAsTheBuiltinTable) {
  // The built-in texts are the expected side here; the test above ties them to fixed wording.
  for (unsigned id : LibraryIds()) EXPECT_EQ(LoadBuiltinString(id), LoadLocalizedString(id, L"german.dll")) << "id " << id;
}

TEST(EnglishLibrary, AnswersEveryNumberWithTheSameFormatPlaces) {
  for (unsigned id : LibraryIds()) {
    const std::wstring english = LoadLocalizedString(id, L"english.dll");
    EXPECT_NE(kNotFound, english) << "id " << id;
    EXPECT_EQ(CountPlaces(LoadBuiltinString(id)), CountPlaces(english)) << "id " << id;
  }
  // If english.dll could not be opened, the built-in German would answer and pass both checks
  // above. Only a fixed English word shows that the library itself was read.
  EXPECT_EQ(L"Connect", LoadLocalizedString(kStrConnect, L"english.dll"));
}

// The console tool and the reports read the same texts without Windows.
TEST(TextTable, AgreesWithBothLibrariesAndTheBuiltinTable) {
  for (unsigned id : LibraryIds()) {
    // The libraries give UTF-16 and the table UTF-8, so the library's text is converted before the
    // two are compared.
    EXPECT_EQ(ToUtf8(LoadLocalizedString(id, L"german.dll")), TextOf(UiLanguage::German, id)) << "id " << id;
    EXPECT_EQ(ToUtf8(LoadLocalizedString(id, L"english.dll")), TextOf(UiLanguage::English, id)) << "id " << id;
  }
  EXPECT_EQ(ToUtf8(LoadBuiltinString(kStrAboutMenuItem)), TextOf(UiLanguage::German, kStrAboutMenuItem));
}

TEST_F(LanguageLibraryFolder, AbsentUnloadableOrForeignLibraryGivesBuiltinGerman) {
  const std::wstring garbage = ScratchName(L"i18n-garbage-");
  HANDLE file = CreateFileW(PathOf(garbage).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  DWORD written = 0;
  // 13 is the length of the text without its closing zero.
  WriteFile(file, "not a library", 13, &written, nullptr);
  // The file was opened without sharing, so it must be closed before the lookup. Otherwise the
  // lookup would fail because the file is in use, and not because of its content.
  CloseHandle(file);

  // The last two names carry a path. The full path leads to the very english.dll that other tests
  // read, yet German must answer: a library is accepted by bare file name only.
  const std::wstring names[] = {L"i18n-never-there.dll", garbage, L"..\\bin\\english.dll",
                                GetModuleDirectory() + L"\\english.dll"};
  for (const std::wstring& name : names) {
    EXPECT_EQ(L"Alle", LoadLocalizedString(kStrAddressAll, name)) << "library " << testing::PrintToString(name);
  }
}

TEST_F(LanguageLibraryFolder, PresentLibraryAnswersAloneWithQuestionMarksForGaps) {
  // The partial library holds 102, an empty 118, and no 117.
  struct Case {
    unsigned id;
    const wchar_t* text;
  } const cases[] = {{kStrConnect, L"Probe"}, {kStrAddressAll, kNotFound}, {kStrAddressSingle, kNotFound},
                     {kStrAddressGroup, kNotFound}};
  for (const Case& c : cases) EXPECT_EQ(c.text, LoadLocalizedString(c.id, L"tkr_i18n_partial.dll")) << "id " << c.id;
}

TEST_F(LanguageLibraryFolder, ReplacedOrRemovedFileTakesEffectAtTheNextLookup) {
  const std::wstring name = ScratchName(L"i18n-swap-");
  // Steps three and four expect the same word from different sources: first german.dll, then the
  // built-in table once the file is gone. The last step shows that a failed lookup is not
  // remembered.
  const struct Step {
    const wchar_t* source;  // nullptr: remove the file
    const wchar_t* text;
  } steps[] = {{L"tkr_i18n_partial.dll", L"Probe"}, {L"english.dll", L"Connect"},
               {L"german.dll", L"Verbinden"},       {nullptr, L"Verbinden"},
               {L"english.dll", L"Connect"}};
  for (const Step& step : steps) {
    if (step.source) {
      CopyOver(step.source, name);
    } else {
      // Without a hold, each lookup must close the library before it returns. A file still mapped
      // could be neither deleted here nor overwritten by the next copy.
      ASSERT_TRUE(DeleteFileW(PathOf(name).c_str())) << "the lookup left the file in use";
    }
    EXPECT_EQ(step.text, LoadLocalizedString(kStrConnect, name))
        << "after " << (step.source ? testing::PrintToString(std::wstring(step.source)) : "removal");
  }
}

TEST_F(LanguageLibraryFolder, HoldKeepsTheLibraryForTheWholeActionAndNoLonger) {
  const std::wstring name = ScratchName(L"i18n-held-");
  const std::wstring moved = ScratchName(L"i18n-moved-");
  CopyOver(L"english.dll", name);
  {
    LanguageLibraryHold action;
    // The hold is given no library name, so it is this first lookup that opens the library and has
    // it kept. It must come before the file is moved.
    EXPECT_EQ(L"Connect", LoadLocalizedString(kStrConnect, name));
    // Gone from under its name: only a library still held can answer.
    ASSERT_TRUE(MoveFileW(PathOf(name).c_str(), PathOf(moved).c_str())) << "error " << GetLastError();
    {
      LanguageLibraryHold nested;
      EXPECT_EQ(L"Disconnect", LoadLocalizedString(kStrDisconnect, name)) << "the library was not held";
    }
    // Only the end of the outermost hold may release; the inner one has just ended, and the file
    // is still missing under its name.
    EXPECT_EQ(L"Connect", LoadLocalizedString(kStrConnect, name)) << "the nested hold released the library";
  }
  // With the hold gone, the lookup goes by name again, finds no file and falls back to the
  // built-in text.
  EXPECT_EQ(L"Verbinden", LoadLocalizedString(kStrConnect, name)) << "still held after the action";
  EXPECT_TRUE(DeleteFileW(PathOf(moved).c_str())) << "the file stayed in use";
}

TEST_F(LanguageLibraryFolder, HoldAnswersFromEachLibraryAndLetsGoBeforeTheUserIsAsked) {
  const std::wstring name = ScratchName(L"i18n-asked-");
  CopyOver(L"english.dll", name);
  LanguageLibraryHold action;
  // A language switch reads the old language, then the new one.
  EXPECT_EQ(L"Verbinden", LoadLocalizedString(kStrConnect, L"german.dll"));
  EXPECT_EQ(L"Connect", LoadLocalizedString(kStrConnect, name));
  // Returning to the first library shows that opening the second did not push it out.
  EXPECT_EQ(L"Trennen", LoadLocalizedString(kStrDisconnect, L"german.dll"));
  EXPECT_EQ(L"Alle", LoadLocalizedString(kStrAddressAll, L"tkr_i18n_never_there.dll"));

  // The hold object is still alive at this point, so it is this call alone that frees the file for
  // the deletion below.
  ReleaseHeldLanguageLibraries();
  ASSERT_TRUE(DeleteFileW(PathOf(name).c_str())) << "the file stayed in use";
  EXPECT_EQ(L"Verbinden", LoadLocalizedString(kStrConnect, name)) << "a released library still answered";
  // Lookups go on working inside the same hold after the release.
  EXPECT_EQ(L"Disconnect", LoadLocalizedString(kStrDisconnect, L"english.dll"));
}

TEST(LanguageLibrary, IsReadAsDataWithoutRunningItsCode) {
  // This library's entry point would set the variable if it ever ran.
  SetEnvironmentVariableW(L"TKR_I18N_ENTRY_RAN", nullptr);
  // Proves that the library was really opened; without this, the unset variable below would say
  // nothing.
  EXPECT_EQ(L"Mit Code", LoadLocalizedString(kStrConnect, L"tkr_i18n_with_code.dll"));
  // With no buffer the call returns the size needed, closing zero included: 2 if the entry point
  // had stored "1", 0 while the variable does not exist.
  EXPECT_EQ(0u, GetEnvironmentVariableW(L"TKR_I18N_ENTRY_RAN", nullptr, 0));
  EXPECT_EQ(nullptr, GetModuleHandleW(L"tkr_i18n_with_code.dll")) << "library still loaded";
}

TEST(SystemMessageText, GivesTheSystemsTextWithoutItsLineBreakOrNothing) {
  const std::wstring english = SystemMessageText(ERROR_INVALID_NAME, 0);
  EXPECT_FALSE(english.empty());
  // Windows ends its message texts with a line break, which has to be gone before the text is put
  // into a longer message.
  EXPECT_EQ(std::wstring::npos, english.find_first_of(L"\r\n")) << testing::PrintToString(english);
  EXPECT_EQ(L"", SystemMessageText(0x2000FFFF, 0)) << "a code the system has no text for";
}

TEST(ModuleDirectory, IsTheExecutablesFolderWithoutTrailingBackslash) {
  wchar_t exe[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  const std::wstring directory = GetModuleDirectory();
  // Must stop the test here, since back() on an empty string is undefined.
  ASSERT_FALSE(directory.empty());
  EXPECT_NE(L'\\', directory.back());
  // The last backslash stands right where the folder ends: in "C:\bin\t.exe" it is at 6, the
  // length of "C:\bin". The next check compares the characters themselves.
  EXPECT_EQ(std::wstring(exe).rfind(L'\\'), directory.size()) << testing::PrintToString(directory);
  EXPECT_EQ(0, std::wstring(exe).compare(0, directory.size(), directory));
}

}  // namespace
}  // namespace tkr::test
