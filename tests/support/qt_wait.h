#pragma once

#include <chrono>
#include <functional>

namespace snoopwick::testing {

// Processes Qt events until `condition` holds or `timeout` passes; returns whether it held.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace snoopwick::testing
