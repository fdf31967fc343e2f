#pragma once

#include <string>

namespace forms {

// The cause of a failed system call in a few Italian words ("il disco è
// pieno"), for the messages the windows and notices show: the C library's own
// texts are English.
std::string systemCause(int error);

}  // namespace forms
