/*
 * Runs one suite of chooser tests over two parameter sets, one for the appraiser chooser and one
 * for the resource person chooser, each naming the window's texts, choice table and the test
 * school's people it works with. SetUp builds a fresh school database, and tests store choices
 * directly in the choice table, open the chooser through the register's window factory, work its
 * lists and buttons, and read the table back to check what was saved. The fixture sets the global
 * database path and data year and counts the chooser's saved signals; TearDown clears these with
 * the registered windows and the session connection.
 */
#include "appraisal/register/ForgetRegisterWindows.h"
#include "appraisal/shell/AppraisalSchema.h"
#include "common/ButtonMark.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "common/chooser/PersonChooserWindow.h"
#include "common/frm2012PrintGrids.h"
#include "platform/db/Connection.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/SqlNames.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/print/PrinterList.h"
#include "platform/settings/Settings.h"
#include "schooldb/SchoolBuilder.h"
#include "schooldb/TestSchool.h"
#include "support/PdfReadBack.h"
#include "support/TestEnvironment.h"
#include "support/UnsavedWayOut.h"
#include "support/UserAction.h"
#include "support/XlrdReadBack.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
namespace fixture = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

const QChar NoBreakSpace(0x00A0);
// The selected list's text for an archived person: the name wrapped in no-break spaces, then
// "(Archived)".
QString archivedForm(const QString& text) { return NoBreakSpace + text + NoBreakSpace + u"(Archived)"_s; }

// Who a chooser offers for an educator: the keys in list order, or as a set
// where the order is shown elsewhere.
struct OfferCase {
    const char* label;
    qint64 owner;
    QString change;  // a statement run on the school first; empty for none
    // Keys the chooser should offer; the test removes the stored current person before comparing,
    // since a chosen person is never offered.
    std::vector<qint64> offered;
    bool inOrder = true;
};

// Everything that differs between the two choosers: object and list names, captions and labels,
// the table and member column holding the choice, the messages and titles of saving, printing and
// export, and whether an archived educator opens the window.
struct ChooserCase {
    const char* name;
    EducatorWindow window;
    QString windowName;
    QString caption;
    QString availableLabel;
    QString selectedLabel;
    QString choiceTable;
    QString memberColumn;
    // Message shown when Select is pressed while someone is already chosen.
    QString tooManyChosen;
    // Text between the year and the member count in the section title of print and export.
    QString sectionWord;
    QString printTitle;
    QString exportTitle;  // of the owner below
    QString sheetName;
    QString saveLabel;
    // Whether the chooser opens for an archived owner; only the resource person case sets it.
    bool opensArchivedEducator;
    // People of the test school, in the chooser's kind: two current ones
    // offered to the owner, one archived, and one current whose surname the
    // tests give an apostrophe and letters beyond ASCII.
    qint64 current;
    QString currentText;
    qint64 other;
    QString otherText;
    qint64 archived;
    QString archivedText;  // as the selected list shows it
    qint64 renamed;
    QString renamedInitials;
    std::vector<OfferCase> offers;
    // Surnames with accents given to people offered to the owner, and the
    // available list that then follows.
    std::vector<std::pair<qint64, QString>> accented;
    // The available list's texts after the accented renames, in the order the chooser lists them.
    QStringList readOrder;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const ChooserCase& c, std::ostream* out) { *out << c.name; }

// The educator whose choice most tests edit: an "Educator" of post level 01.
constexpr qint64 Owner = fixture::NdlovuT;
// An apostrophe, a hyphen and letters beyond ASCII, so names must pass through statements and list
// texts unchanged.
const QString RenamedSurname = u"D'Oliveira-Ñúñez"_s;

// Every educator key in the fixture's range except the given one and the two archived educators,
// for rules that offer every current educator.
std::vector<qint64> everyCurrentEducatorBut(qint64 self)
{
    std::vector<qint64> keys;
    for (qint64 id = fixture::FirstEducator; id <= fixture::LastEducator; ++id) {
        if (id != self && id != fixture::ArchivedPostLevel1 && id != fixture::ArchivedPostLevel3)
            keys.push_back(id);
    }
    return keys;
}

ChooserCase appraiserCase()
{
    using namespace fixture;
    // The people offered to a head of department, in the list's order.
    const std::vector<qint64> seniors = {PostLevel5, DeputyA, Principal, DeputyB, DeputyInCapitals};
    return {
        "Appraiser",
        EducatorWindow::Appraiser,
        u"frmTelvo_EducatorData"_s,
        u"Telvo Instrument - Educator Data"_s,
        u"Available Appraiser Members"_s,
        u"Selected Appraiser Members"_s,
        u"Telvo_Educator_Appraiser"_s,
        u"Appraiser_Member"_s,
        u"You cannot have more than one Appraiser"_s,
        u" Appraiser MEMBERS ("_s,
        u"Telvo Instrument - Educator Details"_s,
        u"Telvo Educator Data (Ed 1011)"_s,
        u"Telvo Educator Data "_s,
        u"Save Appraiser Memebers Routine"_s,
        false,
        HodA,
        u"van der Merwe  E"_s,
        PostLevel5,
        u"Botha  J"_s,
        ArchivedPostLevel3,
        archivedForm(u"Smith  D"_s),
        DeputyA,
        u"N"_s,
        {
            {"head of department", HodA, {}, seniors},
            {"acting head of department", ActingHod, {}, seniors},
            {"deputy principal", DeputyA, {}, {PostLevel5, Principal}},
            {"principal", Principal, {}, {}},
            // Post levels "", "00" and "06" are not "01"; a Null one is never offered.
            {"educator",
             Owner,
             {},
             {HodC, PostLevel5, PostLevelEmpty, DeputyA, PostLevel00, HodB, Principal, PostLevel06, DeputyB, HodA,
              DeputyInCapitals}},
            {"deputy principal in capitals", DeputyInCapitals, {}, everyCurrentEducatorBut(DeputyInCapitals), false},
            {"educator in small letters", Owner, u"UPDATE Educators SET Actual = 'educator' WHERE EdID = 1011"_s,
             everyCurrentEducatorBut(Owner), false},
            {"special educator", SpecialEducator, {}, everyCurrentEducatorBut(SpecialEducator), false},
        },
        {{PostLevelEmpty, u"Ödendaal"_s}, {PostLevel00, u"élan"_s}},  // were Cele and Hendricks
        {u"Adams  F"_s, u"Botha  J"_s, u"Dlamini  N"_s, u"élan  M"_s, u"Khumalo  SB"_s, u"Mokoena  T"_s,
         u"Moodley  A"_s, u"Naidoo  P"_s, u"Ödendaal  M"_s, u"van der Merwe  E"_s, u"Venter  P"_s},
    };
}

ChooserCase resourcePersonCase()
{
    using namespace fixture;
    return {
        "ResourcePerson",
        EducatorWindow::ResourcePerson,
        u"frmTelvo_ResourcePerson"_s,
        u"Telvo Instrument - Staff Data"_s,
        u"Available Resource Person"_s,
        u"Selected Resource Person"_s,
        u"Telvo_Educator_ResourcePerson"_s,
        u"ResourcePerson_Member"_s,
        u"You cannot have more than one Resource Person"_s,
        u" ResourcePerson MEMBERS ("_s,
        u"Telvo Instrument - Staff Details"_s,
        u"Telvo Staff Data (Ed 1011)"_s,
        u"Telvo Staff Data "_s,
        u"Save ResourcePerson Memebers Routine"_s,
        true,
        ResourcePersonA,
        u"Mahlaba  J"_s,
        CircuitManager,
        u"Ramokgopa  P"_s,
        ArchivedResourcePerson,
        archivedForm(u"Daniels  S"_s),
        ResourcePersonB,
        u"G"_s,
        {
            {"resource persons and circuit managers", Owner, {}, {ResourcePersonB, ResourcePersonA, CircuitManager}},
            // The category is compared by the database, which ignores letter case.
            {"category in capitals", Owner,
             u"UPDATE StaffMembers SET PersonnelCategory = 'CIRCUIT MANAGER' WHERE StaffID = 5008"_s,
             {ResourcePersonB, ResourcePersonA, AdministrationClerk, CircuitManager}},
            {"whatever the educator", Principal, {}, {ResourcePersonB, ResourcePersonA, CircuitManager}},
        },
        {{CircuitManager, u"Ëksteen"_s}, {ResourcePersonA, u"Ödendaal"_s}},  // were Ramokgopa and Mahlaba
        {u"Ëksteen  P"_s, u"Mahlaba  G"_s, u"Ödendaal  J"_s},
    };
}

// The key each item holds under Qt::UserRole, top to bottom.
std::vector<qint64> keysOf(const QListWidget* list)
{
    std::vector<qint64> keys;
    for (int row = 0; row < list->count(); ++row)
        keys.push_back(list->item(row)->data(Qt::UserRole).toLongLong());
    return keys;
}

QStringList textsOf(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The row of the current item only if it is also selected, else -1, so a current but unselected
// item is not counted as highlighted.
int highlightedRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? list->row(item) : -1;
}

// Makes the item with the key the current row; when the list lacks it, the ASSERT fails the test
// and returns from this helper.
void highlight(QListWidget* list, qint64 key)
{
    const std::vector<qint64> keys = keysOf(list);
    const auto found = std::find(keys.begin(), keys.end(), key);
    ASSERT_NE(found, keys.end()) << "no entry with key " << key;
    list->setCurrentRow(static_cast<int>(found - keys.begin()));
}

using Borders = std::vector<grid::CellBorder>;
// Every side of every cell in the first rows, four per cell, so the borders before and after an
// output can be compared whole.
Borders bordersOf(const grid::GridSheet& sheet, int rows)
{
    Borders borders;
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= sheet.ColCount(); ++col)
            for (int side : {grid::Side::Left, grid::Side::Right, grid::Side::Top, grid::Side::Bottom})
                borders.push_back(grid::GridSheetReader(sheet).GetCellBorder(col, row, side));
    return borders;
}

// A merged area by its anchor and column count; row spans are not compared.
struct Span {
    int col = 0;
    int row = 0;
    int cols = 1;
    bool operator==(const Span&) const = default;
};
// Where GetCellSpan reports no merge the cell is its own span, e.g. spanAt(s, 3, 5) gives {3, 5,
// 1}.
Span spanAt(const grid::GridSheet& sheet, int col, int row)
{
    int anchorCol = col;
    int anchorRow = row;
    int cols = 1;
    int rows = 1;
    if (!sheet.GetCellSpan(col, row, anchorCol, anchorRow, cols, rows))
        return {col, row, 1};
    return {anchorCol, anchorRow, cols};
}

class PanelChooserTest : public HollinTest, public ::testing::WithParamInterface<ChooserCase> {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        registerEducatorWindows();
        // The register's data year, here a year behind the calendar: the
        // year label and the members section show it, while the lists and
        // the save work on the calendar year.
        gCurrentYear = u"2025"_s;
        // Each test starts on a fresh school file.
        makeSchool();
    }
    void TearDown() override
    {
        m_dialog.reset();
        ForgetRegisterWindows();
        ForgetSessionConnection();
        gSchoolDbPath.clear();
        gCurrentYear.clear();
        HollinTest::TearDown();
    }

    // Releases the dialog made on the old school, then builds a new file under a numbered name so
    // a rebuild keeps no rows from before, and adds both choice tables from the appraisal schema.
    void makeSchool()
    {
        m_dialog.reset();
        gSchoolDbPath = tempPath(u"school%1.mdb"_s.arg(++m_schools));
        schooldb::makeTestSchool(gSchoolDbPath);
        for (const QString& table : {u"Telvo_Educator_Appraiser"_s, u"Telvo_Educator_ResourcePerson"_s})
            for (const QString& statement : appraisal::CreateTableStatements(appraisal::TelvoTable(table)))
                execute(statement);
    }

    // Opens its own connection for the statement, apart from any the window holds.
    static void execute(const QString& sql, const db::Params& params = {})
    {
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        connection.execute(sql, params);
    }

    // Inserts one choice row; member is a db::Value so a test can store Null, and the table and
    // column names come quoted from the parameter.
    void store(qint64 owner, int year, const db::Value& member) const
    {
        execute(u"INSERT INTO %1 (DataYear, EdID, %2) VALUES (?, ?, ?)"_s.arg(
                    db::quoteName(GetParam().choiceTable), db::quoteName(GetParam().memberColumn)),
                {year, static_cast<qint64>(owner), member});
    }

    // The stored members of the educator and year, in the order written.
    std::vector<qint64> stored(qint64 owner, int year) const
    {
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        db::Recordset rs = connection.query(u"SELECT %1 FROM %2 WHERE EdID = ? AND DataYear = ? ORDER BY rowid"_s.arg(
                                                db::quoteName(GetParam().memberColumn),
                                                db::quoteName(GetParam().choiceTable)),
                                            {static_cast<qint64>(owner), year});
        std::vector<qint64> members;
        for (; !rs.eof(); rs.moveNext())
            members.push_back(rs.field(0).toLongLong());
        return members;
    }

    void renamePerson(qint64 key, const QString& surname) const
    {
        // Educators and staff live in different tables with different key columns, so the
        // chooser's kind picks the statement.
        const bool staff = GetParam().window == EducatorWindow::ResourcePerson;
        execute(staff ? u"UPDATE StaffMembers SET SName = ? WHERE StaffID = ?"_s
                      : u"UPDATE Educators SET SName = ? WHERE EdID = ?"_s,
                {surname, key});
    }
    void renamePerson() const { renamePerson(GetParam().renamed, RenamedSurname); }
    // The list text of the renamed person: surname, two spaces, initials.
    QString renamedText() const { return RenamedSurname + u"  "_s + GetParam().renamedInitials; }

    // The chooser as the register makes it, not yet shown.
    chooser::PersonChooserWindow& make(qint64 owner)
    {
        // Replaces any dialog made before; each saved signal adds one to m_saves.
        m_dialog = makeEducatorWindow(GetParam().window, owner);
        auto* window = dynamic_cast<chooser::PersonChooserWindow*>(m_dialog.get());
        EXPECT_NE(window, nullptr);
        QObject::connect(window, &chooser::PersonChooserWindow::saved, [this] { ++m_saves; });
        return *window;
    }
    // Shown (not modally), so that the test can work it.
    chooser::PersonChooserWindow& open(qint64 owner = Owner)
    {
        chooser::PersonChooserWindow& window = make(owner);
        window.show();
        EXPECT_TRUE(window.isVisible());
        return window;
    }

    // The one box shown since the last check, which is then forgotten.
    void expectOneMessage(const QString& text)
    {
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{text});
        dialogs().clear();
    }

    int m_saves = 0;  // the saves the chooser announced
    std::unique_ptr<QDialog> m_dialog;
    // Numbers the school files so each rebuild gets a new path.
    int m_schools = 0;
};

TEST_P(PanelChooserTest, OffersCurrentPeopleByTheRule)
{
    for (const OfferCase& offer : GetParam().offers) {
        SCOPED_TRACE(offer.label);
        // Each offer case gets a fresh school and its own change before the stored rows are
        // written.
        makeSchool();
        if (!offer.change.isEmpty())
            execute(offer.change);
        // The saved choice of the year is never offered; a stored member that
        // is Null, the choice of another year or of another educator changes
        // nothing.
        store(offer.owner, 2026, GetParam().current);
        store(offer.owner, 2026, db::Null());
        store(offer.owner, 2025, GetParam().other);
        store(fixture::HodB, 2026, GetParam().other);

        chooser::PersonChooserWindow& window = open(offer.owner);
        std::vector<qint64> expected = offer.offered;
        // The stored current person is chosen, so it leaves the expected list; e.g. the plain
        // educator case for the appraiser lists eleven keys including it and expects ten.
        std::erase(expected, GetParam().current);
        std::vector<qint64> offered = keysOf(window.lstAvailable);
        // Sets whose order the case does not fix are compared after sorting both sides.
        if (!offer.inOrder) {
            std::sort(offered.begin(), offered.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(offered, expected);
        EXPECT_EQ(window.lblCountAvailable->text(), QString::number(expected.size()));
        // Select is enabled only while someone is offered.
        EXPECT_EQ(window.cmdSelect->isEnabled(), !expected.empty());
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, OpensWithTheStoredChoiceOfTheYear)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.current);
    store(Owner, 2026, c.archived);
    store(Owner, 2026, 9999);  // a member whose person row is gone
    store(Owner, 2025, c.other);

    chooser::PersonChooserWindow& window = open();
    EXPECT_EQ(window.objectName(), c.windowName);
    EXPECT_EQ(window.windowTitle(), c.caption);
    EXPECT_EQ(window.lstAvailable->objectName(), u"lstAvailable"_s + QString::fromLatin1(c.name));
    EXPECT_EQ(window.lblAvailable->text(), c.availableLabel);
    EXPECT_EQ(window.lblSelected->text(), c.selectedLabel);
    EXPECT_EQ(window.lblCurrentYear2->text(), u" Year: "_s);
    // The year label shows the data year set in SetUp, not the calendar year the lists are read
    // for.
    EXPECT_EQ(window.lblCurrentYear->text(), u"2025"_s);
    EXPECT_FALSE(window.frameDetails->isEnabled());

    // Archived people first, marked; neither they nor the chosen are offered.
    EXPECT_EQ(textsOf(window.lstSelected), (QStringList{c.archivedText, c.currentText}));
    // The archived person comes first, then the current one; the member 9999 is not listed and the
    // other year's choice stays on offer.
    EXPECT_EQ(keysOf(window.lstSelected), (std::vector<qint64>{c.archived, c.current}));
    EXPECT_EQ(window.lblCountSelected->text(), u"2"_s);
    const std::vector<qint64> offered = keysOf(window.lstAvailable);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), c.current), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), c.archived), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), c.other), 1);
    // Nothing in the available list starts highlighted.
    EXPECT_EQ(highlightedRow(window.lstAvailable), -1);
    EXPECT_TRUE(window.cmdDeselect->isEnabled());
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, SelectsOnlyWhileNobodyIsChosen)
{
    const ChooserCase& c = GetParam();
    // A current or an archived chosen person each block Select, with or without someone
    // highlighted.
    for (const qint64 chosen : {c.current, c.archived}) {
        SCOPED_TRACE(chosen);
        makeSchool();
        store(Owner, 2026, chosen);
        chooser::PersonChooserWindow& window = open();
        const QStringList available = textsOf(window.lstAvailable);
        const QStringList selected = textsOf(window.lstSelected);
        for (const bool highlighted : {true, false}) {
            if (highlighted)
                highlight(window.lstAvailable, c.other);
            else
                window.lstAvailable->setCurrentRow(-1);
            dialogs().queueAnswer(Answer::Ok);
            window.cmdSelect->click();
            expectOneMessage(c.tooManyChosen);
            EXPECT_EQ(textsOf(window.lstAvailable), available);
            EXPECT_EQ(textsOf(window.lstSelected), selected);
            EXPECT_FALSE(IsButtonMarked(window.cmdSave));
        }
    }

    // Nobody chosen and nobody highlighted: nothing happens at all.
    makeSchool();
    chooser::PersonChooserWindow& window = open();
    const QStringList available = textsOf(window.lstAvailable);
    // Deselect is off while the selected list is empty.
    EXPECT_FALSE(window.cmdDeselect->isEnabled());
    window.cmdSelect->click();
    EXPECT_EQ(textsOf(window.lstAvailable), available);
    EXPECT_EQ(window.lstSelected->count(), 0);
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, KeepsSeveralStoredMembers)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.current);
    store(Owner, 2026, c.other);
    store(Owner, 2026, c.archived);

    chooser::PersonChooserWindow& window = open();
    // All three stored members load, although Select refuses as soon as anyone is chosen.
    EXPECT_EQ(textsOf(window.lstSelected).size(), 3);
    EXPECT_EQ(window.lblCountSelected->text(), u"3"_s);
    window.lstAvailable->setCurrentRow(0);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSelect->click();
    expectOneMessage(c.tooManyChosen);

    // Saving unchanged writes back the three loaded members in list order and still signals once.
    window.cmdSave->click();
    std::vector<qint64> written = stored(Owner, 2026);
    EXPECT_EQ(written, keysOf(window.lstSelected));
    EXPECT_EQ(m_saves, 1);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, DropsAnArchivedMemberOnlyWhenTheUserAgrees)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.archived);
    chooser::PersonChooserWindow& window = open();
    const QStringList available = textsOf(window.lstAvailable);
    const QString question = u"This Educator has been Archived and as such will not be moved to the 'Available' List'."
                             u"\r\n\r\nContinue ?"_s;

    window.lstSelected->setCurrentRow(0);
    // No keeps the archived member selected and changes nothing.
    dialogs().queueAnswer(Answer::No);
    window.cmdDeselect->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"User Question?"_s);
    expectOneMessage(question);
    EXPECT_EQ(textsOf(window.lstSelected), QStringList{c.archivedText});
    EXPECT_EQ(window.lblCountSelected->text(), u"1"_s);
    EXPECT_EQ(textsOf(window.lstAvailable), available);
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));

    window.lstSelected->setCurrentRow(0);
    // Yes removes the archived member without adding it to the available list, and marks Save.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdDeselect->click();
    expectOneMessage(question);
    EXPECT_EQ(window.lstSelected->count(), 0);
    EXPECT_EQ(window.lblCountSelected->text(), u"0"_s);
    EXPECT_FALSE(window.cmdDeselect->isEnabled());
    EXPECT_EQ(textsOf(window.lstAvailable), available);
    EXPECT_EQ(window.lblCountAvailable->text(), QString::number(available.size()));
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));

    // Saving the emptied list leaves no row for the owner's year.
    window.cmdSave->click();
    EXPECT_TRUE(stored(Owner, 2026).empty());
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, SavesTheYearsChoiceAndSignalsTheRegister)
{
    const ChooserCase& c = GetParam();
    // The renamed person is the one moved below, so the apostrophe and accented surname go through
    // select, save and deselect.
    renamePerson();
    // A choice of another year and one of another owner must come through the save untouched.
    store(Owner, 2025, c.current);
    store(fixture::HodB, 2026, c.current);
    chooser::PersonChooserWindow& window = open();
    const QStringList offered = textsOf(window.lstAvailable);
    ASSERT_TRUE(offered.contains(renamedText()));

    highlight(window.lstAvailable, c.renamed);
    // The moved person becomes the selected list's highlight, the available list loses its
    // highlight, and the counts change by one each.
    window.cmdSelect->click();
    EXPECT_EQ(textsOf(window.lstSelected), QStringList{renamedText()});
    EXPECT_EQ(highlightedRow(window.lstSelected), 0);
    EXPECT_EQ(highlightedRow(window.lstAvailable), -1);
    EXPECT_FALSE(textsOf(window.lstAvailable).contains(renamedText()));
    EXPECT_EQ(window.lblCountAvailable->text(), QString::number(offered.size() - 1));
    EXPECT_EQ(window.lblCountSelected->text(), u"1"_s);
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));

    // Unsaved data is neither printed nor exported.
    for (QPushButton* output : {window.cmdPrint, window.cmdExport}) {
        dialogs().queueAnswer(Answer::Ok);
        output->click();
        expectOneMessage(u"You must first save your Data."_s);
        // The refusal comes before any output rows are added, so the sheet keeps its nine rows.
        EXPECT_EQ(window.gridDetails->RowCount(), 9);
    }
    EXPECT_TRUE(dialogs().fileDialogs().empty());

    window.cmdSave->click();
    EXPECT_EQ(stored(Owner, 2026), std::vector<qint64>{c.renamed});
    EXPECT_EQ(stored(Owner, 2025), std::vector<qint64>{c.current});
    EXPECT_EQ(stored(fixture::HodB, 2026), std::vector<qint64>{c.current});
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    EXPECT_EQ(m_saves, 1);
    EXPECT_FALSE(gDbConnection) << "every data routine closes the connection";

    // Back to the available list at its alphabetical place, highlighted.
    m_saves = 0;
    // Deselecting puts the person back where the available list had it, highlighted at the same
    // index.
    window.lstSelected->setCurrentRow(0);
    window.cmdDeselect->click();
    EXPECT_EQ(textsOf(window.lstAvailable), offered);
    EXPECT_EQ(highlightedRow(window.lstAvailable), offered.indexOf(renamedText()));
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));
    window.cmdSave->click();
    EXPECT_TRUE(stored(Owner, 2026).empty());
    EXPECT_EQ(m_saves, 1);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, ListsNamesAsTheyAreReadAndPutsAMovedOneBackInItsPlace)
{
    const ChooserCase& c = GetParam();
    for (const auto& [key, surname] : c.accented)
        renamePerson(key, surname);
    chooser::PersonChooserWindow& window = open();
    // Names starting with accented letters sit among plain ones, and a lower-case "van" sorts
    // among the V names.
    EXPECT_EQ(textsOf(window.lstAvailable), c.readOrder);

    // Selecting and deselecting the first renamed person must put it back in the same place,
    // highlighted.
    const auto& [moved, surname] = c.accented.front();
    highlight(window.lstAvailable, moved);
    window.cmdSelect->click();
    window.lstSelected->setCurrentRow(0);
    window.cmdDeselect->click();
    EXPECT_EQ(textsOf(window.lstAvailable), c.readOrder);
    EXPECT_TRUE(textsOf(window.lstAvailable).at(highlightedRow(window.lstAvailable)).startsWith(surname));
    EXPECT_TRUE(dialogs().boxes().empty());
}

// A window whose lists cannot both be read closes after its one report: the
// stored choice would be saved over, or a choice offered that was never read.
TEST_P(PanelChooserTest, AChooserWhoseListsCannotBeReadCloses)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.current);
    // Reading a person fails: the person table becomes a view whose surname
    // of that person is no valid JSON. The stored person is read by both
    // lists, the other one by the available list alone.
    const struct {
        qint64 unreadable;
        QString procedure;
    } cases[] = {
        {c.current, u"Procedure: Load Selected "_s},
        {c.other, u"Procedure: Load Available "_s},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.procedure.toStdString());
        const bool staff = c.window == EducatorWindow::ResourcePerson;
        const QString table = staff ? u"StaffMembers"_s : u"Educators"_s;
        const QString key = staff ? u"StaffID"_s : u"EdID"_s;
        {
            db::Connection connection;
            connection.open(gSchoolDbPath, settings::DatabasePassword());
            // From the second case on, the earlier view is dropped and the real table renamed
            // back, so each case starts from the table.
            if (connection.tableExists(u"StoredPersons"_s))
                db::executeScript(connection, u"DROP VIEW %1; ALTER TABLE StoredPersons RENAME TO %1;"_s.arg(table));
            QStringList columns;
            // Passes every column through the view as it is except the surname, which becomes an
            // invalid JSON call for the one key, so reading that row fails.
            for (db::Recordset rs = connection.query(u"PRAGMA table_info(%1)"_s.arg(table)); !rs.eof(); rs.moveNext()) {
                const QString column = rs.text(u"name"_s);
                columns << (column == u"SName"_s ? u"CASE WHEN %1 = %2 THEN json('broken') ELSE SName END AS SName"_s.arg(
                                                       key)
                                                       .arg(failing.unreadable)
                                                 : db::quoteName(column));
            }
            // The table moves aside and the view takes its name, so the chooser's reads go through
            // the view.
            connection.execute(u"ALTER TABLE %1 RENAME TO StoredPersons"_s.arg(table));
            connection.execute(u"CREATE VIEW %1 AS SELECT %2 FROM StoredPersons"_s.arg(table, columns.join(u", "_s)));
        }

        // The window closes after its error report, before the user can act.
        dialogs().clear();
        // Ok answers the single error report.
        dialogs().queueAnswer(Answer::Ok);
        chooser::PersonChooserWindow& window = make(Owner);
        AsUserAction([&window] { window.show(); });
        EXPECT_FALSE(window.isVisible());
        // A window closed this way reports Rejected, and the stored choice and save count are
        // untouched.
        EXPECT_EQ(window.result(), QDialog::Rejected);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(failing.procedure))
            << dialogs().boxes()[0].prompt.toStdString();
        EXPECT_EQ(stored(Owner, 2026), std::vector<qint64>{c.current});
        EXPECT_EQ(m_saves, 0);
    }
    dialogs().clear();
}

// A choice made before midnight of 31 December and saved after it is stored
// under the year the window read its lists in; so is every later Save.
TEST_P(PanelChooserTest, AChoiceSavedAfterNewYearsMidnightKeepsTheYearItWasReadIn)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.current);
    // setNow fixes the clock; the lists are read in the last minute of a year.
    setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    chooser::PersonChooserWindow& window = open();
    window.lstSelected->setCurrentRow(0);
    window.cmdDeselect->click();
    highlight(window.lstAvailable, c.other);
    window.cmdSelect->click();

    // The clock passes midnight before Save; the row still goes under the year read at opening,
    // and none under the new one.
    setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 1)));
    window.cmdSave->click();
    // prompts().front() is only read when the check fails, to show the unexpected message.
    EXPECT_TRUE(dialogs().boxes().empty()) << dialogs().prompts().front().toStdString();
    EXPECT_EQ(stored(Owner, 2026), std::vector<qint64>{c.other});
    EXPECT_TRUE(stored(Owner, 2027).empty());
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));

    // A second save after midnight also works on the year read at opening, emptying it; two saves
    // were signalled in all.
    window.lstSelected->setCurrentRow(0);
    window.cmdDeselect->click();
    window.cmdSave->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_TRUE(stored(Owner, 2026).empty());
    EXPECT_EQ(m_saves, 2);
}

TEST_P(PanelChooserTest, FailedSaveLosesNothing)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.current);
    // The trigger aborts any insert of the other person into this chooser's table, making the save
    // fail.
    execute(u"CREATE TRIGGER refuse_member BEFORE INSERT ON %1 WHEN NEW.%2 = %3 "
            u"BEGIN SELECT RAISE(ABORT, 'member refused'); END"_s.arg(
                db::quoteName(c.choiceTable), db::quoteName(c.memberColumn), QString::number(c.other)));
    chooser::PersonChooserWindow& window = open();

    window.lstSelected->setCurrentRow(0);
    window.cmdDeselect->click();
    highlight(window.lstAvailable, c.other);
    window.cmdSelect->click();
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();

    ASSERT_EQ(dialogs().boxes().size(), 1u);
    // The error box's title starts with "Error : " and its prompt ends with the window name and
    // the save routine's label.
    EXPECT_TRUE(dialogs().boxes()[0].title.startsWith(u"Error : "_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.endsWith(u"\r\nLocation: "_s + c.windowName + u"\r\nProcedure: "_s +
                                                     c.saveLabel))
        << dialogs().boxes()[0].prompt.toStdString();
    // The old member is still stored, the edits stay marked and no save is signalled.
    EXPECT_EQ(stored(Owner, 2026), std::vector<qint64>{c.current});
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));
    EXPECT_EQ(m_saves, 0);
    dialogs().clear();

    // Once the database takes the row again, the same choice saves.
    execute(u"DROP TRIGGER refuse_member"_s);
    // The same list saves once the trigger is gone.
    window.cmdSave->click();
    EXPECT_EQ(stored(Owner, 2026), std::vector<qint64>{c.other});
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    EXPECT_EQ(m_saves, 1);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, RefusesToOverwriteAnotherUsersChoice)
{
    const ChooserCase& c = GetParam();
    chooser::PersonChooserWindow& window = open();
    // Another user chooses meanwhile and saves first.
    store(Owner, 2026, c.other);

    // The window read no choice at opening, so its save finds the row the other user wrote and
    // refuses.
    highlight(window.lstAvailable, c.current);
    window.cmdSelect->click();
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();

    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"User Message"_s);
    expectOneMessage(u"Another user has changed this data since it was opened; your changes were not saved."_s);
    EXPECT_EQ(stored(Owner, 2026), std::vector<qint64>{c.other});
    EXPECT_EQ(keysOf(window.lstSelected), std::vector<qint64>{c.current});
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));
    EXPECT_EQ(m_saves, 0);

    // Opened again, the window shows the other user's choice and saves over it.
    chooser::PersonChooserWindow& again = open();
    // The new window replaces the first one, reads the other user's choice and may then save over
    // it.
    EXPECT_EQ(keysOf(again.lstSelected), std::vector<qint64>{c.other});
    again.lstSelected->setCurrentRow(0);
    again.cmdDeselect->click();
    again.cmdSave->click();
    EXPECT_TRUE(stored(Owner, 2026).empty());
    EXPECT_FALSE(IsButtonMarked(again.cmdSave));
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, PrintsTheSheetWithItsMembers)
{
    const ChooserCase& c = GetParam();
    store(Owner, 2026, c.current);
    store(Owner, 2026, c.other);
    store(Owner, 2026, c.archived);
    chooser::PersonChooserWindow& window = open();
    grid::GridSheet& sheet = *window.gridDetails;
    const QStringList members = textsOf(window.lstSelected);
    ASSERT_EQ(members.size(), 3);
    // Screen borders of the nine fixed rows, compared after printing.
    const Borders screenBorders = bordersOf(sheet, 9);

    struct DuringOutput {
        int rows = 0;
        QStringList texts;  // A10, A11, D11, A12
        std::vector<Span> spans;
        grid::CellBorder firstCell;
        grid::CellBorder lastRow;
    } during;
    const QString pdf = tempPath(u"members.pdf"_s);
    // Runs inside the print dialog's modal loop: records the sheet as handed over, chooses the PDF
    // printer, answers the page-count question and the file dialog, and prints.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->pGrid, &sheet);
        during.rows = sheet.RowCount();
        during.texts = {sheet.GetCellText(1, 10), sheet.GetCellText(1, 11), sheet.GetCellText(4, 11),
                        sheet.GetCellText(1, 12)};
        during.spans = {spanAt(sheet, 7, 10), spanAt(sheet, 3, 11), spanAt(sheet, 7, 11), spanAt(sheet, 6, 12)};
        during.firstCell = grid::GridSheetReader(sheet).GetCellBorder(1, 1, grid::Side::Top);
        during.lastRow = grid::GridSheetReader(sheet).GetCellBorder(5, 12, grid::Side::Bottom);
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueFile(pdf);
        dialog->cmdPrint->click();
    });
    window.cmdPrint->click();

    // A leading space, the data year set in SetUp, the section word and the member count, here 3.
    const QString title = u" 2025"_s + c.sectionWord + u"3)"_s;
    // Nine fixed rows plus a title row and two member rows, since three members fill two rows, two
    // per row.
    EXPECT_EQ(during.rows, 12);
    EXPECT_EQ(during.texts, (QStringList{title, u" "_s + members[0], u" "_s + members[1], u" "_s + members[2]}));
    // The title spans all seven columns; on member rows the left name spans columns 1 to 3 and the
    // right one columns 4 to 7, also where row 12's right half is empty.
    EXPECT_EQ(during.spans, (std::vector<Span>{{1, 10, 7}, {1, 11, 3}, {4, 11, 4}, {4, 12, 4}}));
    EXPECT_EQ(during.firstCell.style, grid::BorderStyle::FineSolid);
    EXPECT_EQ(during.lastRow.style, grid::BorderStyle::FineSolid);

    // Afterwards the sheet is as it was.
    EXPECT_EQ(sheet.RowCount(), 9);
    EXPECT_EQ(bordersOf(sheet, 9), screenBorders);

    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(c.printTitle)) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(title.trimmed())) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"(Archived)"_s));
    for (const QString& member : {c.currentText, c.otherText})
        EXPECT_TRUE(pages[0].contains(member.section(u' ', 0, -3))) << member.toStdString();
    EXPECT_TRUE(pages[0].contains(u"2026/03/03"_s));
    EXPECT_EQ(dialogs().boxes().size(), 1u) << "only the page-count question";
}

TEST_P(PanelChooserTest, ExportsTheSheetWithItsMembers)
{
    const ChooserCase& c = GetParam();
    renamePerson();
    store(Owner, 2026, c.renamed);
    chooser::PersonChooserWindow& window = open();
    grid::GridSheet& sheet = *window.gridDetails;
    const Borders screenBorders = bordersOf(sheet, 9);

    const QString file = tempPath(u"export.xls"_s);
    dialogs().queueFile(file);
    window.cmdExport->click();

    ASSERT_EQ(dialogs().fileDialogs().size(), 1u);
    // The proposed name is built from the export title of the owner and the time stamp.
    EXPECT_EQ(dialogs().fileDialogs()[0].fileName, u"Hollin v1.1.0 - "_s + c.exportTitle + u"  - 2026-03-03 21-05.xls"_s);
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(sheet.RowCount(), 9);
    EXPECT_EQ(bordersOf(sheet, 9), screenBorders);
    EXPECT_TRUE(sheet.isVisible());

    ReadBook book;
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{c.sheetName});
    QMap<int, QString> firstColumn;  // row -> text
    for (const ReadCell& cell : book.cells) {
        if (cell.col == 0)
            firstColumn[cell.row] = cell.text;
    }
    const QString title = u" 2025"_s + c.sectionWord + u"1)"_s;
    // key gives -1 when no row holds the title.
    const int titleRow = firstColumn.key(title, -1);
    // Read rows count from 0, so the title on sheet row 10 is row 9; with one member, the row
    // after it is the last with text in the first column.
    ASSERT_GE(titleRow, 9) << firstColumn.values().join(u'|').toStdString();
    EXPECT_EQ(firstColumn.lastKey(), titleRow + 1);
    EXPECT_EQ(firstColumn.value(titleRow + 1), u" "_s + renamedText());
    // Eight rows above the title is sheet row 2, whose first cell is the educator code label.
    EXPECT_EQ(firstColumn.value(titleRow - 8), u" 3.2 Educator Code"_s);
}

TEST_P(PanelChooserTest, ShowsTheEducatorsDetails)
{
    chooser::PersonChooserWindow& window = open(fixture::DOliveira);
    const grid::GridSheet& sheet = *window.gridDetails;
    EXPECT_EQ(sheet.objectName(), u"gridEducator"_s);
    EXPECT_EQ(window.frameDetails->objectName(), u"frameEducator"_s);
    ASSERT_EQ(sheet.ColCount(), 7);
    ASSERT_EQ(sheet.RowCount(), 9);
    // Column 0 and row 0 have zero size, leaving columns 1 to 7 and rows 1 to 9 in view.
    EXPECT_EQ(sheet.ColWidth(0), 0);
    EXPECT_EQ(sheet.RowHeight(0), 0);
    const std::array<int, 7> widths = {2715, 1335, 960, 990, 1140, 3100, 400};
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(sheet.ColWidth(col), widths[col - 1]) << col;

    db::Connection school;
    school.open(gSchoolDbPath, settings::DatabasePassword());
    // The ID number is read from the database rather than written into the expected cells, and
    // must be 13 characters.
    const QString idNumber =
        school.query(u"SELECT IDNumber FROM Educators WHERE EdID = ?"_s, {fixture::DOliveira}).text(u"IDNumber"_s);
    ASSERT_EQ(idNumber.size(), 13);

    struct Cell {
        Span span;
        QString text;
        bool label;
    };
    // Each cell by its span, expected text and whether it is a label, which decides the background
    // expected.
    const Cell cells[] = {
        {{1, 1, 6},
         u" 3.1 Personnel Category ( 1=Principal; 2=Deputy Principal; 3=HOD; 4=Educator; 5=Special Educator;"
         u"6=Remedial Educator;7=Other )"_s,
         true},
        {{7, 1, 1}, u"4"_s, false},
        {{1, 2, 1}, u" 3.2 Educator Code"_s, true},
        {{2, 2, 6}, u" ED0013"_s, false},
        {{1, 3, 1}, u" 3.3 Title"_s, true},
        {{2, 3, 1}, u" Mr"_s, false},
        {{3, 3, 1}, u" 3.4 Initials"_s, true},
        {{4, 3, 1}, u" M"_s, false},
        {{5, 3, 1}, u" 3.5 Surname"_s, true},
        {{6, 3, 2}, u" D'Oliveira"_s, false},
        {{1, 4, 1}, u" 3.6 Persal Number"_s, true},
        {{2, 4, 1}, u" 08021947"_s, false},
        {{3, 4, 3}, u" 3.7 ID Number or Passport Number"_s, true},
        {{6, 4, 2}, u" "_s + idNumber, false},
        {{1, 5, 1}, u" 3.8 SACE Number"_s, true},
        {{2, 5, 1}, u" 6090477"_s, false},
        {{3, 5, 4}, u" 3.9 Gender (1=Male; 2= Female)"_s, true},
        {{7, 5, 1}, u"1"_s, false},
        {{1, 6, 1}, u" 3.10 BirthDate"_s, true},
        {{2, 6, 1}, u" 1982/07/07"_s, false},
        {{3, 6, 4}, u" 3.11 Population Group (1=Black African; 2=Coloured; 3=Indian; 4=White; 5=Other)"_s, true},
        {{7, 6, 1}, u"5"_s, false},
        {{1, 7, 1}, u" 3.12 Cellphone"_s, true},
        {{2, 7, 1}, u" 0825501013"_s, false},
        {{3, 7, 2}, u" 3.13 Home telephone"_s, true},
        {{5, 7, 1}, u" 0123401013"_s, false},
        {{6, 7, 1}, u" 3.14 Post Level (1,2)"_s, true},
        {{7, 7, 1}, u"01"_s, false},
        {{1, 8, 1}, u" 3.15 Qualification"_s, true},
        {{2, 8, 6}, u" B.Ed"_s, false},
        {{1, 9, 6},
         u" 3.16 Qualification Type (1=Professional Diploma/Certificate; 2=Academic Degree; 3=Professional Degree; "
         u"4=Technical diploma/Certificate)"_s,
         true},
        {{7, 9, 1}, u"3"_s, false},
    };
    const QColor labelColour(0xFF, 0xC2, 0xA6);
    // Background and lock are read at the grid's cursor, so the cursor is moved to each cell's
    // anchor with block mode off first.
    grid::GridSheet& cursor = *window.gridDetails;
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.text.toStdString());
        EXPECT_EQ(sheet.GetCellText(cell.span.col, cell.span.row), cell.text);
        // Every cell of the span belongs to it.
        for (int col = cell.span.col; col < cell.span.col + cell.span.cols; ++col)
            EXPECT_EQ(spanAt(sheet, col, cell.span.row), cell.span) << col;
        cursor.setBlockMode(false);
        cursor.setCursorCol(cell.span.col);
        cursor.setCursorRow(cell.span.row);
        EXPECT_EQ(cursor.CellBackColour().rgb(), cell.label ? labelColour.rgb() : QColor(Qt::white).rgb());
        EXPECT_TRUE(grid::GridSheetReader(cursor).CellLocked());
        EXPECT_EQ(grid::GridSheetReader(sheet).GetCellBorder(cell.span.col, cell.span.row, grid::Side::Left).style, grid::BorderStyle::Solid);
    }
    // The sheet is protected as a whole.
    EXPECT_TRUE(sheet.Protect());

    // A birth date that is not eight characters long is left blank.
    chooser::PersonChooserWindow& other = open(fixture::ShortBirthDate);
    EXPECT_EQ(other.gridDetails->GetCellText(2, 6), QString());
    EXPECT_EQ(other.gridDetails->GetCellText(6, 3), u" Sithole"_s);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_P(PanelChooserTest, RefusesAnEducatorItCannotLoad)
{
    const ChooserCase& c = GetParam();
    struct Opening {
        qint64 educator;
        bool opens;
    };
    // The unknown key 9999 never opens; the archived educator opens only where the case allows it.
    for (const Opening opening : {Opening{9999, false}, Opening{fixture::ArchivedPostLevel1, c.opensArchivedEducator}}) {
        SCOPED_TRACE(opening.educator);
        chooser::PersonChooserWindow& window = make(opening.educator);
        QString surname;
        if (opening.opens) {
            // Once the window is shown, the posted call reads the surname cell and clicks Done,
            // which ends exec.
            QTimer::singleShot(0, &window, [&] {
                surname = window.gridDetails->GetCellText(6, 3);
                window.cmdDone->click();
            });
        } else {
            dialogs().queueAnswer(Answer::Ok);
        }
        // exec returns Rejected both when loading fails and when Done closes the window.
        EXPECT_EQ(window.exec(), QDialog::Rejected);
        EXPECT_FALSE(window.isVisible());
        if (opening.opens) {
            EXPECT_EQ(surname, u" Zulu"_s);
            EXPECT_TRUE(dialogs().boxes().empty());
        } else {
            expectOneMessage(u"Error Loading Selected Educator"_s);
        }
        dialogs().clear();
    }
}

TEST_P(PanelChooserTest, AChoiceMadeIsNeverLeftWithoutAQuestion)
{
    const ChooserCase& c = GetParam();
    // Each call opens a fresh chooser and gives the helper its Done button, an edit that selects
    // the other person, a check that the edit is still there and a check that Save is marked.
    ExpectEveryWayOutAsksWhileUnsaved(dialogs(), [&] {
        chooser::PersonChooserWindow* window = &open();
        return UnsavedWindowProbe{window, window->cmdDone,
                                  [=] {
                                      highlight(window->lstAvailable, c.other);
                                      window->cmdSelect->click();
                                  },
                                  [=] { return keysOf(window->lstSelected) == std::vector<qint64>{c.other}; },
                                  [=] { return IsButtonMarked(window->cmdSave); }};
    });
}

// Each test name ends in the case's name, so results read per chooser.
INSTANTIATE_TEST_SUITE_P(BothPanels, PanelChooserTest, ::testing::Values(appraiserCase(), resourcePersonCase()),
                         [](const ::testing::TestParamInfo<ChooserCase>& param) { return std::string(param.param.name); });

}  // namespace
