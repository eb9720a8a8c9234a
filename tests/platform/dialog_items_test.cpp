// DialogItems: each control is looked up once and then remembered, a missing
// one is asked for again, and a radio group runs up to the next group start.
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialog_items.h"
#include "tests/platform/test_dialog.h"

namespace tkr::test {
namespace {

constexpr int kFreeId = 1099;  // no control of the template

class Items : public PlatformDialogTest {
 protected:
  void SetUp() override { m_items.Reset(Dlg()); }
  // Gives a control another number; ::GetDlgItem finds it by the new one at once.
  void Renumber(int id, int newId) const { ::SetWindowLongPtrW(Control(id), GWLP_ID, newId); }

  win::DialogItems m_items;
};

TEST_F(Items, EachControlByItsNumberAndNoneForAFreeNumber) {
  for (int id : {IDC_LIST, IDC_OTHER_LIST, IDC_RADIO_A, IDC_BETWEEN, IDC_RADIO_E, IDC_BUTTON_2}) {
    EXPECT_NE(m_items.Item(id), nullptr) << "control " << id;
    EXPECT_EQ(m_items.Item(id), Control(id)) << "control " << id;
  }
  EXPECT_EQ(m_items.Item(kFreeId), nullptr);
}

TEST_F(Items, AFoundControlIsRememberedAMissingOneAskedForAgain) {
  const HWND button = m_items.Item(IDC_BUTTON_2);
  ASSERT_EQ(m_items.Item(kFreeId), nullptr);
  Renumber(IDC_BUTTON_2, kFreeId);
  ASSERT_EQ(Control(IDC_BUTTON_2), nullptr);

  EXPECT_EQ(m_items.Item(IDC_BUTTON_2), button) << "looked up again";
  EXPECT_EQ(m_items.Item(kFreeId), button) << "a missing control was remembered as missing";

  m_items.Reset(Dlg());
  EXPECT_EQ(m_items.Item(IDC_BUTTON_2), nullptr) << "Reset kept what was found before";
}

TEST_F(Items, ARadioGroupRunsToTheNextGroupStartWithoutOtherControls) {
  const auto handles = [&](std::vector<int> ids) {
    std::vector<HWND> radios;
    for (int id : ids) radios.push_back(Control(id));
    return radios;
  };
  struct Case {
    int firstId;
    std::vector<int> radios;
  };
  const Case cases[] = {
      {IDC_RADIO_A, {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C}},
      {IDC_RADIO_B, {IDC_RADIO_B, IDC_RADIO_C}},
      {IDC_RADIO_D, {IDC_RADIO_D, IDC_RADIO_E}},
      {IDC_BUTTON_2, {}},
      {kFreeId, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(m_items.RadioGroup(c.firstId), handles(c.radios)) << "from " << c.firstId;
  EXPECT_EQ(&m_items.RadioGroup(IDC_RADIO_A), &m_items.RadioGroup(IDC_RADIO_A)) << "the group was gathered twice";
}

}  // namespace
}  // namespace tkr::test
