#pragma once

#include <QObject>

#include <functional>

// The program's end as the system asks for it, one request at a time: a
// request that comes while an earlier one is still being answered (its
// question about unsaved work waits in a loop of its own, where the next
// request is delivered) is the same request, and is not asked again.
//
// A request that comes while a step of the program is under way (a print, a
// box: dialogs::StepUnderWay) is kept, once however many come, and asked as
// soon as the outermost step has returned: the end never runs under a step
// still on the stack.
class EndRequest {
public:
    // end runs the program's own way out and answers whether the program ends.
    explicit EndRequest(std::function<bool()> end) : m_end(std::move(end)) {}

    // Whether the program ends now; false for a request that comes while one
    // is being answered, and for one that is kept until a step returns.
    bool ask();

private:
    std::function<bool()> m_end;
    bool m_asking = false;
    bool m_kept = false;
    // A kept request goes with this one.
    QObject m_keeper;
};
