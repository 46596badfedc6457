#include "schooldb/DemoAppraisal.h"

#include "appraisal/shell/AddTelvoTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QStringList>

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

// Every current educator of post levels 01 to 05 but those of the requested
// accounts has its development appraisal done: each rated item of its
// standards (post levels 03 to 05 with every descriptor chosen) scored 2 to
// 4 by a fixed pattern. The score sheets then have a school's worth of
// results to show.
void seedCompletedAppraisals(db::Connection& school, const std::vector<int>& excluded, int year)
{
    QStringList marks;
    db::Params others;
    for (int edId : excluded) {
        marks << u"?"_s;
        others.push_back(edId);
    }
    // The appraised educators of the post levels given after it.
    const QString appraised = u"Educators e WHERE e.Status = 'C' AND e.EdID NOT IN (%1) AND e.PostLevel IN "_s.arg(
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
                   u"SELECT ?, e.EdID, c.StandardID, c.CriteriaID, ?, 'Yes' FROM Telvo_PerformanceCriteriasPL3to4 c, "_s +
                       appraised + u"('03', '04', '05')"_s,
                   params({year, QStringLiteral("%1-01-15").arg(year)}));
    school.execute(insertScores + u"Telvo_PerformanceCriterias c, "_s + appraised +
                       u"('01', '02') AND c.StandardID <= CASE e.PostLevel WHEN '01' THEN 5 ELSE 6 END"_s,
                   params({year, done}));
    school.execute(insertScores + u"Telvo_PerformanceCriteriasPL3to4 c, "_s + appraised + u"('03', '04', '05')"_s,
                   params({year, done}));
}

// The appraiser's scores of the year (a third of the items scored 1 or 2,
// which propose development needs) and one subject taught with little
// confidence.
void seedYearEnd(db::Connection& school, int educator, const QString& postLevel, int year)
{
    const QString items = postLevel == u"03"_s || postLevel == u"04"_s || postLevel == u"05"_s
                              ? u"SELECT StandardID, CriteriaID FROM Telvo_PerformanceCriteriasPL3to4"_s
                          : postLevel == u"02"_s
                              ? u"SELECT StandardID, CriteriaID FROM Telvo_PerformanceCriterias WHERE StandardID <= 6"_s
                              : u"SELECT StandardID, CriteriaID FROM Telvo_PerformanceCriterias WHERE StandardID <= 5"_s;
    school.execute(u"INSERT INTO Telvo_Educator_Appraisal (DataYear, EdID, StandardID, CriteriaID, MidYearAppraiser, "
                   u"AnnualAppraiser, DateCompleted, MidYearComments, AnnualComments) "
                   u"SELECT ?1, ?2, StandardID, CriteriaID, s.Score, s.Score, ?3, ' ', ' ' FROM ("
                   u"SELECT StandardID, CriteriaID, CASE (StandardID * 3 + CriteriaID) % 6 WHEN 0 THEN 1 WHEN 1 THEN 2 "
                   u"WHEN 2 THEN 4 ELSE 3 END AS Score FROM ("_s +
                       items + u")) AS s"_s,
                   {year, educator, QStringLiteral("15/11/%1").arg(year)});
    school.execute(u"INSERT INTO EducatorSubjectsTaught (EducatorId, SubjectId, DataYear, ConfidenceLevel) "
                   u"SELECT ?1, MIN(Id), ?2, 2 FROM Subjects WHERE OfficialSubjectID IS NOT NULL AND Id NOT IN "
                   u"(SELECT SubjectId FROM EducatorSubjectsTaught WHERE EducatorId = ?1 AND DataYear = ?2)"_s,
                   {educator, QString::number(year)});
}

}  // namespace

void seedDemoAppraisal(db::Connection& school, const std::vector<Account>& accounts,
                       const std::vector<AccountRequest>& requested, int year)
{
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
