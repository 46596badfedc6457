#pragma once

#include "assessment/registration/SampleRegistration.h"
#include "common/DataRoutine.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace grid {
class GridSheet;
}

// The registration window ("Orvan Registration"): draws a random sample of a
// Grade 1 class's learners of one language, lets the user tick those
// present and registers them. The draw and the registration live in
// LearnerSampler and SampleRegistration; this window shows them.
class frmLangOption : public QWidget {
    Q_OBJECT

public:
    explicit frmLangOption(QWidget* parent = nullptr);
    ~frmLangOption() override;

    void Form_Load();
    bool getLOLT();
    void cmdGo_Click();
    void LoadLearners();
    void cmdSave_Click();
    void Command1_Click();
    void cmdDone_Click();
    // Runs through when the registration was saved (and the success message shown).
    RoutineResult SaveRegistration();
    // True when no tick or edited name waits for a Register, or the user
    // chose to drop them.
    bool mayDropUnregistered();

    // The sample rows' twelve cell texts, without the locked empty row.
    std::vector<QStringList> sampleRows() const;

    QGroupBox* frameUpper = nullptr;
    QLabel* lblSelectionOption = nullptr;
    QComboBox* cmdRandomOpt = nullptr;
    QLabel* lblLanguageOption = nullptr;
    QComboBox* cmdLangOption = nullptr;
    QPushButton* cmdGo = nullptr;
    QGroupBox* frameLower = nullptr;
    grid::GridSheet* gridLearner = nullptr;
    QGroupBox* frameRight = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDone = nullptr;

Q_SIGNALS:
    // A Register ran: the stored registrations may have changed.
    void registered();
    // The user moves on to the learner list: "Sampled Learners>>", or a
    // Register that went through.
    void learnerListRequested();
    // Done: the user ends the program.
    void doneRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setUpGrid();
    void lockLastRow();

    assessment::SampleRegistration m_registration;
    bool m_unregistered = false;  // ticks or names changed since the last GO or Register
};
