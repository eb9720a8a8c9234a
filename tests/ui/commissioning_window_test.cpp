// The commissioning window on a plan and its journal in a scratch folder:
// what the list and the summary show, which buttons may be used, a plan with
// errors, a plan edited on disk, a new plan, and the plan opened for editing.
#include <fstream>

#include "provision/plan.h"
#include "tests/ui/commissioning_fixture.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

namespace fs = std::filesystem;

// Drives the commissioning window through its controls and compares what it shows with the plan
// and journal the tests write to the scratch folder. Files come first, then Open, then OpenPlan,
// after which headings, cells, summary and buttons are read back; a later change on disk shows
// only after WatchTick. Lambdas stand in for the file choice and the shell, and MessageBoxAnswerer
// answers the boxes, so no test waits for a user. Button lists are compared as whole vectors, so
// the order of the IDs counts as well as their presence.
const std::vector<int> kWithoutPlan = {IDC_COMM_OPEN_PLAN, IDC_COMM_NEW_PLAN, IDCANCEL};

// Turns the bytes into characters one for one, without decoding. Callers compare whole files and
// look for UTF-8 text byte by byte, so a conversion here would hide a changed byte.
std::string ReadText(const fs::path& path) {
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  return {bytes.begin(), bytes.end()};
}

TEST_F(CommissioningTest, WithoutAPlanTheListIsEmptyWithAHintAndOnlyOpenNewAndCloseWork) {
  struct Case {
    UiLanguage language;
    const wchar_t* hint;
  };
  for (const Case& c :
       {Case{UiLanguage::German, L"Kein Plan geöffnet"}, Case{UiLanguage::English, L"No plan is open"}}) {
    Open(c.language);
    EXPECT_EQ(RowCount(), 0);
    // With start 0, rfind can match only at index 0, so this is a prefix test: text after the hint
    // is free to change. A missing hint gives npos, which fails the comparison just as a later
    // position would.
    EXPECT_EQ(Summary().rfind(c.hint, 0), 0u) << Summary();
    EXPECT_EQ(EnabledButtons(), kWithoutPlan);
  }
}

TEST_F(CommissioningTest, APlanShowsItsLocationsInOrderWithTheirStatesFromTheJournal) {
  WritePlan(kThreeLocations);
  // Only two of the three locations get a line, so each state occurs once: "verified" makes Keller
  // done, "failed:verify" makes Flur failed, and Büro stays open because the journal does not
  // mention it.
  WriteJournal({{"Keller", "verified"}, {"Flur", "failed:verify"}});
  struct Case {
    UiLanguage language;
    std::vector<std::wstring> headings;
    std::vector<std::wstring> states;
    std::wstring summary;
    std::wstring caption;
    std::wstring operatorLine;  // its start: the next location not done yet
  };
  const Case cases[] = {
      {UiLanguage::German,
       {L"Ort", L"Zustand", L"Zeit", L"Konfiguration", L"Adresse", L"Notiz"},
       {L"erledigt", L"fehlgeschlagen", L"offen"},
       L"3 Orte, davon 1 erledigt, 1 fehlgeschlagen",
       L"Inbetriebnahme \u2013 plan.csv",
       L"Als Nächstes: Flur. Einen Wandtaster anstecken"},
      {UiLanguage::English,
       {L"Location", L"State", L"Time", L"Configuration", L"Address", L"Note"},
       {L"done", L"failed", L"open"},
       L"3 locations, 1 done, 1 failed",
       L"Commissioning \u2013 plan.csv",
       L"Next: Flur. Plug in a wall switch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language == UiLanguage::German ? "German" : "English");
    Open(c.language);
    // An assertion that ends the test, since the checks below index into rows: Column(4)[0] on an
    // empty list would read past the end instead of reporting a failure.
    ASSERT_TRUE(State().OpenPlan(PlanPath()));
    for (int column = 0; column < 6; ++column) EXPECT_EQ(Heading(column), c.headings[column]);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Keller", L"Flur", L"Büro"}));
    EXPECT_EQ(Column(1), c.states);
    EXPECT_EQ(Column(4)[0], L"0x40");
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"stairs", L"", L"by the door"}));
    EXPECT_EQ(Summary(), c.summary);
    const std::wstring line = Text(Hwnd(), IDC_COMM_OPERATOR);
    EXPECT_EQ(line.rfind(c.operatorLine, 0), 0u) << line;
    // Keller at row 0 is done, so the first location left is Flur at row 1. Its failed attempt
    // does not count as done, so it comes before Büro, which was never tried.
    EXPECT_EQ(SelectedRow(), 1) << "the location the line names is selected";
    EXPECT_EQ(State().Selected(), "Flur");
    wchar_t caption[128] = {};
    ::GetWindowTextW(Hwnd(), caption, static_cast<int>(std::size(caption)));
    EXPECT_EQ(std::wstring(caption), c.caption);
    // The journal's UTC time, in the computer's time zone: the minutes and
    // seconds stay (every zone in use is a whole number of quarter hours).
    EXPECT_NE(Cell(0, 2).find(L":40:12"), std::wstring::npos) << Cell(0, 2);
    EXPECT_EQ(Cell(2, 2), L"") << "a location never attempted has no time";
  }
  // Checked once, on the window the last pass opened: the icons carry no text and so do not depend
  // on the language. The numbers are positions in the list's images, and I_IMAGENONE stands for a
  // row without one.
  EXPECT_EQ(StateIcon(0), 0) << "done: the check";
  EXPECT_EQ(StateIcon(1), 1) << "failed: the cross";
  EXPECT_EQ(StateIcon(2), I_IMAGENONE) << "open: no icon";
}

TEST_F(CommissioningTest, TheConfigurationColumnSaysEachSidesModeAndDevicesInTheWindowsWords) {
  WritePlan(kThreeLocations);
  Open(UiLanguage::English);
  ASSERT_TRUE(State().OpenPlan(PlanPath()));
  const std::wstring keller = Cell(0, 3);
  // The text is built side by side, with "; " between the sides. A side that only follows another
  // is left out, so Keller reads 1A and then 2A, while Büro with its single rocker must not
  // mention 2A at all.
  EXPECT_EQ(keller.rfind(L"1A ", 0), 0u) << keller;
  EXPECT_NE(keller.find(L"; 2A "), std::wstring::npos) << keller;
  EXPECT_EQ(keller.find(L"1B"), std::wstring::npos) << "1B follows 1A: " << keller;
  EXPECT_EQ(Cell(2, 3).find(L"2A"), std::wstring::npos) << "one rocker: " << Cell(2, 3);
  EXPECT_NE(Cell(2, 3).find(L"70"), std::wstring::npos) << Cell(2, 3);
}

TEST_F(CommissioningTest, APlanWithErrorsListsThemWithRowAndColumnAndWritesNothing) {
  // Rows are counted as in a spreadsheet, with the header as row 1. The first Keller is row 2 and
  // has no error, Flur is row 3 with a scene that is refused, and the second Keller is row 4,
  // refused because the name is already taken.
  WritePlan(
      "location,1A,2A\n"
      "Keller,mode=dim-2-button address=all,\n"
      "Flur,,mode=go-to-scene scene=33\n"
      "Keller,,\n");
  struct Case {
    UiLanguage language;
    std::vector<std::wstring> headings;
    std::wstring summary;
  };
  const Case cases[] = {
      {UiLanguage::German, {L"Zeile", L"Spalte", L"Fehler"}, L"Der Plan hat 2 Fehler"},
      {UiLanguage::English, {L"Row", L"Column", L"Error"}, L"The plan has 2 errors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language == UiLanguage::German ? "German" : "English");
    Open(c.language);
    ASSERT_TRUE(State().OpenPlan(PlanPath()));
    for (int column = 0; column < 3; ++column) EXPECT_EQ(Heading(column), c.headings[column]);
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"3", L"4"}));
    // The column is named by its heading in the plan, not by a number: scene=33 stands in the
    // third field, under 2A.
    EXPECT_EQ(Cell(0, 1), L"2A");
    EXPECT_NE(Cell(0, 2).find(L"scene=33"), std::wstring::npos) << Cell(0, 2);
    EXPECT_NE(Cell(1, 2).find(L"Keller"), std::wstring::npos) << Cell(1, 2);
    EXPECT_EQ(Summary().rfind(c.summary, 0), 0u) << Summary();
    // With errors in the plan, writing, the automatic run, the audit and the building report are
    // all out of reach. Editing stays possible, because that is the way to correct the plan.
    EXPECT_EQ(EnabledButtons(),
              (std::vector<int>{IDC_COMM_OPEN_PLAN, IDC_COMM_NEW_PLAN, IDC_COMM_EDIT_PLAN, IDCANCEL}));
  }
}

TEST_F(CommissioningTest, ARowsFileThatCanOnlyBeReadLenientlyIsAnErrorOfItsRow) {
  // Line 4's address byte is no pair of hex digits.
  std::vector<std::uint8_t> bytes = TkrFileBytes(EditableBlock());
  const std::size_t line4 = (3 + 2 * 6) * 2;  // after "XX\n" and two "XX;YY\n", UTF-16
  // Little-endian puts the low byte first, so changing this one byte turns the first digit into a
  // Z, and the high byte of zero stays right. The rest of the file remains well formed.
  bytes[line4] = 'Z';
  // Binary mode matters: in text mode Windows would put a single 0x0D byte before each 0x0A and
  // shift the UTF-16 pairs after it. The unnamed stream closes at the end of this statement, so
  // the file is complete before the plan that names it is opened.
  std::ofstream(folder.path() / "a.tkr", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  WritePlan("location,file\nKeller,a.tkr\n");
  Open(UiLanguage::English);
  ASSERT_TRUE(State().OpenPlan(PlanPath()));
  ASSERT_EQ(RowCount(), 1) << Cell(0, 2);
  EXPECT_EQ(Heading(0), L"Row");
  EXPECT_EQ(Cell(0, 0), L"2");
  EXPECT_EQ(Cell(0, 1), L"file");
  EXPECT_NE(Cell(0, 2).find(L"can only be read leniently"), std::wstring::npos) << Cell(0, 2);
  EXPECT_NE(Cell(0, 2).find(L"line 4"), std::wstring::npos) << Cell(0, 2);
}

TEST_F(CommissioningTest, ButtonsFollowThePlanAndARun) {
  WritePlan(kThreeLocations);
  Open();
  ASSERT_TRUE(State().OpenPlan(PlanPath()));
  EXPECT_EQ(EnabledButtons(),
            (std::vector<int>{IDC_COMM_WRITE_SELECTED, IDC_COMM_AUTOMATIC, IDC_COMM_AUDIT, IDC_COMM_OPEN_PLAN,
                              IDC_COMM_NEW_PLAN, IDC_COMM_EDIT_PLAN, IDC_COMM_BUILDING_REPORT, IDCANCEL}));
  // SetRunning switches the state without starting a run, so no device is needed. During a run
  // only the automatic button and Close may be used; in particular the plan can neither be
  // exchanged nor edited under it.
  State().SetRunning(true);
  EXPECT_EQ(EnabledButtons(), (std::vector<int>{IDC_COMM_AUTOMATIC, IDCANCEL}));
  State().SetRunning(false);
  // The count is enough here: eight is the length of the full list checked before the run, so a
  // button that stayed disabled after it would show.
  EXPECT_EQ(EnabledButtons().size(), 8u);
}

TEST_F(CommissioningTest, APlanEditedOnDiskIsReadAgainKeepingTheSelectedLocation) {
  WritePlan(kThreeLocations);
  Open();
  ASSERT_TRUE(State().OpenPlan(PlanPath()));
  SelectRow(1);
  ASSERT_EQ(State().Selected(), "Flur");
  WatchTick();
  EXPECT_EQ(RowCount(), 3) << "nothing changed on disk";

  // Takes the old text from behind its first line end, which drops the old header and keeps the
  // three rows. Under the short header "location,1A" these rows have too many fields.
  WritePlan(std::string("location,1A\nDach,mode=dim-2-button address=all\n") +
            (std::string(kThreeLocations).substr(std::string(kThreeLocations).find('\n') + 1)));
  // The new header has fewer columns than the rows under it: an error.
  WatchTick();
  EXPECT_EQ(Heading(0), L"Zeile") << "the edited plan's errors are shown";
  // Six headings and six fields in Dach's row, the last three of them empty, so the plan is valid
  // again. Dach is put first on purpose, to move every other location down by one.
  WritePlan("location,rockers,1A,2A,address,note\nDach,2,mode=dim-2-button address=all,,,\n" +
            std::string(kThreeLocations).substr(std::string(kThreeLocations).find('\n') + 1));
  WatchTick();
  ASSERT_EQ(Column(0), (std::vector<std::wstring>{L"Dach", L"Keller", L"Flur", L"Büro"}));
  // The selection has to follow the name, not the row number: row 1 is now Keller. It also has to
  // outlive the error list shown in between, which has no row for Flur.
  EXPECT_EQ(SelectedRow(), 2) << "Flur, one row further down";
  EXPECT_EQ(State().Selected(), "Flur");
}

TEST_F(CommissioningTest, ALineAConsoleStationAppendsToTheJournalShowsInTheRows) {
  WritePlan(kThreeLocations);
  WriteJournal({{"Keller", "verified"}});
  Open(UiLanguage::English);
  ASSERT_TRUE(State().OpenPlan(PlanPath()));
  // Büro is selected by hand because the window itself would pick Flur, the next location not
  // done. When Büro turns to done below, the selection must stay at row 2 and not jump to Flur.
  SelectRow(2);
  ASSERT_EQ(Cell(2, 1), L"open");
  // The last argument appends instead of writing the journal anew. Keller's line therefore stays,
  // and the summary counts 2 done.
  WriteJournal({{"Büro", "verified", "2026-12-16T16:45:00Z"}}, true);
  WatchTick();
  EXPECT_EQ(Cell(2, 1), L"done");
  EXPECT_EQ(Summary(), L"3 locations, 2 done, 0 failed");
  EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(CommissioningTest, ANewPlanIsTheStarterPlanOfTheWindowsLanguageDescribingTheHeldConfiguration) {
  const ConfigBlock held = EditableBlock();
  // A guard for the cases below: if both starter plans were equal, a window that ignored the held
  // configuration would pass unnoticed.
  ASSERT_NE(provision::StarterPlan(held, UiLanguage::German), provision::StarterPlan("", UiLanguage::German))
      << "a held block that tells itself from the fixed example";
  struct Case {
    const char* name;
    UiLanguage language;
    std::optional<ConfigBlock> held;
    std::string expected;
  };
  const Case cases[] = {
      {"German, held", UiLanguage::German, held, provision::StarterPlan(held, UiLanguage::German)},
      {"English, held", UiLanguage::English, held, provision::StarterPlan(held, UiLanguage::English)},
      {"German, nothing held", UiLanguage::German, std::nullopt, provision::StarterPlan("", UiLanguage::German)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The plan of the pass before has to go, because a new plan does not replace a file that
    // exists: the window would show a message box instead, and the check for no boxes would fail.
    folder.Empty();
    Open(c.language, c.held);
    std::vector<FileChoice> asked;
    // Takes the place of the file dialog: it notes each request and answers with the plan's path,
    // as if the user had typed it. The lambda refers to the local vector, so the click has to come
    // while that vector lives.
    State().ChooseFilesWith([&](HWND, const FileChoice& choice) {
      asked.push_back(choice);
      return std::optional<std::wstring>(PlanPath().wstring());
    });
    MessageBoxAnswerer answerer;
    Click(Dlg(), IDC_COMM_NEW_PLAN);
    EXPECT_TRUE(answerer.Seen().empty());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].kind, FileKind::kPlan);
    EXPECT_EQ(ReadText(PlanPath()), c.expected);
    // The starter plan names its one location the same in both languages, so a single expected
    // value serves all the cases. The row also shows that the file was opened after it was
    // written.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Flur 1.OG"})) << "the new plan is open";
  }
}

TEST_F(CommissioningTest, ANewPlanLeavesAFileThatIsThereAlone) {
  WritePlan(kThreeLocations);
  Open();
  State().ChooseFilesWith([&](HWND, const FileChoice&) { return std::optional<std::wstring>(PlanPath().wstring()); });
  MessageBoxAnswerer answerer;
  Click(Dlg(), IDC_COMM_NEW_PLAN);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_NE(answerer.Seen()[0].text.find(L"gibt es schon"), std::wstring::npos) << answerer.Seen()[0].text;
  // Compared in full, so that even a file emptied or written again with a small difference is
  // noticed. The empty list below shows that the refusal does not fall back to opening the
  // existing plan.
  EXPECT_EQ(ReadText(PlanPath()), kThreeLocations);
  EXPECT_EQ(RowCount(), 0) << "no plan opened";
}

TEST_F(CommissioningTest, OpenPlanAsksForACsvFileAndEditPlanHandsThePlanToTheShell) {
  WritePlan(kThreeLocations);
  Open();
  std::vector<FileChoice> asked;
  State().ChooseFilesWith([&](HWND, const FileChoice& choice) {
    asked.push_back(choice);
    return std::optional<std::wstring>(PlanPath().wstring());
  });
  std::vector<std::wstring> opened;
  State().OpenInShellWith([&](HWND, const std::wstring& path) { opened.push_back(path); });
  Click(Dlg(), IDC_COMM_OPEN_PLAN);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].save);
  EXPECT_EQ(asked[0].kind, FileKind::kPlan);
  EXPECT_EQ(RowCount(), 3);
  // Works only after the open above, since the edit button needs a plan. The shell must get the
  // full path of that plan, exactly once.
  Click(Dlg(), IDC_COMM_EDIT_PLAN);
  EXPECT_EQ(opened, (std::vector<std::wstring>{PlanPath().wstring()}));
}

TEST_F(CommissioningTest, TheBuildingReportIsWrittenWithTheJournalsStatesAndOffersToOpenIt) {
  WritePlan(kThreeLocations);
  WriteJournal({{"Keller", "verified"}, {"Flur", "failed:verify"}});
  const fs::path report = folder.path() / "report.html";
  struct Case {
    int answer;
    bool opened;
  };
  for (const Case& c : {Case{IDYES, true}, Case{IDNO, false}}) {
    // Without this the second pass could read the report of the first and pass although nothing
    // was written. On the first pass there is no file yet, which remove takes without an error.
    fs::remove(report);
    Open();
    ASSERT_TRUE(State().OpenPlan(PlanPath()));
    std::vector<FileChoice> asked;
    State().ChooseFilesWith([&](HWND, const FileChoice& choice) {
      asked.push_back(choice);
      return std::optional<std::wstring>(report.wstring());
    });
    std::vector<std::wstring> opened;
    State().OpenInShellWith([&](HWND, const std::wstring& path) { opened.push_back(path); });
    MessageBoxAnswerer answerer({c.answer});
    Click(Dlg(), IDC_COMM_BUILDING_REPORT);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].kind, FileKind::kReport);
    // The suggested name is the plan's own with another extension: plan.csv gives plan.html.
    EXPECT_EQ(asked[0].initialName, L"plan.html");
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].icon, static_cast<UINT>(MB_ICONQUESTION));
    EXPECT_NE(answerer.Seen()[0].text.find(report.wstring()), std::wstring::npos) << answerer.Seen()[0].text;
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
    const std::string html = ReadText(report);
    // Open without a language gives the German window, so the states are German too. The time
    // stands as the journal has it, in UTC, unlike the list's local time, and ü is looked for as
    // its two UTF-8 bytes.
    for (const char* expected :
         {"Keller", "Flur", "B\xC3\xBCro", "erledigt", "fehlgeschlagen", "offen", "2026-12-16T16:40:12Z", "<html"}) {
      EXPECT_NE(html.find(expected), std::string::npos) << expected;
    }
  }
}

TEST_F(CommissioningTest, JournalLinesThatDoNotCountAreSaidAfterTheSummary) {
  WritePlan(kThreeLocations);
  WriteJournal({{"Keller", "verified"}, {"Flur", "verified"}});
  // The journal is written properly first and then changed as text, so the line keeps a check made
  // for the old name. Both names have the same length, so only one letter differs. If ",Flur,"
  // were not found, replace would throw and the test would fail instead of passing on an unchanged
  // journal.
  std::string journal = ReadText(JournalPath());
  // Flur's line changed by hand: its check no longer matches, so Flur is open.
  journal.replace(journal.find(",Flur,"), 6, ",Flux,");
  struct Case {
    const char* name;
    std::string tail;
    std::wstring summary;
  };
  const Case cases[] = {
      {"one changed line", "",
       L"3 locations, 1 done, 0 failed \u2013 one line of the journal is ignored (cut off or changed by hand)"},
      {"and a torn last line", "2026-12-16T16:50:00Z,B",
       L"3 locations, 1 done, 0 failed \u2013 2 lines of the journal are ignored (cut off or changed by hand)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening for output empties the file, so each pass starts from the same changed journal. The
    // tail has no line end, like a line whose writing was interrupted, and counts as one more
    // ignored line: 1 + 1 = 2.
    std::ofstream(JournalPath(), std::ios::binary) << journal << c.tail;
    Open(UiLanguage::English);
    ASSERT_TRUE(State().OpenPlan(PlanPath()));
    // One bad line does not spoil the journal: Keller's line still counts, and Flur falls back to
    // open rather than to failed.
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"done", L"open", L"open"}));
    EXPECT_EQ(Summary(), c.summary);
  }
}

TEST_F(CommissioningTest, AFileInThePlaceOfTheJournalThatIsNoneKeepsThePlanClosedAndIsLeftAlone) {
  WritePlan(kThreeLocations);
  std::ofstream(JournalPath(), std::ios::binary) << "Einkaufsliste\nBrot\n";
  Open();
  MessageBoxAnswerer answerer;
  EXPECT_FALSE(State().OpenPlan(PlanPath()));
  ASSERT_EQ(answerer.Seen().size(), 1u);
  // A reference into the answerer's own list, so it is valid only while the answerer lives.
  const std::wstring& text = answerer.Seen()[0].text;
  EXPECT_NE(text.find(L"kein Journal von tkr20"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"'Einkaufsliste'"), std::wstring::npos) << text;
  EXPECT_EQ(text.find(L"--journal"), std::wstring::npos) << "the window has no --journal: " << text;
  // The file may be something the user still needs, so it must be neither extended nor replaced by
  // a new journal.
  EXPECT_EQ(ReadText(JournalPath()), "Einkaufsliste\nBrot\n");
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(EnabledButtons(), kWithoutPlan);
}

TEST_F(CommissioningTest, CloseEscapeAndTheCloseBoxEndTheWindow) {
  WritePlan(kThreeLocations);
  enum class Path { kClose, kEscape, kCloseBox };
  for (const Path path : {Path::kClose, Path::kEscape, Path::kCloseBox}) {
    SCOPED_TRACE(static_cast<int>(path));
    Open();
    ASSERT_TRUE(State().OpenPlan(PlanPath()));
    ASSERT_FALSE(Dlg().HasEnded());
    switch (path) {
      case Path::kClose: Click(Dlg(), IDCANCEL); break;
      // The key goes to the list, not to the dialog, because that is where the focus is in use;
      // the list must not swallow Escape.
      case Path::kEscape: PressKey(Dlg(), Item(Hwnd(), IDC_COMM_LIST), VK_ESCAPE); break;
      // Posting only queues the command, so the messages have to be pumped before the checks below
      // can see the dialog ended.
      case Path::kCloseBox:
        ::PostMessageW(Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        Pump(&Dlg());
        break;
    }
    EXPECT_TRUE(Dlg().HasEnded());
    EXPECT_EQ(Dlg().GetResult(), IDCANCEL);
  }
}

TEST_F(CommissioningTest, APlanThatCannotBeReadIsSaidAndTheOneShownStays) {
  WritePlan(kThreeLocations);
  Open();
  ASSERT_TRUE(State().OpenPlan(PlanPath()));
  MessageBoxAnswerer answerer;
  EXPECT_FALSE(State().OpenPlan(folder.path() / "missing.csv"));
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_NE(answerer.Seen()[0].text.find(L"missing.csv"), std::wstring::npos) << answerer.Seen()[0].text;
  // The failed open must not clear what was there: the new plan has to be read before the old one
  // is given up.
  EXPECT_EQ(RowCount(), 3);
}

}  // namespace
}  // namespace tkr::test
