// tkr20 doctor: what works between this computer and the switch, one line per
// check, for the first run on real hardware. The checks and their order are
// the core's (device/diagnosis_link.h); here they run through the tool's
// device session and are printed.
#include <memory>
#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/messages.h"
#include "cli/output/doctor.h"
#include "cli/problem_failure.h"
#include "cli/tool.h"
#include "device/diagnosis_link.h"
#include "device/kit_description.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct DoctorOptions {
  bool json = false;
};

// A failure of the session, already worded, as a problem of the core.
Problem ProblemOf(const Failure& failure) {
  return {KindOf(failure.code), failure.step, failure.file, 0, {failure.message}};
}

// The checks through the kit as tkr20 talks to the dongle: its device session.
class SessionLink : public DiagnosisLink {
 public:
  SessionLink(KitBackend backend, Tool& tool)
      : backend_(std::move(backend)), session_(backend_, tool.Trace()), language_(tool.Language()) {}

  std::optional<Problem> OpenDongle() override { return ProblemIf(session_.OpenDongle()); }
  std::uint32_t ProductId() const override { return session_.ProductId(); }
  std::vector<BusDevice> Scan() override { return session_.Scan(nullptr); }
  std::optional<Problem> ScanFault() override {
    return ProblemIf(session_.DeviceFault(std::string(TextOf(language_, kStrCliWhatScan))));
  }
  std::variant<ConfigBlock, Problem> ReadBlock(std::uint8_t address) override {
    // The address is given, so no second switch is looked for and nothing is warned.
    std::ostringstream unused;
    if (Status failure = session_.ConnectSwitch(address, SeveralSwitches::kWarnTakeLowest, unused)) {
      return ProblemOf(*failure);
    }
    Result<ConfigBlock> block = session_.ReadBlock();
    if (const Failure* failed = std::get_if<Failure>(&block)) return ProblemOf(*failed);
    return std::get<ConfigBlock>(block);
  }
  std::vector<std::int64_t> TransactionMicros() const override { return session_.TransactionMicros(); }

 private:
  static std::optional<Problem> ProblemIf(const Status& status) {
    return status ? std::optional<Problem>(ProblemOf(*status)) : std::nullopt;
  }

  KitBackend backend_;  // before the session, which keeps a reference
  DeviceSession session_;
  UiLanguage language_;
};

Outcome RunDoctor(Tool& tool, const DoctorOptions& options) {
  DoctorReport report(tool.Language());
  const std::optional<KitDescription> kit = DescribeKit(tool.options().kit.name);
  Diagnose(report.Checks(), kit && IsPlatformKit(*kit),
           [&tool]() -> std::variant<std::unique_ptr<DiagnosisLink>, Problem> {
             Result<KitBackend> backend = tool.ChooseKit();
             if (const Failure* failure = std::get_if<Failure>(&backend)) return ProblemOf(*failure);
             return std::make_unique<SessionLink>(std::move(std::get<KitBackend>(backend)), tool);
           });
  if (options.json) {
    tool.out() << report.Json().dump(2) << '\n';
  } else {
    report.Print(tool.out());
  }
  // Each failing line already said what to do.
  return report.FirstFailure();
}

}  // namespace

CommandAction AddDoctorCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<DoctorOptions>();
  CLI::App* command = app.add_subcommand("doctor", Message(kStrCliHelpDoctor));
  AddJsonFlag(*command, options->json);
  return [&tool, options] { return RunDoctor(tool, *options); };
}

}  // namespace tkr::cli
