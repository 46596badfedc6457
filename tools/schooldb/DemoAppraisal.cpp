#include "schooldb/DemoAppraisal.h"

#include "appraisal/shell/AddTelvoTables.h"
#include "appraisal/shell/TelvoTemplate.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace schooldb {
namespace {

// The educator of the first requested account of the profile.
std::optional<int> requestedEducator(const std::vector<Account>& accounts, const std::vector<AccountRequest>& requested,
                                     int profile)
{
    for (const AccountRequest& request : requested) {
        if (request.profile != profile)
            continue;
        for (const Account& account : accounts)
            if (account.userName == request.userName && account.linkType == LinkType::Educator)
                return account.linkId;
    }
    return std::nullopt;
}

// The rated items of the post level 3 and 4 standards in the order an
// educator picks descriptors: the first item of every heading, then the
// second of every heading, and so on, so that no heading is left without one.
const QString kItemsInPickOrder =
    u"(SELECT StandardID, CriteriaID, ROW_NUMBER() OVER (PARTITION BY StandardID ORDER BY InHeading, CriteriaNo, "
    u"CriteriaID) AS Pick FROM (SELECT StandardID, CriteriaID, CriteriaNo, ROW_NUMBER() OVER (PARTITION BY "
    u"StandardID, CriteriaNo ORDER BY CriteriaID) AS InHeading FROM Telvo_PerformanceCriteriasPL3to4))"_s;

// Every current educator of post levels 01 to 05 but those of the requested
// accounts has its development appraisal done: each rated item of its
// standards scored 2 to 4 by a fixed pattern. At post levels 03 to 05 the
// educator chose as many descriptors of each standard as its maximum score
// allows at 4 each, so that no final score exceeds the maximum. The score
// sheets then have a school's worth of results to show.
void seedCompletedAppraisals(db::Connection& school, const std::vector<int>& excluded, int year)
{
    QStringList marks;
    db::Params others;
    for (int edId : excluded) {
        marks << u"?"_s;
        others.push_back(edId);
    }
    // The appraised educators of the post levels given after it.
    const QString appraised = u"e.Status = 'C' AND e.EdID NOT IN (%1) AND e.PostLevel IN "_s.arg(
        marks.isEmpty() ? u"NULL"_s : marks.join(u", "_s));
    auto params = [&](db::Params first) {
        first.insert(first.end(), others.begin(), others.end());
        return first;
    };
    const QString score = u"2 + (e.EdID * 7 + c.StandardID * 3 + c.CriteriaID) % 3"_s;
    const QString insertScores = u"INSERT INTO Telvo_Educator_Appraisal (DataYear, EdID, StandardID, CriteriaID, "
                                 u"MidYearAppraiser, AnnualAppraiser, DateCompleted, MidYearComments, AnnualComments) "
                                 u"SELECT ?, e.EdID, c.StandardID, c.CriteriaID, %1, %1, ?, ' ', ' ' FROM "_s.arg(score);
    const QString done = QStringLiteral("%1/11/20").arg(year);

    school.execute(u"INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, DateCompleted, Status) "
                   u"SELECT ?, e.EdID, c.StandardID, c.CriteriaID, ?, 'Yes' FROM "_s + kItemsInPickOrder +
                       u" c JOIN Telvo_PerformanceStandardsPL3to4 s ON s.StandardID = c.StandardID, Educators e WHERE "
                       u"c.Pick * 4 <= CASE e.PostLevel WHEN '03' THEN s.MaxScore ELSE s.MaxScore2 END AND "_s +
                       appraised + u"('03', '04', '05')"_s,
                   params({year, QStringLiteral("%1-01-15").arg(year)}));
    school.execute(insertScores + u"Telvo_PerformanceCriterias c, Educators e WHERE "_s + appraised +
                       u"('01', '02') AND c.StandardID <= CASE e.PostLevel WHEN '01' THEN 5 ELSE 6 END"_s,
                   params({year, done}));
    school.execute(insertScores + u"Telvo_Educator_Desc c JOIN Educators e ON e.EdID = c.EdID WHERE c.DataYear = ? "
                                  u"AND c.Status = 'Yes' AND "_s +
                       appraised + u"('03', '04', '05')"_s,
                   params({year, done, year}));
}

// The pattern's score of a rated item: over a standard a third of them 1 or
// 2, which propose development needs.
int yearEndScore(int standard, int item)
{
    static constexpr int scores[] = {1, 2, 4, 3, 3, 3};
    return scores[(standard * 3 + item) % 6];
}

// The appraiser's scores of the year (a third of the items scored 1 or 2,
// which propose development needs; the highest lowered where a standard's
// items would add up to more than its maximum) and one subject taught with
// little confidence, under a name the educator does not teach already.
void seedYearEnd(db::Connection& school, int educator, const QString& postLevel, int year)
{
    const bool upper = postLevel == u"03"_s || postLevel == u"04"_s || postLevel == u"05"_s;
    const QString items =
        upper ? u"SELECT c.StandardID, c.CriteriaID, s.%1 AS MaxScore FROM Telvo_PerformanceCriteriasPL3to4 c "
                u"JOIN Telvo_PerformanceStandardsPL3to4 s ON s.StandardID = c.StandardID"_s.arg(
                    postLevel == u"03"_s ? u"MaxScore"_s : u"MaxScore2"_s)
              : u"SELECT c.StandardID, c.CriteriaID, s.MaxScore FROM Telvo_PerformanceCriterias c "
                u"JOIN Telvo_PerformanceStandards s ON s.StandardID = c.StandardID WHERE c.StandardID <= %1"_s.arg(
                    postLevel == u"02"_s ? 6 : 5);
    struct Item {
        int standard;
        int criteria;
        int score;
    };
    std::map<int, std::vector<Item>> standards;
    std::map<int, int> maxima;
    for (db::Recordset rs = school.query(items + u" ORDER BY c.StandardID, c.CriteriaID"_s); !rs.eof(); rs.moveNext()) {
        const int standard = rs.field(0).toInt();
        const int criteria = rs.field(1).toInt();
        standards[standard].push_back({standard, criteria, yearEndScore(standard, criteria)});
        maxima[standard] = rs.field(2).toInt();
    }
    for (auto& [standard, scored] : standards) {
        auto total = [&scored] {
            int sum = 0;
            for (const Item& item : scored)
                sum += item.score;
            return sum;
        };
        while (total() > maxima[standard]) {
            auto highest = std::max_element(scored.begin(), scored.end(),
                                            [](const Item& a, const Item& b) { return a.score < b.score; });
            if (highest->score <= 1)
                break;
            --highest->score;
        }
        for (const Item& item : scored)
            school.execute(u"INSERT INTO Telvo_Educator_Appraisal (DataYear, EdID, StandardID, CriteriaID, "
                           u"MidYearAppraiser, AnnualAppraiser, DateCompleted, MidYearComments, AnnualComments) "
                           u"VALUES (?, ?, ?, ?, ?, ?, ?, ' ', ' ')"_s,
                           {year, educator, item.standard, item.criteria, item.score, item.score,
                            QStringLiteral("15/11/%1").arg(year)});
    }
    school.execute(u"INSERT INTO EducatorSubjectsTaught (EducatorId, SubjectId, DataYear, ConfidenceLevel) "
                   u"SELECT ?1, MIN(Id), ?2, 2 FROM Subjects WHERE OfficialSubjectID IS NOT NULL AND Name NOT IN "
                   u"(SELECT s.Name FROM EducatorSubjectsTaught t JOIN Subjects s ON s.Id = t.SubjectId "
                   u"WHERE t.EducatorId = ?1 AND t.DataYear = ?2)"_s,
                   {educator, QString::number(year)});
}

}  // namespace

void seedDemoAppraisal(db::Connection& school, const std::vector<Account>& accounts,
                       const std::vector<AccountRequest>& requested, int year)
{
    // Every appraisal table, as the program's start brings them, with the
    // reference rows and the indexes of the set-up run.
    appraisal::CreateTelvoTables(school);
    if (!appraisal::SetUpTelvoTables(school).empty())
        throw std::runtime_error("the appraisal tables could not be made");
    const std::optional<int> educator = requestedEducator(accounts, requested, 6);
    const std::optional<int> appraiser = requestedEducator(accounts, requested, 5);
    if (!educator || !appraiser)
        return;

    db::Transaction transaction(school);
    school.execute(u"INSERT INTO Telvo_Educator_Appraiser (DataYear, EdID, Appraiser_Member) VALUES (?, ?, ?)"_s,
                   {year, *educator, *appraiser});
    school.execute(u"INSERT INTO Telvo_Educator_ResourcePerson (DataYear, EdID, ResourcePerson_Member) "
                   u"SELECT ?, ?, MIN(StaffID) FROM StaffMembers WHERE Status = 'C'"_s,
                   {year, *educator});
    // Every rated item of the post level 3 and 4 standards chosen, and a
    // work plan row for each rated item of the post level's standards.
    const QString postLevel =
        school.query(u"SELECT PostLevel FROM Educators WHERE EdID = ?"_s, {*educator}).text(u"PostLevel"_s);
    if (postLevel == u"03"_s || postLevel == u"04"_s || postLevel == u"05"_s) {
        school.execute(u"INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, DateCompleted, Status) "
                       u"SELECT ?, ?, StandardID, CriteriaID, ?, 'Yes' FROM Telvo_PerformanceCriteriasPL3to4"_s,
                       {year, *educator, QStringLiteral("%1-01-15").arg(year)});
        school.execute(u"INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID, KeyActivity, "
                       u"Targets, Timeframe, PerformanceIndicators, ContextualFactors, Datecompleted) "
                       u"SELECT ?, ?, StandardID, CriteriaID, '0', ' ', ' ', ' ', ' ', ? "
                       u"FROM Telvo_PerformanceCriteriasPL3to4"_s,
                       {year, *educator, QStringLiteral("15/01/%1").arg(year)});
    } else if (postLevel == u"02"_s) {
        school.execute(u"INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID, KeyActivity, "
                       u"Targets, Timeframe, PerformanceIndicators, ContextualFactors, Datecompleted) "
                       u"SELECT ?, ?, StandardID, CriteriaID, '0', ' ', ' ', ' ', ' ', ? "
                       u"FROM Telvo_PerformanceCriterias WHERE StandardID = 6"_s,
                       {year, *educator, QStringLiteral("15/01/%1").arg(year)});
    }
    seedYearEnd(school, *educator, postLevel, year);
    std::vector<int> demoEducators{*educator, *appraiser};
    if (const std::optional<int> admin = requestedEducator(accounts, requested, 3))
        demoEducators.push_back(*admin);
    seedCompletedAppraisals(school, demoEducators, year);
    // The final score of each standard is the sum of its annual scores, as
    // the development appraisal stores it.
    school.execute(u"INSERT INTO Telvo_Educator_FinalScore (DataYear, EdID, StandardID, FinalScore, MidYearComments, "
                   u"AnnualComments) SELECT DataYear, EdID, StandardID, SUM(AnnualAppraiser), ' ', ' ' "
                   u"FROM Telvo_Educator_Appraisal WHERE DataYear = ? GROUP BY DataYear, EdID, StandardID"_s,
                   {year});
    transaction.commit();
}

}  // namespace schooldb
