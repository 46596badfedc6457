/*
 * Implements the table set-up window as a single instance kept in a static QPointer. Show creates
 * and loads a new window when none exists or the last one is hidden, which runs AddTelvoTables
 * again. Otherwise it only brings the visible window to the front. Done closes the window, and
 * WA_DeleteOnClose then deletes it.
 */
#include "appraisal/shell/frmdatabase.h"

#include "appraisal/shell/AddTelvoTables.h"
#include "common/ButtonMark.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmdatabase* frmdatabase::Show()
{
    // The QPointer becomes null once the window is deleted, so the static never points at a freed
    // window.
    static QPointer<frmdatabase> instance;
    frmdatabase* window = instance.data();
    // A closed window may still await its deletion; it counts as unloaded.
    if (window == nullptr || !window->isVisible()) {
        window = new frmdatabase();
        instance = window;
        window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmdatabase::frmdatabase()
{
    setAttribute(Qt::WA_DeleteOnClose);
    OpenInsideScreen(*this);
    setWindowTitle(u"Telvo "_s);
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    cmdDone = CommandButton(u"cmdDone"_s, u"Done"_s);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(cmdDone);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    connect(cmdDone, &QPushButton::clicked, this, &frmdatabase::cmdDone_Click);
}

void frmdatabase::Form_Load()
{
    appraisal::AddTelvoTables();
    // Done shows yellow once the run is over, whatever it came to.
    SetButtonMarked(cmdDone, true);
}

void frmdatabase::cmdDone_Click() { close(); }
