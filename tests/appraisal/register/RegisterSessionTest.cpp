/*
 * Tests that follow the register past its own window: printing the educator list through the print
 * dialog into a PDF whose text is read back, the summative score sheet that lives apart from the
 * register, and the sign-in window's route to the register for one user after another and for a
 * school file removed after the password check. The tests drive the real windows by clicks and
 * typed text. They queue the answers and file names that `dialogs()` hands to message boxes and
 * file dialogs before the action that raises them. They find the register shown with
 * `currentRegister()`.
 */
#include "appraisal/register/RegisterWindowTest.h"
#include "appraisal/shell/frmLogin.h"
#include "common/SessionState.h"
#include "common/frm2012PrintGrids.h"
#include "platform/print/PrinterList.h"
#include "support/PdfReadBack.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

TEST_F(RegisterWindowTest, PrintsTheListWithItsGridLines)
{
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    const QString pdf = tempPath(u"list.pdf"_s);
    bool presetSeen = false;
    // The print dialog is modal, so the click below does not return until it closes. A zero-delay
    // timer therefore runs inside the dialog's own event loop, where `activeModalWidget` is the
    // dialog, and works it from there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        // With no modal print dialog up, `presetSeen` stays false and the check after the click
        // fails.
        if (dialog == nullptr)
            return;
        // `presetSeen` holds only if the dialog came preset for this list: its grid is the
        // register's educator grid, with the first size and orientation options, the second
        // print-to-fit option and the page number at the bottom right.
        presetSeen = dialog->pGrid == window->gridEducator && dialog->pPrintGrid && dialog->optSize[0]->isChecked() &&
                     dialog->optOrientation[0]->isChecked() && dialog->optPrintToFit[1]->isChecked() &&
                     dialog->cboPrintPNo->currentText() == u"Bottom - Right"_s;
        // The PDF printer sends the print to a file. The queued Yes answers the print's question,
        // and the queued file name answers its file dialog.
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs().queueAnswer(dialogs::Answer::Yes);
        dialogs().queueFile(pdf);
        dialog->cmdPrint->click();
        dialog->close();
    });
    window->cmdPrintEducatorList->click();
    EXPECT_TRUE(presetSeen);
    ASSERT_EQ(dialogs().fileDialogs().size(), 1u);
    // The name the file dialog offered is built from the window's title with a `.pdf` ending.
    EXPECT_EQ(dialogs().fileDialogs()[0].fileName, u"Telvo Instrument - Educator List.pdf"_s);
    // One string per page of the written file; all 24 rows of the Principal's list fit on one
    // page.
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages[0];
    EXPECT_TRUE(text.contains(u"Telvo Instrument - Educator List"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2026/03/03"_s));
    for (const QString& word : {u"Educator"_s, u"Persal"_s, u"Post Level"_s, u"Adams F"_s, u"D'Oliveira M"_s,
                                u"Venter P"_s, u"Page 1 of 1"_s})
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_FALSE(text.contains(u"ED0013"_s)) << "hidden columns stay off the paper";
}

TEST_F(RegisterWindowTest, OneSummativeSheetOpensBesideTheRegisterAndOutlivesIt)
{
    // `made` counts the calls to the registered factory. The `QPointer` turns null once the sheet
    // is deleted, and the last check waits on that.
    int made = 0;
    QPointer<QWidget> sheet;
    registerSummativeScoreSheet([&made, &sheet] {
        ++made;
        // The sheet is made without a parent, so deleting the register does not take it along.
        sheet = new QWidget;
        return sheet.data();
    });
    frmTelvo_Educators* window = openRegister(fx::user::Profile1);  // no educator is needed
    ASSERT_NE(window, nullptr);
    window->cmdSUmmativeScore->click();
    // The second click finds the sheet already made and calls the factory no more: `made` stays at
    // 1.
    window->cmdSUmmativeScore->click();
    EXPECT_EQ(made, 1);
    QWidget* shownSheet = sheet.data();
    ASSERT_NE(shownSheet, nullptr);
    EXPECT_TRUE(shownSheet->isVisible());
    EXPECT_FALSE(shownSheet->isModal());

    window->cmdDone->click();
    // `waitFor` lets the deferred deletion of the closed register run until `currentRegister()`
    // gives null.
    EXPECT_TRUE(waitFor([] { return currentRegister() == nullptr; }));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(shownSheet->isVisible());
    shownSheet->close();
    EXPECT_TRUE(waitFor([&sheet] { return sheet.isNull(); })) << "a closed sheet is deleted";
}

TEST_F(RegisterWindowTest, EachSignInOpensTheRegisterAnewForItsUser)
{
    int setUpShown = 0;
    // The sign-in takes two callbacks: the first shows the register, and the second, the table
    // set-up, is only counted here and must never be called.
    auto* login = new frmLogin({&ShowEducatorRegister, [&setUpShown] { ++setUpShown; }});
    login->show();
    // Each sign-in types the account's user name and clear password from the fixture and presses
    // Continue, as a user would.
    const auto signInAs = [login](int userId) {
        const schooldb::Account& account = schooldb::fixture::account(userId);
        login->txtUser->setText(account.userName);
        login->txtPassword->setText(account.password);
        login->cmdContinue->click();
    };

    signInAs(fx::user::Profile6);
    frmTelvo_Educators* firstShown = currentRegister();
    ASSERT_NE(firstShown, nullptr);
    // Profile 6 sees only its own educator; profile 3 sees all 24.
    EXPECT_EQ(firstShown->gridEducator->RowCount(), 1);
    EXPECT_EQ(firstShown->userEdID(), fx::Profile6Educator);
    const QPointer<frmTelvo_Educators> first = firstShown;

    signInAs(fx::user::Profile3);
    EXPECT_TRUE(first.isNull()) << "the earlier register is closed";
    frmTelvo_Educators* second = currentRegister();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gridEducator->RowCount(), 24);
    EXPECT_EQ(second->userEdID(), fx::DeputyB);
    EXPECT_TRUE(login->isVisible()) << "the sign-in stays behind the register";
    // Neither sign-in reached the table set-up, and neither raised a message box.
    EXPECT_EQ(setUpShown, 0);
    EXPECT_TRUE(dialogs().boxes().empty());
}

// A school database that cannot be read after the sign-in still gives the
// register, never the table set-up: the file that cannot be opened is
// reported once for the sign-in, and the list stays empty.
TEST_F(RegisterWindowTest, ASchoolFileGoneAfterTheSignInStillOpensTheRegister)
{
    int setUpShown = 0;
    // The file goes after the sign-in has checked the password and just before the register is
    // shown, so only the register's own reads meet the missing file.
    const auto removeFileThenShow = [] {
        QFile::remove(gSchoolDbPath);
        return ShowEducatorRegister();
    };
    auto* login = new frmLogin({removeFileThenShow, [&setUpShown] { ++setUpShown; }});
    login->show();
    const schooldb::Account& account = schooldb::fixture::account(fx::user::Profile3);
    login->txtUser->setText(account.userName);
    login->txtPassword->setText(account.password);
    // One Ok is queued, for the single error box the missing file raises.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    login->cmdContinue->click();
    frmTelvo_Educators* shown = currentRegister();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // The list the register could not read stays empty, yet the window is shown.
    EXPECT_EQ(shown->gridEducator->RowCount(), 0);
    EXPECT_EQ(setUpShown, 0);
    const std::vector<QString> prompts = dialogs().prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].startsWith(u"Error Description: Could not find file"_s)) << prompts[0].toStdString();
}
