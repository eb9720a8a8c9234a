// The hardware check's link to the dongle in the window: the same device
// steps as "Verbinden" and "Auslesen" (device/switch_link.h), observed so a
// failure names its step and why, worded in the window's language. It only
// reads; it never writes to a switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "device/diagnosis_link.h"
#include "device/kit.h"
#include "device/kit_observer.h"
#include "i18n/text_table.h"

namespace tkr {

// The window's own patterns for what went wrong, in UTF-8; loaded on the
// window's thread, since the link runs on a worker.
struct LinkTexts {
  std::string noDongle;      // no %s
  std::string modeFailed;    // %s: the step and why
  std::string readFailed;    // %s: the step and why
};

class WindowLink : public DiagnosisLink {
 public:
  WindowLink(const KitFunctions& kit, LinkTexts texts, UiLanguage language);
  ~WindowLink() override;  // closes the dongle
  WindowLink(const WindowLink&) = delete;
  WindowLink& operator=(const WindowLink&) = delete;

  std::optional<Problem> OpenDongle() override;
  std::uint32_t ProductId() const override { return productId_; }
  std::vector<BusDevice> Scan() override;
  // The loaded kit cannot tell why a transfer failed beyond its result.
  std::optional<Problem> ScanFault() override { return std::nullopt; }
  std::variant<ConfigBlock, Problem> ReadBlock(std::uint8_t address) override;
  std::vector<std::int64_t> TransactionMicros() const override { return observer_.TransactionMicros(); }

 private:
  // "step select: ..." of the latest transaction that failed with `result`.
  std::string StepFailure(int result) const;

  KitObserver observer_;
  LinkTexts texts_;
  UiLanguage language_;
  DongleHandle handle_ = nullptr;
  std::uint32_t productId_ = 0;
};

}  // namespace tkr
