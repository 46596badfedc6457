#include "appraisal/scoresheets/SheetWindow.h"
#include "support/TestEnvironment.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A sheet window written once for both forms: it tracks its edits on its
// Save button and marks every change, as an editable sheet does.
class ProbeSheet : public scoresheets::SheetWindow {
public:
    explicit ProbeSheet(RecordForm form) : SheetWindow({u"frmProbeSheet"_s, u"gridProbe"_s, 1500, 180, form}, nullptr)
    {
        trackEdits(cmdSave);
    }
    void userChangesTheSheet() { unsaved().markUnsaved(); }

protected:
    bool Form_Load() override { return true; }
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
