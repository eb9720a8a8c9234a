/* Control functions of the simulated iowkit.dll, for tests that drive the
   program through the real kit loader. They are exported by ordinal only;
   resolve them with GetProcAddress(module, MAKEINTRESOURCEA(ordinal)) on the
   module of iowkit.dll, which the loader has loaded beside the executable.

   In-process tests need none of this: they use tkr::sim::Simulator. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Indexed like tkr::sim::Operation: mode, select, block-write, other-write,
   probe, type-read, block-read, other-read. */
enum { TKR_SIM_OPERATION_COUNT = 8 };

typedef struct TkrSimCounters {
  int32_t opens;        /* calls of open, successful or not */
  int32_t closes;       /* calls of close */
  int32_t openHandles;  /* handles opened and not yet closed */
  int32_t productIds;   /* calls of the product-ID query */
  int32_t writes;       /* calls of write */
  int32_t reads;        /* calls of read */
  int32_t operations[TKR_SIM_OPERATION_COUNT]; /* requests by kind */
} TkrSimCounters;

/* Ordinal 100: replaces the whole simulator by one built from set-up text
   (the statements of the README's "Simulator" section, on an empty bus);
   a null text rebuilds it from the environment. 1 on success; 0 when the
   text is refused, and then the simulator is left as it was. */
enum { TKR_SIM_CONFIGURE = 100 };
typedef int32_t (*TkrSimConfigureFn)(const char* setupText);

/* Ordinal 101: copies the 33 bytes (device order) of the switch at address
   into memory33. 1 on success, 0 when no switch sits there. */
enum { TKR_SIM_READ_MEMORY = 101 };
typedef int32_t (*TkrSimReadMemoryFn)(uint8_t address, uint8_t* memory33);

/* Ordinal 102: sets the 33 bytes (device order) of the switch at address.
   1 on success, 0 when no switch sits there. */
enum { TKR_SIM_WRITE_MEMORY = 102 };
typedef int32_t (*TkrSimWriteMemoryFn)(uint8_t address, const uint8_t* memory33);

/* Ordinal 103: copies the transaction log (one line per kit call, '\n'
   after each) into buffer, cut to capacity - 1 characters and always
   terminated when capacity > 0. Returns the length of the whole log. The
   log holds only the calls made while it is kept (ordinal 106). */
enum { TKR_SIM_READ_LOG = 103 };
typedef uint32_t (*TkrSimReadLogFn)(char* buffer, uint32_t capacity);

/* Ordinal 104: the call counters since set-up or the last clear. */
enum { TKR_SIM_GET_COUNTERS = 104 };
typedef void (*TkrSimGetCountersFn)(TkrSimCounters* counters);

/* Ordinal 105: empties the log and zeroes the counters. */
enum { TKR_SIM_CLEAR_LOG = 105 };
typedef void (*TkrSimClearLogFn)(void);

/* Ordinal 106: keep (non-zero) the transaction log in memory from now on,
   also across ordinal 100, or stop keeping and empty it (0). Off at start,
   so a long run does not grow without bound. */
enum { TKR_SIM_KEEP_LOG = 106 };
typedef void (*TkrSimKeepLogFn)(int32_t keep);

/* Ordinal 107: a switch of the given type (0..255) appears at address with
   memory33 (device order; null: the default configuration), in place of one
   already there; with type < 0 the switch at address leaves the bus. 1 on
   success; 0 for an odd address or, unplugging, when no switch sat there. */
enum { TKR_SIM_PLUG = 107 };
typedef int32_t (*TkrSimPlugFn)(uint8_t address, int32_t type, const uint8_t* memory33);

/* Ordinal 110: while the DLL answers from a recording (TKR_SIM_REPLAY), how
   the replay went: 0 while every call matched its recorded one, else 1 with
   the first call that differed described in buffer (as ordinal 103 copies). */
enum { TKR_SIM_REPLAY_VERDICT = 110 };
typedef int32_t (*TkrSimReplayVerdictFn)(char* buffer, uint32_t capacity);

#ifdef __cplusplus
}
#endif
