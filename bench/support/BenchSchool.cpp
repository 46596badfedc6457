#include "BenchSchool.h"

#include "appraisal/shell/AddTelvoTables.h"
#include "common/ModDatabaseConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QSettings>

#include <stdexcept>

using namespace Qt::StringLiterals;

BenchSchool::BenchSchool()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(u"config"_s));
    gSchoolDbPath = folder.filePath(u"school.mdb"_s);
    schooldb::GeneratedOptions options;
    options.dataYear = Year;
    options.educators = Educators;
    options.learners = 20'000;
    options.extraAccounts = {{u"bench.appraiser"_s, u"Bench#2026"_s, 5}};
    // The installation's own password strength: every open checks it.
    accounts = schooldb::buildGeneratedSchool(
        {gSchoolDbPath, settings::DatabasePassword(), db::VerifierStrength::Interactive}, options);
    db::Connection school;
    school.open(gSchoolDbPath, settings::DatabasePassword());
    if (!appraisal::SetUpTelvoTables(school).empty())
        throw std::runtime_error("the appraisal tables could not be made");
    appraiserEdId = *accounts.back().linkId;
    seedAppraisals(school);
}

void BenchSchool::seedAppraisals(db::Connection& school) const
{
    const db::Recordset educators = school.query(u"SELECT EdID FROM Educators ORDER BY EdID"_s);
    const db::Recordset staff = school.query(u"SELECT StaffID FROM StaffMembers ORDER BY StaffID"_s);
    db::Transaction transaction(school);
    int n = 0;
    for (const auto& row : educators.rows()) {
        const qint64 edId = row[0].toLongLong();
        const qint64 appraiser = n < AppraiseesOfOneUser
                                     ? appraiserEdId
                                     : educators.rows()[(n * 7 + 1) % educators.recordCount()][0].toLongLong();
        const qint64 resource = staff.rows()[n % staff.recordCount()][0].toLongLong();
        for (const int year : {Year, Year - 1}) {
            school.execute(u"INSERT INTO Telvo_Educator_Appraiser (DataYear, EdID, Appraiser_Member) VALUES (?, ?, ?)"_s,
                           {year, edId, appraiser});
            school.execute(u"INSERT INTO Telvo_Educator_ResourcePerson (DataYear, EdID, ResourcePerson_Member) "
                           "VALUES (?, ?, ?)"_s,
                           {year, edId, resource});
        }
        for (int standard = 1; standard <= 7; ++standard) {
            school.execute(u"INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID) "
                           "VALUES (?, ?, ?, 1)"_s,
                           {Year, edId, standard});
            school.execute(u"INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, Status) "
                           "VALUES (?, ?, ?, 1, 'Yes')"_s,
                           {Year, edId, standard});
        }
        ++n;
    }
    transaction.commit();
}

const schooldb::Account& BenchSchool::account(int userId) const
{
    for (const schooldb::Account& account : accounts)
        if (account.userId == userId)
            return account;
    throw std::out_of_range("no such account");
}

const schooldb::Account& BenchSchool::benchAccount(int which) const
{
    return which == 0 ? account(1) : accounts.back();
}

void BenchSchool::signIn(const schooldb::Account& account)
{
    gUserName = account.userName;
    gUserID = QString::number(account.userId);
    gProfID = QString::number(account.profile);
    gUserLinkID = QString::number(account.linkId.value_or(0));
    OpenConnection();
    CloseConnection();
}

BenchSchool& benchSchool()
{
    static BenchSchool built;
    return built;
}

void settleEvents()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::sendPostedEvents();
}
