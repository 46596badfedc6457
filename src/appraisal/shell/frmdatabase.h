#pragma once

#include <QWidget>

class QFrame;
class QPushButton;

// The table set-up window: its load creates the appraisal tables and
// rewrites the reference rows; the window itself only offers Done.
class frmdatabase : public QWidget {
    Q_OBJECT
public:
    // Shows the one instance: a closed window is loaded again, which runs
    // the set-up again; an open one is only brought to the front.
    static frmdatabase* Show();

    QPushButton* doneButton() const { return cmdDone; }

private:
    frmdatabase();
    void Form_Load();
    void cmdDone_Click();

    QFrame* Frame1 = nullptr;
    QPushButton* cmdDone = nullptr;
};
