// The kit of an object that answers the five calls as Open, Close, Read,
// Write and ProductId: a recorder, a replay, a Linux kit, a simulator.
#pragma once

#include <cstdint>

#include "device/kit.h"

namespace tkr {

template <typename T>
inline constexpr KitCalls kObjectKitCalls{
    [](void* context) { return static_cast<T*>(context)->Open(); },
    [](void* context, DongleHandle handle) { static_cast<T*>(context)->Close(handle); },
    [](void* context, DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
      return static_cast<T*>(context)->Read(handle, pipe, buffer, length);
    },
    [](void* context, DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
      return static_cast<T*>(context)->Write(handle, pipe, buffer, length);
    },
    [](void* context, DongleHandle handle) { return static_cast<T*>(context)->ProductId(handle); },
};

template <typename T>
KitFunctions KitOf(T& object) {
  return {kObjectKitCalls<T>, &object};
}


}  // namespace tkr
