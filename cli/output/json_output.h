// Every JSON document of tkr20 carries the schema's version.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

namespace tkr::cli {

inline constexpr int kJsonSchema = 1;

// `document` with "schema": 1 added.
inline nlohmann::json WithSchema(nlohmann::json document) {
  document["schema"] = kJsonSchema;
  return document;
}

// The document with the schema, indented, and a line end.
inline void PrintJson(std::ostream& out, const nlohmann::json& document) {
  out << WithSchema(document).dump(2) << '\n';
}

}  // namespace tkr::cli
