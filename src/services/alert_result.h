#pragma once
#include <cstdint>
#include <functional>

namespace sy {

/// The answer of a native alert: the confirm button, the cancel button (or dismissing), the third button.
enum class AlertResult : std::int32_t { Success = 0, Cancelled = -1, Alternate = 1 };

using AlertCallback = std::function<void(AlertResult)>;

}  // namespace sy
