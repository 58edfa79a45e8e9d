#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace dalvino::test {

// The address space that the process holds now, in bytes.
std::size_t AddressSpaceInUse();

// Runs the work in a child process whose address space is limited to
// `limitBytes`, and returns the text that the work gave, or nothing when the
// child did not end normally.
std::optional<QString> RunUnderAddressSpaceLimit(std::size_t limitBytes, const std::function<QString()> &work);

} // namespace dalvino::test
