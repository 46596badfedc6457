/*
 * Tests the message-box routines first against the scripted dialog host, which records each box's
 * prompt, title, style, picture and pixmap and returns queued answers, then against the real
 * QtDialogHost. setHost returns the host it replaces, and each real-box test puts the scripted
 * host back at its end so later tests stay scripted. A real box is modal, so each real-box test
 * first queues a zero-delay timer; it runs inside the box's own event loop, finds the box as the
 * active modal widget, reads or measures it and closes it with a key press.
 */
#include "common/modExtendedMsgBox.h"
#include "support/TestEnvironment.h"

#include <functional>

namespace Answer = dialogs::Answer;
using dialogs::Picture;

namespace {

using MessageBoxTest = HollinTest;

// Each case queues one Ok and expects exactly one recorded box, the routine's text, title, style
// and picture.
TEST_F(MessageBoxTest, EachRoutineShowsItsTextTitleButtonsAndPicture)
{
    struct Case {
        std::function<void()> show;
        QString prompt;
        QString title;
        int style;
        Picture picture;
    };
    // A style carrying 48 or 16 with a picture is recorded with 64 in its place: 4 + 48 with Stop
    // becomes 4 + 64, and 16 with Error becomes 64.
    const Case cases[] = {
        {[] { UserMessage(QStringLiteral("Select an educator first.")); }, QStringLiteral("Select an educator first."),
         QStringLiteral("User Message"), 64, Picture::Message},
        {[] { UserQuestion(QStringLiteral("Continue?")); }, QStringLiteral("Continue?"), QStringLiteral("User Question?"),
         4 + 256 + 64, Picture::Question},
        {[] { DataSavedMessage(); }, QStringLiteral("Your Information has been Saved."), QStringLiteral("Data Saved"), 64,
         Picture::Saved},
        {[] { ReportError(QStringLiteral("frmLogin"), QStringLiteral("Boom"), QStringLiteral("Form Load Routine"), 3021); },
         QStringLiteral("Error Description: Boom\r\nLocation: frmLogin\r\nProcedure: Form Load Routine"),
         QStringLiteral("Error : 3021"), 64, Picture::Error},
        {[] { ConfirmLeaveUnsaved(); },
         QStringLiteral("You have NOT saved your data. Are you sure you want to continue without saving?"),
         QStringLiteral("Data has NOT been Saved"), 4 + 256 + 64, Picture::Stop},
        // A question, exclamation or stop icon gives way to the picture.
        {[] { ExtMsgBox(QStringLiteral("p"), 4 + 48, QStringLiteral("t"), Picture::Stop); }, QStringLiteral("p"),
         QStringLiteral("t"), 4 + 64, Picture::Stop},
        {[] { ExtMsgBox(QStringLiteral("p"), 16, QStringLiteral("t"), Picture::Error); }, QStringLiteral("p"),
         QStringLiteral("t"), 64, Picture::Error},
        // Without a picture the style is shown as asked.
        {[] { ExtMsgBox(QStringLiteral("p"), 4 + 32 + 256, QStringLiteral("t"), Picture::None); }, QStringLiteral("p"),
         QStringLiteral("t"), 4 + 32 + 256, Picture::None},
        {[] { PlainMessage(QStringLiteral("No file selected."), QStringLiteral("TelvoMain")); },
         QStringLiteral("No file selected."), QStringLiteral("TelvoMain"), 0, Picture::None},
    };
    for (const Case& c : cases) {
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        c.show();
        ASSERT_EQ(dialogs().boxes().size(), 1U) << c.title.toStdString();
        const auto& box = dialogs().boxes().front();
        EXPECT_EQ(box.prompt, c.prompt);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.style, c.style) << c.title.toStdString();
        EXPECT_EQ(box.picture, c.picture) << c.title.toStdString();
        // A pixmap is loaded exactly when a picture is chosen.
        EXPECT_EQ(box.pixmap.isNull(), c.picture == Picture::None);
    }
}

TEST_F(MessageBoxTest, QuestionAnswersAndTheirDefaults)
{
    dialogs().queueAnswer(Answer::Yes);
    EXPECT_TRUE(UserQuestion(QStringLiteral("q")));
    dialogs().queueAnswer(Answer::No);
    EXPECT_FALSE(UserQuestion(QStringLiteral("q")));
    // back() is the box just answered No; its default button is the second, so Enter gives No.
    EXPECT_EQ(dialogs::Style::defaultButton(dialogs().boxes().back().style), 2);  // Enter answers No
    // Esc or the close box on a Yes/No box answers No.
    dialogs().queueAnswer(dialogs::dismissAnswer(4 + 256));
    EXPECT_FALSE(UserQuestion(QStringLiteral("q")));
    dialogs().queueAnswer(Answer::Yes);
    EXPECT_TRUE(ConfirmLeaveUnsaved());
    dialogs().queueAnswer(Answer::No);
    EXPECT_FALSE(ConfirmLeaveUnsaved());
}

TEST_F(MessageBoxTest, ErrorReportTitleAndLines)
{
    // The number is a double, yet the title shows -2147467259 with no decimals or exponent, and 0
    // as "0".
    const struct {
        double number;
        QString description;
        QString title;
        QString firstLine;
    } cases[] = {
        {3021, QStringLiteral("No current record."), QStringLiteral("Error : 3021"),
         QStringLiteral("Error Description: No current record.")},
        {-2147467259.0, QStringLiteral("x"), QStringLiteral("Error : -2147467259"), QStringLiteral("Error Description: x")},
        {0, QString(), QStringLiteral("Error : 0"), QStringLiteral("Error Description: ")},
    };
    for (const auto& c : cases) {
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        ReportError(QStringLiteral("Central Module"), c.description, QStringLiteral("QenLookup Routine"), c.number);
        const auto& box = dialogs().boxes().front();
        EXPECT_EQ(box.title, c.title);
        // Exactly three lines, so the parts are joined with CRLF, and an empty description still
        // leaves "Error Description: " with its trailing space.
        const QStringList lines = box.prompt.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], c.firstLine);
        EXPECT_EQ(lines[1], QStringLiteral("Location: Central Module"));
        EXPECT_EQ(lines[2], QStringLiteral("Procedure: QenLookup Routine"));
    }
}

TEST_F(MessageBoxTest, DismissingABoxGivesItsCancelOrNo)
{
    // Style 0 has only Ok, so dismissing gives Ok; styles 1 and 3 give Cancel, and a Yes/No style
    // gives No.
    EXPECT_EQ(dialogs::dismissAnswer(0), Answer::Ok);
    EXPECT_EQ(dialogs::dismissAnswer(1), Answer::Cancel);
    EXPECT_EQ(dialogs::dismissAnswer(3), Answer::Cancel);
    EXPECT_EQ(dialogs::dismissAnswer(4 + 256 + 64), Answer::No);
}

}  // namespace

#include "platform/dialogs/QtDialogHost.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// Presses a key on the message box once it is up.
void pressOnBox(Qt::Key key, QString* seenTitle)
{
    // Queued before the modal call, the timer fires once the box's own event loop runs, so the
    // active modal widget is the box.
    QTimer::singleShot(0, [key, seenTitle] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT here leaves only the lambda, not the test.
        ASSERT_NE(box, nullptr);
        *seenTitle = box->windowTitle();
        EXPECT_FALSE(box->iconPixmap().isNull());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
}

TEST_F(MessageBoxTest, RealBoxAnswersNoToEscapeAndToEnter)
{
    // The previous, scripted host is kept and handed back at the end.
    auto scripted = dialogs::setHost(std::make_unique<dialogs::QtDialogHost>());
    QString title;
    pressOnBox(Qt::Key_Escape, &title);
    EXPECT_FALSE(UserQuestion(QStringLiteral("Leave?")));
    EXPECT_EQ(title, QStringLiteral("User Question?"));
    pressOnBox(Qt::Key_Return, &title);
    // Return also answers No, because the box's default button is No.
    EXPECT_FALSE(UserQuestion(QStringLiteral("Leave?")));
    dialogs::setHost(std::move(scripted));
}

}  // namespace

namespace {

// What measureBox records of a real box while it is up.
struct ShownBox {
    QString title;
    int width = 0;
    int available = 0;
    int titleBarHeight = 0;
    QStringList promptLines;
    int promptWidth = 0;     // the room the prompt's label has
    int promptHeight = 0;
    // -1 marks a label without word wrap, which selects the per-line checks below.
    int wrappedHeight = -1;  // the height a wrapped prompt needs at that width
};

// What the box showed once it was up; it is then closed with Esc.
void measureBox(ShownBox* shown)
{
    QTimer::singleShot(0, [shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown->title = box->windowTitle();
        shown->width = box->width();
        shown->available = box->screen()->availableGeometry().width();
        shown->titleBarHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
        // The object name QMessageBox gives its text label.
        auto* prompt = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(prompt, nullptr);
        // Prompts use CRLF, and LF is accepted too, so every visible line is measured on its own.
        shown->promptLines = prompt->text().split(QRegularExpression(QStringLiteral("\\r\\n|\\n")));
        shown->promptWidth = prompt->contentsRect().width();
        shown->promptHeight = prompt->height();
        if (prompt->wordWrap())
            shown->wrappedHeight = prompt->heightForWidth(prompt->width());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
}

// The desktop's title bar shows a box's title beside its icon and three
// buttons, each about as wide as the bar is high: a box with a short prompt
// must still be wide enough for its whole title, and no wider than the
// screen for a title that cannot fit.
TEST_F(MessageBoxTest, RealBoxesAreWideEnoughForTheirWholeTitles)
{
    auto scripted = dialogs::setHost(std::make_unique<dialogs::QtDialogHost>());
    // Repeated eight times, the title is wider than the screen, so the box's width must be
    // clamped.
    const QString endless = QStringLiteral("Telvo Instrument - Identified Developments Needs ").repeated(8);
    const std::pair<QString, std::function<void()>> cases[] = {
        {QStringLiteral("the save question"),
         [] { UserQuestion(QStringLiteral("Save Data ?\r\n\r\nAre you Sure ?")); }},
        {QStringLiteral("a short message"), [] { UserMessage(QStringLiteral("Done.")); }},
        {QStringLiteral("the saved message"), [] { DataSavedMessage(); }},
        {QStringLiteral("the unsaved question"), [] { ConfirmLeaveUnsaved(); }},
        {QStringLiteral("an error report"),
         [] { ReportError(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), -2147467259.0); }},
        {QStringLiteral("a plain box"),
         [] { PlainMessage(QStringLiteral("No file selected."), QStringLiteral("TelvoMain")); }},
        {QStringLiteral("a title longer than the screen"), [endless] { PlainMessage(QStringLiteral("x"), endless); }},
    };
    // The title is measured in the bold application font.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics titleFont(bold);
    for (const auto& [name, show] : cases) {
        ShownBox shown;
        measureBox(&shown);
        show();
        ASSERT_FALSE(shown.title.isEmpty()) << name.toStdString();
        // An icon and three buttons each about as wide as the bar is high: a 300-pixel title with
        // a 30-pixel bar wants 420; when wanted exceeds the available width, min makes the box
        // exactly that width, since it must also be no wider.
        const int wanted = titleFont.horizontalAdvance(shown.title) + 4 * shown.titleBarHeight;
        EXPECT_GE(shown.width, std::min(wanted, shown.available)) << name.toStdString();
        EXPECT_LE(shown.width, shown.available) << name.toStdString();
        // The prompt keeps its room in the widened box.
        const QFontMetrics promptFont(QApplication::font());
        // A wrapped label only has to be tall enough for its wrapped text; the per-line width
        // check does not apply.
        if (shown.wrappedHeight >= 0) {
            EXPECT_GE(shown.promptHeight, shown.wrappedHeight) << name.toStdString();
            continue;
        }
        // Unwrapped, every line must fit the label's width and all lines its height, at one font
        // height each.
        for (const QString& line : shown.promptLines)
            EXPECT_LE(promptFont.horizontalAdvance(line), shown.promptWidth) << name.toStdString();
        EXPECT_GE(shown.promptHeight, static_cast<int>(shown.promptLines.size()) * promptFont.height())
            << name.toStdString();
    }
    // Later tests get the scripted host back.
    dialogs::setHost(std::move(scripted));
}

}  // namespace
