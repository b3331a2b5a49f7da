#pragma once

#include <functional>

class QObject;
class QWidget;

namespace shell {

// Runs `then` once, from the event loop, after `window` was first put on screen (its first expose has
// been handled, so it is mapped and drawn): the place for start-up work that waits on the desktop, such
// as the session bus, which must never hold up the first show. Nothing runs if `context` goes first.
void WhenFirstOnScreen(QWidget* window, QObject* context, std::function<void()> then);

} // namespace shell
