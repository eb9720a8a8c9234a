// A kit table whose five functions forward to the object that `T::Active()`
// names at the time of the call. The kit table holds plain function pointers,
// so a kit that is an object (a recorder, a replay) is reached through the
// one instance active now.
#pragma once

#include <cstdint>

#include "device/kit.h"

namespace tkr {

template <typename T>
constexpr KitFunctions KitTableOf() {
  return {
      [] { return T::Active()->Open(); },
      [](DongleHandle handle) { T::Active()->Close(handle); },
      [](DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
        return T::Active()->Read(handle, pipe, buffer, length);
      },
      [](DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
        return T::Active()->Write(handle, pipe, buffer, length);
      },
      [](DongleHandle handle) { return T::Active()->ProductId(handle); },
  };
}

}  // namespace tkr
