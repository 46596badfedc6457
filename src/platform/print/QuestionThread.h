#pragma once

#include <chrono>
#include <functional>
#include <optional>

class QThread;

namespace print {

// How long the program's end waits for questions to the print service that
// are still under way. They are told to give up first, so they end at once;
// one that does not is left behind rather than keeping the program alive.
inline constexpr std::chrono::milliseconds EndWait{1500};

// A thread for one question to the print service, not yet started: the
// caller connects to its finished() and starts it. It deletes itself when it
// has finished, and the program's end waits for it as above.
QThread* questionThread(std::function<void()> question);

// Asks the question on a thread of its own and waits for it while the
// window's events go on (it paints, its timers run) and the user's input
// waits, under the busy cursor. False when the bound passed first: the
// question then runs out on its own and whatever it finds is dropped.
bool askAndWait(std::function<void()> question, std::optional<std::chrono::milliseconds> bound);

}  // namespace print
