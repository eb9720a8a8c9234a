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

// A kit of five free functions that find their object themselves; only for a
// kit not yet given a context of its own (the console's observer).
template <auto open, auto close, auto read, auto write, auto productId>
inline constexpr KitCalls kFreeKitCalls{
    [](void*) { return open(); },
    [](void*, DongleHandle handle) { close(handle); },
    [](void*, DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
      return read(handle, pipe, buffer, length);
    },
    [](void*, DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
      return write(handle, pipe, buffer, length);
    },
    [](void*, DongleHandle handle) { return productId(handle); },
};

}  // namespace tkr
