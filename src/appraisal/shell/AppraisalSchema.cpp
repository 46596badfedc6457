/*
 * Turns a compact, string-based description of the twenty Telvo_ tables into TableDef values and
 * then into SQLite statements. kTables is parsed once, on the first call to TelvoTables, into a
 * static vector that TelvoTableNames and TelvoTable read; the set-up order lives separately in
 * kSetUpOrder. Every statement built here uses IF NOT EXISTS, so it can run on a database that
 * already holds some of the tables or indexes.
 */
#include "appraisal/shell/AppraisalSchema.h"

#include "platform/db/SqlNames.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {

// Family decides whether toTableDef gives a table the EdID, DataYear lookup index and sets its
// reference flag; Road alone decides madeBySetUp.
enum class Family { PerEducator, Reference };
enum class Road { SetUpAndTemplate, TemplateOnly };

// One table in the compact form the schema is written in: columns as
// "Name TYPE" joined by ", ", keys and indexes as column lists.
struct TableSource {
    const char* name;
    // toTableDef splits each entry at its first blank, so a name must not contain one while the
    // type may, as in "Timeframe TEXT(255)".
    const char* columns;
    // An empty string parses to an empty list, meaning no unique key index is made.
    const char* primaryKey;
    // Each listed column gets its own one-column index, not one index over all of them.
    const char* indexes;
    Family family;
    Road road;
};

// TelvoTables returns the tables in this order, so moving an entry changes the order callers of
// TelvoTables and TelvoTableNames see.
constexpr TableSource kTables[] = {
    {"Telvo_Educator_Desc",
     "DataYear LONG, EdID LONG, StandardID LONG, CriteriaID LONG, DateCompleted DATE, "
     "Status TEXT(20)",
     "", "DataYear, EdID, StandardID", Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_Educator_DevelopmentalNeeds", "DataYear LONG, EdID LONG, DevelopmentalNeeds MEMO",
     "", "DataYear, EdID", Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_Educator_FinalScore",
     "DataYear LONG, EdID LONG, StandardID LONG, FinalScore LONG, MidYearComments MEMO, "
     "AnnualComments MEMO",
     "", "DataYear, EdID, StandardID", Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_Educator_ResourcePerson", "DataYear LONG, EdID LONG, ResourcePerson_Member LONG",
     "DataYear, EdID, ResourcePerson_Member", "DataYear, EdID", Family::PerEducator,
     Road::SetUpAndTemplate},
    {"Telvo_Educator_SelfAppraisal",
     "DataYear LONG, EdID LONG, StandardID LONG, CriteriaID LONG, MidYearSelf LONG, "
     "AnnualSelf LONG, DateCompleted TEXT(255), MidYearComments MEMO, AnnualComments MEMO",
     "DataYear, EdID, StandardID, CriteriaID", "CriteriaID, DataYear, EdID, StandardID",
     Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_Educator_Workplan",
     "DataYear LONG, EdID LONG, StandardID LONG, KeyActivity MEMO, Targets MEMO, "
     "Timeframe TEXT(255), PerformanceIndicators MEMO, ContextualFactors MEMO, "
     "Datecompleted TEXT(255), CriteriaID LONG",
     "", "DataYear, EdID, StandardID", Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_OverallRemarks",
     "DataYear LONG, EdID LONG, EducatorComment MEMO, AppraiserComments MEMO, "
     "PrincipalComment MEMO, ResourcePersonComment MEMO, Recommendation MEMO",
     "", "DataYear, EdID", Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_PerformanceCriterias",
     "StandardID LONG, CriteriaID LONG, CriteriaLetter TEXT(20), Activity MEMO, Criteria MEMO, "
     "CriteriaNo LONG",
     "StandardID, CriteriaID", "CriteriaID, StandardID", Family::Reference,
     Road::SetUpAndTemplate},
    {"Telvo_PerformanceCriteriasPL3to4",
     "StandardID LONG, CriteriaID LONG, CriteriaLetter TEXT(20), Activity MEMO, Criteria MEMO, "
     "CriteriaNo LONG",
     "StandardID, CriteriaID", "CriteriaID, StandardID", Family::Reference,
     Road::SetUpAndTemplate},
    {"Telvo_PerformanceStandards",
     "StandardID LONG, Standard TEXT(255), MaxScore LONG, LevelsOfPerformance MEMO",
     "StandardID", "", Family::Reference, Road::SetUpAndTemplate},
    {"Telvo_PerformanceStandardsPL3to4",
     "StandardID LONG, Standard TEXT(255), MaxScore LONG, MaxScore2 LONG, "
     "LevelsOfPerformance MEMO",
     "StandardID", "", Family::Reference, Road::SetUpAndTemplate},
    {"Telvo_PM_CheckList",
     "DataYear LONG, EdID LONG, ItemID LONG, AvailabilityStatus LONG, Comments MEMO",
     "DataYear, EdID, ItemID", "DataYear, EdID, ItemID", Family::PerEducator,
     Road::SetUpAndTemplate},
    {"Telvo_PM_CheckListItems", "ItemID LONG, ItemDesc TEXT(255)", "ItemID", "",
     Family::Reference, Road::SetUpAndTemplate},
    {"Telvo_Educator_Appraisal",
     "DataYear LONG, EdID LONG, StandardID LONG, CriteriaID LONG, MidYearAppraiser LONG, "
     "AnnualAppraiser LONG, DateCompleted TEXT(255), MidYearComments MEMO, AnnualComments MEMO",
     "DataYear, EdID, StandardID, CriteriaID", "CriteriaID, DataYear, EdID, StandardID",
     Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_CriteriaPL1to2", "StandardID LONG, CriteriaID LONG, Criteria TEXT(255)", "",
     "CriteriaID, StandardID", Family::Reference, Road::SetUpAndTemplate},
    {"Telvo_Criterias", "StandardID LONG, CriteriaID LONG, Criteria TEXT(255)", "",
     "CriteriaID, StandardID", Family::Reference, Road::SetUpAndTemplate},
    {"Telvo_Educator_CalcFinalScore",
     "DataYear LONG, EdID LONG, StandardID LONG, FinalScore LONG, MidYearComments MEMO, "
     "AnnualComments MEMO",
     "", "DataYear, EdID, StandardID", Family::PerEducator, Road::SetUpAndTemplate},
    {"Telvo_Educator_Appraiser", "DataYear LONG, EdID LONG, Appraiser_Member LONG",
     "DataYear, EdID, Appraiser_Member", "DataYear, EdID", Family::PerEducator,
     Road::SetUpAndTemplate},
    // The development-needs window writes up to 2500 characters into each of
    // these texts (a topic up to 255), hence MEMO.
    {"Telvo_Educator_DevNeeds",
     "DataYear LONG, EdID LONG, StandardID LONG, CriteriaID LONG, Action MEMO, "
     "Responsibility MEMO, Timeframe MEMO, Remarks MEMO",
     "", "", Family::PerEducator, Road::TemplateOnly},
    {"Telvo_Educator_DevNeeds_Subjects",
     "DataYear LONG, EdID LONG, SubjLocalID LONG, SubjOfficialID LONG, Topic TEXT(255), "
     "Action MEMO, Responsibility MEMO, Timeframe MEMO, Remarks MEMO",
     "", "", Family::PerEducator, Road::TemplateOnly},
};

// Every window reads a per-educator table one educator's year at a time.
constexpr const char* kPerEducatorLookup = "EdID, DataYear";

// Names here are not checked against kTables; a misspelt one only fails later, when TelvoTable
// throws for it. The two TemplateOnly tables are left out.
constexpr const char* kSetUpOrder[] = {
    "Telvo_CriteriaPL1to2",
    "Telvo_Criterias",
    "Telvo_Educator_SelfAppraisal",
    "Telvo_Educator_Appraisal",
    "Telvo_Educator_Appraiser",
    "Telvo_Educator_ResourcePerson",
    "Telvo_OverallRemarks",
    "Telvo_Educator_Desc",
    "Telvo_Educator_Workplan",
    "Telvo_PM_CheckList",
    "Telvo_PM_CheckListItems",
    "Telvo_PerformanceCriteriasPL3to4",
    "Telvo_PerformanceCriterias",
    "Telvo_PerformanceStandards",
    "Telvo_PerformanceStandardsPL3to4",
    "Telvo_Educator_FinalScore",
    "Telvo_Educator_CalcFinalScore",
    "Telvo_Educator_DevelopmentalNeeds",
};

QStringList nameList(const char* list)
{
    // Splits on ", " exactly; SkipEmptyParts turns "" into an empty list instead of one empty
    // name, while "DataYear, EdID" gives two names.
    return QString::fromLatin1(list).split(u", "_s, Qt::SkipEmptyParts);
}

TableDef toTableDef(const TableSource& source)
{
    TableDef table;
    table.name = QString::fromLatin1(source.name);
    for (const QString& column : nameList(source.columns)) {
        // For "Status TEXT(20)" the blank sits at 6, giving name "Status" and host type
        // "TEXT(20)".
        const qsizetype blank = column.indexOf(u' ');
        table.columns.push_back({column.left(blank), column.mid(blank + 1)});
    }
    table.primaryKey = nameList(source.primaryKey);
    table.indexes = nameList(source.indexes);
    // Reference tables keep an empty lookupIndex, so CreateLookupIndexStatement returns an empty
    // string for them.
    if (source.family == Family::PerEducator)
        table.lookupIndex = nameList(kPerEducatorLookup);
    table.reference = source.family == Family::Reference;
    table.madeBySetUp = source.road == Road::SetUpAndTemplate;
    return table;
}

// Quotes each name on its own before joining, for the column part of an index statement.
QString columnList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << db::quoteName(column);
    return quoted.join(u", "_s);
}

}  // namespace

const std::vector<TableDef>& TelvoTables()
{
    // The lambda runs once, on the first call; later calls return the same vector, so references
    // into it stay valid until the program ends.
    static const std::vector<TableDef> tables = [] {
        std::vector<TableDef> result;
        for (const TableSource& source : kTables)
            result.push_back(toTableDef(source));
        return result;
    }();
    return tables;
}

QStringList TelvoTableNames()
{
    QStringList names;
    for (const TableDef& table : TelvoTables())
        names << table.name;
    return names;
}

// A linear, case-sensitive match: "telvo_criterias" throws even though "Telvo_Criterias" exists.
const TableDef& TelvoTable(const QString& name)
{
    for (const TableDef& table : TelvoTables()) {
        if (table.name == name)
            return table;
    }
    throw std::out_of_range("not a Telvo table");
}

QStringList TelvoSetUpTableOrder()
{
    QStringList names;
    for (const char* name : kSetUpOrder)
        names << QString::fromLatin1(name);
    return names;
}

// Telvo_PM_CheckListItems yields two statements (table and ItemID unique index);
// Telvo_Educator_Desc yields four (table and three one-column indexes, no key).
QStringList CreateTableStatements(const TableDef& table)
{
    const QString quotedTable = db::quoteName(table.name);
    QStringList columns;
    for (const ColumnDef& column : table.columns)
        columns << db::quoteName(column.name) + u' ' + db::sqliteColumnType(column.hostType);

    QStringList statements;
    statements << u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(quotedTable, columns.join(u", "_s));
    // The key is a separate unique index rather than a clause of CREATE TABLE, because CREATE
    // TABLE IF NOT EXISTS skips a table that came from the template, while this index can still be
    // added to it.
    if (!table.primaryKey.isEmpty()) {
        statements << u"CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(
            db::quoteName(table.name + u"_PrimaryKey"_s), quotedTable, columnList(table.primaryKey));
    }
    for (const QString& column : table.indexes) {
        statements << u"CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(
            db::quoteName(table.name + u'_' + column), quotedTable, db::quoteName(column));
    }
    return statements;
}

// For Telvo_Educator_Desc this gives an index named Telvo_Educator_Desc_EdID_DataYear over (EdID,
// DataYear), beside that table's three one-column indexes.
QString CreateLookupIndexStatement(const TableDef& table)
{
    if (table.lookupIndex.isEmpty())
        return {};
    return u"CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(
        db::quoteName(table.name + u'_' + table.lookupIndex.join(u'_')), db::quoteName(table.name),
        columnList(table.lookupIndex));
}

}  // namespace appraisal
