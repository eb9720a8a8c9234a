#include "cli/option_checks.h"

#include <algorithm>

#include "cli/messages.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

CLI::Validator OneOf(std::vector<std::string> values) {
  return CLI::Validator(
      [values](std::string& value) {
        if (std::find(values.begin(), values.end(), value) != values.end()) return std::string();
        std::string list;
        for (const std::string& allowed : values) list += (list.empty() ? "" : ", ") + allowed;
        return Message(kStrCliNotOneOf, {value, list});
      },
      "");
}

CLI::Validator NotEmpty() {
  return CLI::Validator([](std::string& value) { return value.empty() ? Message(kStrCliEmptyValue) : std::string(); },
                        "");
}

}  // namespace tkr::cli
