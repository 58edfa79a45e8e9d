#pragma once

#include <functional>

namespace dalvino::reference {

// Runs the work to its end on a thread with a stack deep enough for the most
// deeply nested expression a text box can hold, whatever the stack of the
// calling thread. Exceptions thrown by the work reach the caller.
void RunOnLargeStack(const std::function<void()> &work);

} // namespace dalvino::reference
