#pragma once

#include <functional>

class QObject;
class QQuickWindow;

namespace snoopwick {

// Runs `work` once on the window's thread, right after the window has shown its next frame, so
// that what the first screen does not need (the speech engine, the sound player) is made once that
// screen is on screen instead of delaying it. Nothing runs once `owner` is gone.
void afterNextFrame(QQuickWindow& window, QObject& owner, std::function<void()> work);

}  // namespace snoopwick
