#pragma once

#include "ScoringTestSchool.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoring/AppraisalWindow.h"
#include "common/ButtonMark.h"
#include "common/SessionState.h"
#include "platform/dialogs/MailDraft.h"
#include "platform/grid/GridSheet.h"
#include "support/UserEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// An appraisal window as the register makes it, shown (not modally) so that
// the test can work it, with a mail program that records its drafts.
class AppraisalWindowTest : public ScoringTestSchool {
protected:
    void SetUp() override
    {
        ScoringTestSchool::SetUp();
        registerEducatorWindows();
        gCurrentYear = QString::number(Year);
        m_previousOpener = dialogs::setMailOpener([this](const QUrl& url) {
            drafts.push_back(url);
            return mailProgramAnswers;
        });
    }
    void TearDown() override
    {
        m_window.reset();
        dialogs::setMailOpener(m_previousOpener);
        ScoringTestSchool::TearDown();
    }

    scoring::AppraisalWindow* make(EducatorWindow which, qint64 edId)
    {
        m_window = makeEducatorWindow(which, edId);
        auto* window = dynamic_cast<scoring::AppraisalWindow*>(m_window.get());
        EXPECT_NE(window, nullptr);
        return window;
    }
    scoring::AppraisalWindow& open(EducatorWindow which, qint64 edId)
    {
        scoring::AppraisalWindow* window = make(which, edId);
        window->show();
        EXPECT_TRUE(window->isVisible());
        return *window;
    }

    // What the user's edit of a cell does: the new text, then the change event.
    static void edit(scoring::AppraisalWindow& window, int col, int row, const QString& text)
    {
        UserEditsCell(*window.gridPL, col, row, text);
    }
    static bool yellow(const scoring::AppraisalWindow& window) { return IsButtonMarked(window.cmdSave); }

    // The window active and its sheet focused on the cell, as after a click.
    static void focusCell(scoring::AppraisalWindow& window, int col, int row)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.gridPL->SetActiveCell(col, row);
        window.gridPL->view()->setFocus();
    }
    // Keys go where the focus is, as the user's do.
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    static void type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QApplication::processEvents();
    }

    void expectOneMessage(const QString& text)
    {
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{text});
        dialogs().clear();
    }
    // Saves with the answers Yes and OK; gives the box shown after the save.
    QString save(scoring::AppraisalWindow& window)
    {
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Yes);
        dialogs().queueAnswer(dialogs::Answer::Ok);
        window.cmdSave->click();
        const std::vector<QString> prompts = dialogs().prompts();
        dialogs().clear();
        return prompts.size() == 2 ? prompts[1] : QString();
    }

    std::vector<QUrl> drafts;
    bool mailProgramAnswers = true;

private:
    std::unique_ptr<QDialog> m_window;
    dialogs::MailOpener m_previousOpener;
};
