#include "appraisal/register/RegisterTestSchool.h"
#include "appraisal/scoresheets/SheetWindow.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/Twips.h"
#include "common/OpeningSize.h"
#include "support/ExportToFile.h"
#include "support/PrintToPdf.h"
#include "support/SheetReach.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

// A sheet window written once for both forms: it tracks its edits on its
// Save button and marks every change, as an editable sheet does.
class ProbeSheet : public scoresheets::SheetWindow {
public:
    explicit ProbeSheet(RecordForm form)
        : SheetWindow({.windowName = u"frmProbeSheet"_s,
                       .gridName = u"gridProbe"_s,
                       .controlFrameWidth = 1500,
                       .gridTop = 180,
                       .form = form,
                       .printTitle = u"Probe"_s,
                       .exportTitle = u"Probe"_s,
                       .exportSheetName = u"Probe"_s},
                      nullptr)
    {
        trackEdits(cmdSave);
    }
    void userChangesTheSheet() { unsaved().markUnsaved(); }

protected:
    bool loadSheet() override { return true; }
};

// The command frame's buttons, top to bottom, by their object names.
QStringList commandColumn(const ProbeSheet& sheet)
{
    QStringList names;
    const QLayout& column = *sheet.frameControls->layout();
    for (int item = 0; item < column.count(); ++item)
        if (const QWidget* widget = column.itemAt(item)->widget())
            names.append(widget->objectName());
    return names;
}

class SheetWindowFormTest : public HollinTest {};

// A read-only sheet window as a new one is written: its design, its sheet's
// four columns and the educator's header; Print, Export and the header are
// the shared window's. Its paper layout marks a cell while the sheet is out.
class OwnSheet : public scoresheets::SheetWindow {
public:
    explicit OwnSheet(int colTwips = 1600)
        : SheetWindow({.windowName = u"frmOwnSheet"_s,
                       .gridName = u"gridOwn"_s,
                       .controlFrameWidth = 1500,
                       .gridTop = 180,
                       .form = RecordForm::ReadOnly,
                       .printTitle = u"Own Sheet Printed"_s,
                       .exportTitle = u"Own Sheet"_s,
                       .exportSheetName = u"Own"_s},
                      nullptr),
          m_colTwips(colTwips)
    {
    }
    grid::GridSheet& sheet() const { return *sheetGrid(); }
    int paperLayouts = 0;

protected:
    bool loadSheet() override
    {
        resize(grid::pixelsFromTwips(9000), grid::pixelsFromTwips(5000));
        scoresheets::SetUpSheetOptions(sheet(), 4, 3, grid::VerticalScrollBar);
        for (int col = 1; col <= 4; ++col)
            sheet().setColWidth(col, m_colTwips);
        sheet().SetCellText(1, 3, u"own row"_s);
        return loadEducatorHeader().has_value();
    }
    PaperLayout paperLayout() override
    {
        return [this](bool forScreen) {
            ++paperLayouts;
            sheet().SetCellText(2, 3, forScreen ? QString() : u"on paper"_s);
        };
    }

private:
    int m_colTwips;
};

class SheetWindowTest : public RegisterTestSchool {
protected:
    void SetUp() override
    {
        RegisterTestSchool::SetUp();
        gCurrentYear = QString::number(Year);
    }
    // Shown for the educator; false when its load refused.
    bool open(OwnSheet& window, qint64 edId)
    {
        window.setEducatorID(edId);
        window.show();
        return window.isVisible();
    }
    static QStringList header(const OwnSheet& window)
    {
        QStringList cells;
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 4; ++col)
                cells << window.sheet().GetCellText(col, row);
        return cells;
    }
};

}  // namespace

TEST_F(SheetWindowFormTest, TheEditableFormSavesAndAsksBeforeEditsAreLost)
{
    ProbeSheet sheet(RecordForm::Editable);
    EXPECT_EQ(commandColumn(sheet), (QStringList{u"cmdSave"_s, u"cmdExport"_s, u"cmdPrint"_s, u"cmdDone"_s}));
    sheet.show();
    sheet.userChangesTheSheet();
    dialogs().queueAnswer(dialogs::Answer::No);
    sheet.cmdDone->click();
    EXPECT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(sheet.isVisible());
}

// The read-only form shows and outputs the sheet: no Save, and with nothing
// to save, nothing to ask on the way out.
TEST_F(SheetWindowFormTest, TheReadOnlyFormHasNoSaveAndLeavesWithoutAQuestion)
{
    ProbeSheet sheet(RecordForm::ReadOnly);
    EXPECT_EQ(sheet.cmdSave, nullptr);
    EXPECT_EQ(sheet.findChild<QPushButton*>(u"cmdSave"_s), nullptr);
    EXPECT_EQ(commandColumn(sheet), (QStringList{u"cmdExport"_s, u"cmdPrint"_s, u"cmdDone"_s}));
    sheet.show();
    sheet.userChangesTheSheet();
    sheet.cmdDone->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(sheet.isVisible());
}

// The educator's header of a sheet window: its name, ID number, post level
// as stored and the data year beside their labels; an educator without a
// name opens with an empty one. An educator that cannot head the sheet is
// told and the window does not open.
TEST_F(SheetWindowTest, TheSheetIsHeadedWithItsEducatorOrTheWindowSaysWhyNot)
{
    school().execute(u"UPDATE Educators SET SName = NULL, Initials = NULL WHERE EdID = ?"_s, {fx::HodB});
    const struct {
        qint64 edId;
        QString name;
        QString postLevel;
        QString message;  // refused with it when not empty
    } cases[] = {
        {fx::Principal, u"Mokoena T"_s, u"04"_s, {}},
        {fx::HodB, u" "_s, u"02"_s, {}},
        {99999, {}, {}, u"Error Loading Selected Educator"_s},
        {fx::PostLevel06, {}, {}, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevelNull, {}, {}, u"Invalid PostLevel for Educator."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "educator " << c.edId);
        OwnSheet window;
        if (!c.message.isEmpty())
            dialogs().queueAnswer(dialogs::Answer::Ok);
        EXPECT_EQ(open(window, c.edId), c.message.isEmpty());
        EXPECT_EQ(dialogs().prompts(), c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
        dialogs().clear();
        if (!c.message.isEmpty())
            continue;
        const QString idNumber =
            school().query(u"SELECT IDNumber FROM Educators WHERE EdID = ?"_s, {c.edId}).text(u"IDNumber"_s);
        EXPECT_EQ(header(window), (QStringList{u"Educator:"_s, c.name, u"ID Number:"_s, idNumber, u"Post Level:"_s,
                                               c.postLevel, u"Year:"_s, u"2026"_s}));
    }
}

// A sheet whose columns the designed size cannot show: the window opens
// wider, showing every column where the screen has room, and otherwise the
// sheet scrolls across to them.
TEST_F(SheetWindowTest, AWindowTooNarrowForItsColumnsGrowsOrScrollsAcross)
{
    for (const int colTwips : {2000, 8000}) {
        SCOPED_TRACE(testing::Message() << colTwips << " twips a column");
        OwnSheet window(colTwips);
        ASSERT_TRUE(open(window, fx::Principal));
        EXPECT_EQ(ColumnsOutOfReach(window), std::vector<QString>{});
        const bool whole = window.sheet().width() >= WholeSheetWidth(window.sheet());
        EXPECT_TRUE(whole || (window.sheet().ScrollBars() & grid::HorizontalScrollBar) != 0);
        EXPECT_EQ(whole, colTwips == 2000) << "grown as far as the screen allows";
        EXPECT_GT(window.width(), grid::pixelsFromTwips(9000));
    }
}

// Print and Export give the sheet under the design's titles, the export's
// file named with the educator, in the sheet's paper layout, and the sheet
// back as it was.
TEST_F(SheetWindowTest, PrintAndExportGiveTheSheetUnderItsTitles)
{
    OwnSheet window;
    ASSERT_TRUE(open(window, fx::Principal));

    const QString file = tempPath(u"own.xls"_s);
    const std::optional<QString> offered = ExportToFile(dialogs(), *window.cmdExport, file);
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->contains(u" - Own Sheet (Ed 1001)  - "_s)) << offered->toStdString();
    dialogs().clear();
    ReadBook book;
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Own"_s});
    EXPECT_NE(findCell(book, u"Mokoena T"_s), nullptr);
    EXPECT_NE(findCell(book, u"on paper"_s), nullptr);
    EXPECT_EQ(window.paperLayouts, 2);

    const QString text = PrintToPdf(dialogs(), *window.cmdPrint, tempPath(u"own.pdf"_s));
    for (const QString& shown : {u"Own Sheet Printed"_s, u"Mokoena T"_s, u"own row"_s, u"on paper"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
    EXPECT_EQ(window.paperLayouts, 4);
    EXPECT_EQ(window.sheet().GetCellText(2, 3), QString()) << "the screen's layout back";
}
