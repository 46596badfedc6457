/*
 * Checks the development-needs score summary. An educator's header, qualified subjects and this
 * year's appraisal scores are read from the test school database and written into a grid sheet
 * whose column groups depend on the post-level family. The helpers insert scores and titles, and
 * fill then runs build, header, subjects and placement in that order. Cells are checked by
 * spreadsheet column letters. Row 1 holds the header, row 2 the subjects, row 4 the standard, row
 * 5 the item number, row 6 the item letter, row 7 the score and row 8 the group total.
 */
#include "appraisal/devneeds/EducatorScoreSummary.h"
#include "appraisal/devneeds/ScoreSummaryGrid.h"
#include "appraisal/register/RegisterTestSchool.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace devneeds;
namespace fx = schooldb::fixture;

namespace {

// Column number of letters: "A" 1, "AA" 27.
int col(QStringView letters)
{
    int number = 0;
    // Letters act as base-26 digits with no zero, so "BC" gives 2*26+3 = 55 and "BP" gives 2*26+16
    // = 68. Only uppercase A to Z give meaningful numbers.
    for (QChar letter : letters)
        number = number * 26 + (letter.unicode() - u'A' + 1);
    return number;
}

}  // namespace

class EducatorScoreSummaryTest : public RegisterTestSchool {
protected:
    // The year defaults to the fixture's Year, so passing another year tests that old scores are
    // filtered out. The score is a db::Value so that a test can store db::Null.
    void score(int edId, int standard, int item, const db::Value& annual, int year = Year)
    {
        school().execute(u"INSERT INTO Telvo_Educator_Appraisal (DataYear, EdID, StandardID, CriteriaID, "
                         u"AnnualAppraiser) VALUES (?, ?, ?, ?, ?)"_s,
                         {year, edId, standard, item, annual});
    }
    void setTitles(int edId, const QString& actual, const QString& acting)
    {
        school().execute(u"UPDATE Educators SET Actual = ?, Acting = ? WHERE EdID = ?"_s, {actual, acting, edId});
    }
    SummaryEducator educator(int edId)
    {
        const std::optional<SummaryEducator> read = ReadSummaryEducator(school(), edId);
        // A missing educator fails the check but still returns a default, so the test goes on and
        // reports its other failures.
        EXPECT_TRUE(read.has_value()) << edId;
        return read.value_or(SummaryEducator{});
    }
    // The educator read first carries the principal flag, which sets how many standards are read.
    std::vector<SummaryScore> scores(int edId) { return ReadSummaryScores(school(), educator(edId), edId, Year); }

    // A summary of the family filled as the window fills it; false when a
    // score had no group.
    bool fill(grid::GridSheet& grid, SummaryFamily family, int edId)
    {
        const SummaryLayout& layout = LayoutOf(family);
        BuildSummaryGrid(grid, layout);
        WriteSummaryHeader(grid, layout, educator(edId), u"2026"_s);
        WriteSummarySubjects(grid, JoinSubjects(ReadQualifiedSubjects(school(), edId), u" "_s));
        // Placement comes last, so header and subjects are already written even when it returns
        // false.
        return PlaceSummaryScores(grid, layout, scores(edId));
    }
    static QString at(const grid::GridSheet& grid, QStringView column, int row)
    {
        return grid.GetCellText(col(column), row);
    }
};

// Each case scores a different educator, so scores written to the shared database by earlier cases
// do not reach later ones.
TEST_F(EducatorScoreSummaryTest, EachFamilyShowsTheEducatorAndScoresUnderTheirStandards)
{
    struct Case {
        int edId;
        SummaryFamily family;
        int colCount;
        QString postLevel;
        QString yearCell;  // empty: the family shows no year
        // (standard, item, score) and the column it lands in
        std::vector<std::tuple<int, int, int, QString>> placed;
        std::vector<std::pair<QString, QString>> totals;  // first column of a group, its total
    };
    // A score lands at its group's first column plus its rank minus one. For post level 2,
    // standard 6 starts at AN (40), so item 19 lands at 40+18 = 58, BF, the last of its 58
    // columns. Totals sum a group: standard 1 of post level 1 gives 2+4 = 6 at B, and standard 3
    // at U has no scores and shows 0.
    const Case cases[] = {
        {fx::SpecialEducator, SummaryFamily::PostLevel1, 39, u"01"_s, QString(),
         {{1, 1, 2, u"B"_s}, {1, 7, 4, u"H"_s}, {2, 1, 3, u"I"_s}, {5, 3, 1, u"AM"_s}},
         {{u"B"_s, u"6"_s}, {u"I"_s, u"3"_s}, {u"U"_s, u"0"_s}, {u"AK"_s, u"1"_s}}},
        {fx::HodA, SummaryFamily::PostLevel2, 58, u"02"_s, u"AS"_s,
         {{4, 9, 2, u"AJ"_s}, {6, 1, 3, u"AN"_s}, {6, 19, 4, u"BF"_s}},
         {{u"AB"_s, u"2"_s}, {u"AN"_s, u"7"_s}}},
        {fx::DeputyA, SummaryFamily::PostLevels3to5, 78, u"03"_s, u"AS"_s,
         {{1, 15, 3, u"P"_s}, {5, 13, 2, u"BO"_s}, {5, 18, 4, u"BP"_s}, {7, 5, 1, u"BZ"_s}},
         {{u"BC"_s, u"6"_s}, {u"BV"_s, u"1"_s}}},
    };
    for (const Case& c : cases) {
        for (const auto& [standard, item, value, column] : c.placed)
            score(c.edId, standard, item, value);
        grid::GridSheet grid;
        ASSERT_TRUE(fill(grid, c.family, c.edId)) << c.edId;
        EXPECT_EQ(grid.ColCount(), c.colCount);
        EXPECT_EQ(grid.RowCount(), 8);
        EXPECT_EQ(at(grid, u"A", 1), u"Educator:"_s);
        EXPECT_EQ(at(grid, u"B", 1), educator(c.edId).name);
        EXPECT_FALSE(at(grid, u"AA", 1).isEmpty());
        EXPECT_EQ(at(grid, u"W", 1), u"Persal:"_s);
        EXPECT_EQ(at(grid, u"AE", 1), u"Post level:"_s);
        EXPECT_EQ(at(grid, u"AJ", 1), c.postLevel);
        // Only post level 1 has no year, so AP stays empty there; the others put the label at AP
        // and the year at AS.
        if (c.yearCell.isEmpty()) {
            EXPECT_EQ(at(grid, u"AP", 1), QString());
        } else {
            EXPECT_EQ(at(grid, u"AP", 1), u"Year:"_s);
            EXPECT_EQ(at(grid, c.yearCell, 1), u"2026"_s);
        }
        for (const auto& [standard, item, value, column] : c.placed) {
            EXPECT_EQ(at(grid, column, 4), u"PS "_s + QString::number(standard)) << c.edId << ' ' << column.toStdString();
            EXPECT_EQ(at(grid, column, 5), QString::number(item)) << column.toStdString();
            EXPECT_EQ(at(grid, column, 7), QString::number(value)) << column.toStdString();
        }
        // Each total sits in row 8 of its group's first column.
        for (const auto& [column, total] : c.totals)
            EXPECT_EQ(at(grid, column, 8), total) << c.edId << ' ' << column.toStdString();
    }
}

TEST_F(EducatorScoreSummaryTest, TheFixedLayoutOfTheGroups)
{
    grid::GridSheet grid;
    // Standard 1 is split into two runs whose letters restart: B to J as a to i, then K to P as a
    // to f, 15 columns in all. This is why item 15 of the earlier case lands at P.
    BuildSummaryGrid(grid, LayoutOf(SummaryFamily::PostLevels3to5));
    // Group boundaries: the header texts and the letters restarting at "a"
    // under each heading.
    const std::vector<std::tuple<QString, QString, QString>> cells{
        {u"B"_s, u"PS 1"_s, u"a"_s},  {u"J"_s, u"PS 1"_s, u"i"_s},  {u"K"_s, u"PS 1"_s, u"a"_s},
        {u"P"_s, u"PS 1"_s, u"f"_s},  {u"Q"_s, u"PS 2"_s, u"a"_s},  {u"BB"_s, u"PS 4"_s, u"b"_s},
        {u"BC"_s, u"PS 5"_s, u"a"_s}, {u"BP"_s, u"PS 5"_s, u"d"_s}, {u"BQ"_s, u"PS 6"_s, u"a"_s},
        {u"BZ"_s, u"PS 7"_s, u"e"_s}};
    for (const auto& [column, header, letter] : cells) {
        EXPECT_EQ(at(grid, column, 4), header) << column.toStdString();
        EXPECT_EQ(at(grid, column, 6), letter) << column.toStdString();
    }
    int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
    // The row-8 total of standard 5 merges 14 columns, BC (55) to BP (68), which is exactly the
    // width of its group.
    ASSERT_TRUE(grid.GetCellSpan(col(u"BC"), 8, anchorCol, anchorRow, cols, rows));
    EXPECT_EQ(cols, 14);
    // In row 2, BP anchors its own merge three rows high, while BO lies inside a merge anchored at
    // B.
    ASSERT_TRUE(grid.GetCellSpan(col(u"BP"), 2, anchorCol, anchorRow, cols, rows));
    EXPECT_EQ(anchorCol, col(u"BP"));
    EXPECT_EQ(rows, 3);
    ASSERT_TRUE(grid.GetCellSpan(col(u"BO"), 2, anchorCol, anchorRow, cols, rows));
    EXPECT_EQ(anchorCol, col(u"B"));
    EXPECT_EQ(grid.ColWidth(1), 1725);
    EXPECT_EQ(grid.ColWidth(col(u"BP")), 195);
    EXPECT_EQ(grid.ColWidth(col(u"BZ")), 225);
    EXPECT_EQ(grid.ColWidth(col(u"BA")), 180);
    EXPECT_EQ(grid.RowHeight(2), 450);
    // GridSheetReader reads the cell under the cursor, so the cursor must be moved to BC8 first.
    grid.setCursorCol(col(u"BC"));
    grid.setCursorRow(8);
    // The total is a formula over the group's score row, and it is locked against editing.
    EXPECT_EQ(grid::GridSheetReader(grid).CellFormula(), u"sum(BC7:BP7)"_s);
    EXPECT_TRUE(grid::GridSheetReader(grid).CellLocked());
}

TEST_F(EducatorScoreSummaryTest, ItemsTakeTheirRankAndAnItemBeyondItsGroupIsLeftOut)
{
    // Standard 5 of post level 2 has a fourth item in a group three columns
    // wide: it must not write over standard 6's first column.
    school().execute(u"INSERT INTO Telvo_PerformanceCriterias (StandardID, CriteriaID, CriteriaLetter, Criteria, "
                     u"CriteriaNo) VALUES (5, 4, 'd', 'x', 1)"_s);
    score(fx::HodA, 5, 3, 2);
    score(fx::HodA, 5, 4, 3);
    score(fx::HodA, 6, 1, 1);
    score(fx::HodA, 6, 99, 4);  // no such item: no place
    // The third field is the item's rank within its standard, which need not equal the item
    // number. Item 99 has no criterion row, so it is dropped when the scores are read.
    EXPECT_EQ(scores(fx::HodA), (std::vector<SummaryScore>{{5, 3, 3, 2}, {5, 4, 4, 3}, {6, 1, 1, 1}}));
    grid::GridSheet grid;
    // A rank beyond its group is skipped without failing; only a standard with no group makes fill
    // return false.
    ASSERT_TRUE(fill(grid, SummaryFamily::PostLevel2, fx::HodA));
    // AK is 37, so rank 3 lands at 37+2 = 39, AM. Rank 4 would land at 40, AN, which belongs to
    // standard 6.
    EXPECT_EQ(at(grid, u"AM", 7), u"2"_s);
    EXPECT_EQ(at(grid, u"AN", 4), u"PS 6"_s);
    EXPECT_EQ(at(grid, u"AN", 5), u"1"_s);
    EXPECT_EQ(at(grid, u"AN", 7), u"1"_s);
    // The total of 2 shows that the left-out item 4, with score 3, is not counted either.
    EXPECT_EQ(at(grid, u"AK", 8), u"2"_s);
    EXPECT_EQ(at(grid, u"AN", 8), u"1"_s);

    // Post levels 3 to 5: standard 5's item 18 is its fourteenth item.
    score(fx::PostLevel5, 5, 18, 3);
    // Rank 14 lands at 55+13 = 68, BP, matching where the first test placed item 18.
    EXPECT_EQ(scores(fx::PostLevel5), (std::vector<SummaryScore>{{5, 18, 14, 3}}));
}

TEST_F(EducatorScoreSummaryTest, OnlyThisYearsScoresAboveZeroUpToTheStandardsLimit)
{
    // Each of the first four is excluded for one reason: last year's score, a zero, a null, and
    // standard 6 above the limit of 5 for a non-principal.
    score(fx::SpecialEducator, 1, 1, 3, Year - 1);
    score(fx::SpecialEducator, 1, 2, 0);
    score(fx::SpecialEducator, 1, 3, db::Null());
    score(fx::SpecialEducator, 6, 1, 2);  // beyond post level 1's five standards
    score(fx::SpecialEducator, 1, 4, 2);
    EXPECT_EQ(scores(fx::SpecialEducator), (std::vector<SummaryScore>{{1, 4, 4, 2}}));
    grid::GridSheet grid;
    ASSERT_TRUE(fill(grid, SummaryFamily::PostLevel1, fx::SpecialEducator));
    // C is the column of rank 2; item 2 scored 0, so nothing is written there.
    EXPECT_EQ(at(grid, u"C", 5), QString());
    EXPECT_EQ(at(grid, u"C", 7), QString());
    // The total holds only item 4's score.
    EXPECT_EQ(at(grid, u"B", 8), u"2"_s);
}

TEST_F(EducatorScoreSummaryTest, APrincipalReadsAllSevenStandardsWhateverTheLetterCase)
{
    // Either Actual or Acting may carry the title, padded with spaces or in any case. "Deputy
    // Principal" does not count, so the whole title must match rather than merely contain the
    // word.
    const std::vector<std::tuple<QString, QString, bool>> titles{
        {u"Principal"_s, QString(), true},      {u"Educator"_s, u" principal "_s, true},
        {u"PRINCIPAL"_s, QString(), true},      {u"Deputy Principal"_s, QString(), false},
        {u"Educator"_s, u"HOD"_s, false}};
    for (const auto& [actual, acting, principal] : titles) {
        setTitles(fx::SpecialEducator, actual, acting);
        const SummaryEducator read = educator(fx::SpecialEducator);
        EXPECT_EQ(read.principal, principal) << actual.toStdString() << '/' << acting.toStdString();
        EXPECT_EQ(StandardsLimit(read), principal ? 7 : 5);
    }
    // A principal at post level 1 with scores of standard 6: its grid has no
    // group for them.
    setTitles(fx::SpecialEducator, u"Principal"_s, QString());
    score(fx::SpecialEducator, 1, 1, 2);
    score(fx::SpecialEducator, 6, 1, 2);
    grid::GridSheet grid;
    // Standard 6 is now within the limit of 7 and is read, but the post level 1 grid has groups
    // only for standards 1 to 5.
    EXPECT_FALSE(fill(grid, SummaryFamily::PostLevel1, fx::SpecialEducator));
    EXPECT_EQ(at(grid, u"B", 7), u"2"_s);  // what came before stays
}

TEST_F(EducatorScoreSummaryTest, SubjectsQualifiedToTeachAndOnePerLine)
{
    QStringList names = ReadQualifiedSubjects(school(), fx::Profile6Educator);
    // Names come back in alphabetical order.
    EXPECT_EQ(names, (QStringList{u"English Home Language"_s, u"Mathematics"_s}));
    // The renamed subject still sorts before Mathematics, so the accented Ë sorts among the E's.
    school().execute(u"UPDATE Subjects SET Name = ? WHERE Id = ?"_s, {u"Ëngels Huistaal"_s, fx::subject::English4});
    EXPECT_EQ(ReadQualifiedSubjects(school(), fx::Profile6Educator),
              (QStringList{u"Ëngels Huistaal"_s, u"Mathematics"_s}))
        << "a name with an accent stands among its letter";
    EXPECT_EQ(ReadQualifiedSubjects(school(), fx::NoSpecialisation), QStringList());
    EXPECT_EQ(ReadQualifiedSubjects(school(), fx::HodA), QStringList{u"Mathematics"_s});

    // The << operator also appends to names. With a one-space separator, items are joined by a
    // comma and two spaces.
    const QString joined = JoinSubjects(names << u"Arts and Culture"_s, u" "_s);
    EXPECT_EQ(joined, u"English Home Language,  Mathematics,  Arts and Culture"_s);
    // Passing true splits the joined items onto CRLF lines, and passing false joins them back
    // unchanged.
    const QString perLine = SubjectsOnePerLine(joined, u" "_s, true);
    EXPECT_EQ(perLine, u"English Home Language\r\nMathematics\r\nArts and Culture"_s);
    EXPECT_EQ(SubjectsOnePerLine(perLine, u" "_s, false), joined);
    // A single item gets no comma.
    EXPECT_EQ(JoinSubjects({u"Mathematics"_s}, u" "_s), u"Mathematics"_s);

    grid::GridSheet grid;
    // The return value is ignored because there are no scores. With no subjects, row 2 keeps the
    // layout's 450 height instead of growing.
    fill(grid, SummaryFamily::PostLevel1, fx::NoSpecialisation);
    EXPECT_EQ(at(grid, u"B", 2), QString());
    EXPECT_EQ(grid.RowHeight(2), 450);
}
