#include "platform/foreign_call.h"

// C++ cannot express a call whose convention is unknown. This one pushes the arguments last to
// first, calls, and takes the stack pointer, EBX, ESI and EDI back from the frame, whatever the
// callee did to them.
extern "C" std::uintptr_t CallAndRestoreStack(std::uintptr_t address,
                                              const std::uintptr_t* arguments, std::size_t count);
asm(R"(
    .text
    .globl _CallAndRestoreStack
_CallAndRestoreStack:
    pushl %ebp
    movl  %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl  12(%ebp), %edx
    movl  16(%ebp), %ecx
    jecxz 2f
1:  pushl -4(%edx,%ecx,4)
    loop  1b
2:  call  *8(%ebp)
    movl  -4(%ebp), %ebx
    movl  -8(%ebp), %esi
    movl  -12(%ebp), %edi
    leave
    ret
)");

namespace tarnvale {

std::uintptr_t CallForeignFunction(std::uintptr_t address,
                                   std::span<const std::uintptr_t> arguments) {
  return CallAndRestoreStack(address, arguments.data(), arguments.size());
}

}  // namespace tarnvale
