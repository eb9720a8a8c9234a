// The five functions of the IO-Warrior kit library that the program uses,
// gathered in a table so the transport runs unchanged against the real kit
// (loaded from iowkit.dll) or against the in-process simulator in tests.
#pragma once

#include <cstdint>

namespace tkr {

// Opaque handle from the kit's open operation; null means no dongle is held.
using DongleHandle = void*;

// Pipe 1 is the dongle's special-mode interface; every report goes there.
inline constexpr std::uint32_t kSpecialModePipe = 1;

// How long a kit that can tell (the Linux kit) waits for each reply by
// default before it calls the dongle failed.
inline constexpr int kDefaultReplyTimeoutMs = 1000;

// The kit's five calls, each given the object that answers it: a recorder,
// a replay, a Linux kit, a simulator or the loaded library. No call reaches
// for a process-wide object of its own, so one process can hold links on two
// dongles.
struct KitCalls {
  DongleHandle (*open)(void* context);                                                      // ordinal 1
  void (*close)(void* context, DongleHandle handle);                                        // ordinal 2
  std::uint32_t (*read)(void* context, DongleHandle handle, std::uint32_t pipe, char* buffer,
                        std::uint32_t length);                                              // ordinal 3
  std::uint32_t (*write)(void* context, DongleHandle handle, std::uint32_t pipe, char* buffer,
                         std::uint32_t length);                                             // ordinal 4
  std::uint32_t (*productId)(void* context, DongleHandle handle);                           // ordinal 11
};

// One kit: its calls bound to the object they act on, which must outlive
// every copy. A copy may go to a worker thread and back; one thread at a time
// calls it. Without calls (the default) it behaves as a kit with no dongle.
class KitFunctions {
 public:
  constexpr KitFunctions() = default;
  constexpr KitFunctions(const KitCalls& calls, void* context) : calls_(&calls), context_(context) {}

  DongleHandle open() const { return calls_ != nullptr ? calls_->open(context_) : nullptr; }
  void close(DongleHandle handle) const {
    if (calls_ != nullptr) calls_->close(context_, handle);
  }
  std::uint32_t read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) const {
    return calls_ != nullptr ? calls_->read(context_, handle, pipe, buffer, length) : 0;
  }
  std::uint32_t write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) const {
    return calls_ != nullptr ? calls_->write(context_, handle, pipe, buffer, length) : 0;
  }
  std::uint32_t productId(DongleHandle handle) const {
    return calls_ != nullptr ? calls_->productId(context_, handle) : 0;
  }

 private:
  const KitCalls* calls_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace tkr
