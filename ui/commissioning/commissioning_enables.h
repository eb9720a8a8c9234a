// Which of the commissioning window's buttons may be used: with no plan
// open, only opening or making one (and closing); while the plan has errors,
// nothing that works switches or reports them; while a run works the
// switches, only its own button (to stop it) and Close.
#pragma once

#include <array>

#include "ui/resource.h"

namespace tkr {

enum class PlanLook { kNone, kErrors, kReady };

struct ButtonRule {
  int id;
  bool withoutPlan;
  bool withErrors;
  bool whileRunning;
};

inline constexpr std::array<ButtonRule, 8> kCommissioningButtons = {{
    {IDC_COMM_WRITE_SELECTED, false, false, false},
    {IDC_COMM_AUTOMATIC, false, false, true},
    {IDC_COMM_AUDIT, false, false, false},
    {IDC_COMM_OPEN_PLAN, true, true, false},
    {IDC_COMM_NEW_PLAN, true, true, false},
    {IDC_COMM_EDIT_PLAN, false, true, false},
    {IDC_COMM_BUILDING_REPORT, false, false, false},
    {IDCANCEL, true, true, true},
}};

constexpr bool IsEnabled(const ButtonRule& rule, PlanLook look, bool running) {
  if (running) return rule.whileRunning;
  if (look == PlanLook::kNone) return rule.withoutPlan;
  if (look == PlanLook::kErrors) return rule.withErrors;
  return true;
}

}  // namespace tkr
