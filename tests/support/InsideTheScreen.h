#pragma once

#include <QObject>
#include <QSize>

#include <map>

class QAbstractButton;
class QWidget;

// The size each window has as it is shown, before anything of the screen
// changes it: watched on the application, whose filters see an event ahead
// of the window's own. Lives for a test.
class OpeningSizes : public QObject {
public:
    OpeningSizes();
    ~OpeningSizes() override;

    // The window's size at its last show; invalid before its first.
    QSize of(const QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<const QObject*, QSize> m_sizes;
};

// Checks a window just opened against the screen it opened on, measured
// here: the window with its frame lies inside the screen's free area; it is
// at least as large as designed where that fits, and otherwise as large as
// the free area allows; every shown button, and every shown sheet, lies
// whole inside the window and the free area, and the user can see or scroll
// to every designed column of its sheets and the foot of their rows
// (SheetReach.h).
void ExpectOpenedInsideTheScreen(const QWidget& window, QSize designed);

// Presses the button and checks the modal window it opens (as above), from
// inside that window's own event loop, then closes it.
void ExpectModalOpensInsideTheScreen(QAbstractButton& button, const OpeningSizes& sizes);
