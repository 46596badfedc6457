#include "schooldb/DemoAppraisal.h"

#include "appraisal/shell/AddTelvoTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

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
    transaction.commit();
}

}  // namespace schooldb
