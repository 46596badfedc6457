/*
 * Guards the register's command table against rows that would leave a window unreachable or a
 * button unruled. faultsOf scans a table three ways: per window kind, per ruled button and per
 * row. It returns each fault as a readable sentence, and the first test expects none from the real
 * table. The second test copies the table, plants one fault per case through rowNamed, and expects
 * exactly one reported fault beginning with that case's text, so each check is shown to fire.
 */
#include "appraisal/register/EducatorWindowKinds.h"
#include "appraisal/register/RegisterCommandTable.h"
#include "support/EnumeratorName.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string text(QStringView view) { return view.toString().toStdString(); }

// What would go wrong in the register with the table: a kind of window that
// no row opens (no button for it, and the start-up never registers it); a
// button of the visibility rules that no row carries (the rules would hide
// nothing) or two rows carry; a row without a maker; an object name twice;
// rows of one window that disagree on its routine, maker or rule.
std::vector<std::string> faultsOf(std::span<const RegisterCommandRow> table)
{
    std::vector<std::string> faults;
    // The first row met for a window is the reference, and every later row of that window is
    // compared with it. So a window whose third row alone differs gets one fault naming the third
    // row and the first.
    for (int kind = 0; kind < EducatorWindowCount; ++kind) {
        const RegisterCommandRow* first = nullptr;
        for (const RegisterCommandRow& row : table) {
            if (row.window != static_cast<EducatorWindow>(kind))
                continue;
            if (first == nullptr) {
                first = &row;
                continue;
            }
            if (row.procedure != first->procedure || row.make != first->make ||
                row.prerequisite != first->prerequisite || row.panelTest != first->panelTest)
                faults.push_back(text(row.objectName) + " differs from " + text(first->objectName) +
                                 ": the rows of one window share its maker, routine and rule");
        }
        // A kind that matched no row at all; its wording comes from NoRowFault, whose start the
        // planted-fault test matches.
        if (first == nullptr)
            faults.push_back(NoRowFault(static_cast<EducatorWindow>(kind)));
    }
    // Counts rows per button. A row whose shownBy is empty counts for no button, so clearing it
    // drops that button to 0, and giving a second row the same button raises it to 2. Only a count
    // of exactly 1 passes.
    for (int button = 0; button < RegisterButtonCount; ++button) {
        std::size_t rows = 0;
        for (const RegisterCommandRow& row : table)
            rows += row.shownBy == static_cast<RegisterButton>(button) ? 1 : 0;
        if (rows != 1)
            faults.push_back("button " + EnumeratorName(static_cast<RegisterButton>(button)) + " in " +
                             std::to_string(rows) +
                             " rows: name it as shownBy in the one row of RegisterCommandTable.h that it shows and "
                             "hides");
    }
    std::set<QStringView> names;
    for (const RegisterCommandRow& row : table) {
        if (row.make == nullptr)
            faults.push_back(text(row.objectName) + " makes no window: name its window's maker in its row");
        // insert reports false for a name already seen, so every repeat of a name adds a fault;
        // the views compare by their text.
        if (!names.insert(row.objectName).second)
            faults.push_back(text(row.objectName) +
                             " twice: give each row of RegisterCommandTable.h a name of its own");
    }
    return faults;
}

// Planted faults edit this copy and leave the shared table as the other test reads it.
std::vector<RegisterCommandRow> copyOfTheTable()
{
    return {std::begin(RegisterCommandTable), std::end(RegisterCommandTable)};
}

// Throws rather than returning end when the name is absent, so a case naming a row the table lacks
// fails instead of planting nothing.
std::vector<RegisterCommandRow>::iterator rowNamed(std::vector<RegisterCommandRow>& rows, QStringView objectName)
{
    for (auto row = rows.begin(); row != rows.end(); ++row)
        if (row->objectName == objectName)
            return row;
    throw std::invalid_argument("no such row");
}

}  // namespace

TEST(RegisterCommandTableTest, EveryWindowAndEveryRuledButtonHasItsRow)
{
    EXPECT_EQ(faultsOf(RegisterCommandTable), std::vector<std::string>{});
}

TEST(RegisterCommandTableTest, APlantedFaultIsFound)
{
    const struct {
        const char* fault;
        void (*plant)(std::vector<RegisterCommandRow>&);
    } cases[] = {
        {"window DevelopmentNeeds has no row: add its row to RegisterCommandTable.h",
         [](auto& rows) { rows.erase(rowNamed(rows, u"cmdIdentifiedDevNeeds")); }},
        {"button PMCheckList in 0 rows", [](auto& rows) { rowNamed(rows, u"cmdPMCheckList")->shownBy = std::nullopt; }},
        {"button Resource in 2 rows", [](auto& rows) { rowNamed(rows, u"cmdEdit")->shownBy = RegisterButton::Resource; }},
        {"cmdPL makes no window", [](auto& rows) { rowNamed(rows, u"cmdPL")->make = nullptr; }},
        {"cmdWorkplan twice", [](auto& rows) { rowNamed(rows, u"cmdDEscChoice")->objectName = u"cmdWorkplan"; }},
        {"cmdScoreSheetPL3 differs from cmdScoreSheet",
         [](auto& rows) { rowNamed(rows, u"cmdScoreSheetPL3")->procedure = u"Check List Routine"; }},
    };
    for (const auto& c : cases) {
        std::vector<RegisterCommandRow> rows = copyOfTheTable();
        c.plant(rows);
        const std::vector<std::string> faults = faultsOf(rows);
        // Matches by prefix because each message goes on with advice. Exactly one match checks
        // both that the fault is found and that it is not reported twice.
        EXPECT_EQ(std::ranges::count_if(faults, [&](const std::string& fault) { return fault.starts_with(c.fault); }),
                  1)
            << c.fault;
    }
}
