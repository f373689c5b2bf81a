// Proves crash safety by crashing: work runs in a child process that is killed at a chosen system call.
#pragma once

#include <functional>

namespace lw::test {

// Kills the child as it enters its system call number `call`, counted from 0. False when the work ended
// first. Files change only through system calls, so counting up until then visits every state that a kill
// can leave behind.
bool KillAtSystemCall(int call, const std::function<void()>& work);

}  // namespace lw::test
