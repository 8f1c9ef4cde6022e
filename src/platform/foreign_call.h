#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The calling convention of the exports: on Windows the callee removes its arguments.
#ifdef _WIN32
#define TARNVALE_STDCALL __stdcall
#else
#define TARNVALE_STDCALL
#endif

namespace tarnvale {

inline constexpr std::size_t kMaxForeignArguments = 8;

// Calls the function at `address` with pointers and 32-bit integers as arguments, whether it
// removes them from the stack or leaves them, and returns its result register.
std::uintptr_t CallForeignFunction(std::uintptr_t address,
                                   std::span<const std::uintptr_t> arguments);

}  // namespace tarnvale
