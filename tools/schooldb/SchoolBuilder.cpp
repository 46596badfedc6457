/*
 * Turns a school's rows and its variant settings into a new password-protected database file.
 * Command-line variant names map to small functions that each set one Variants field. build
 * renumbers keys if asked, creates the file, writes every row in one transaction and deletes the
 * file on any failure. The two public builders differ only in where the rows come from: the fixed
 * test data plus requested accounts, or data generated from the options.
 */
#include "schooldb/SchoolBuilder.h"

#include "platform/clock/Clock.h"
#include "platform/db/Transaction.h"
#include "platform/settings/Settings.h"
#include "schooldb/CommonRows.h"
#include "schooldb/SchoolFills.h"
#include "schooldb/SchoolWriter.h"

#include <QFile>
#include <QRandomGenerator>

namespace schooldb {

namespace {

struct NamedVariant {
    const char16_t* name;
    void (*apply)(Variants&);
};

// clang-format off
constexpr NamedVariant namedVariants[] = {
    {u"acting-principal-only", [](Variants& v) { v.principal = PrincipalVariant::ActingOnly; }},
    {u"no-principal", [](Variants& v) { v.principal = PrincipalVariant::None; }},
    {u"no-current-assessor", [](Variants& v) { v.currentAssessor = false; }},
    {u"no-grade1-class", [](Variants& v) { v.grade1Classes = false; }},
    {u"patches-9.1", [](Variants& v) { v.patches = PatchesVariant::WithNinePointOne; }},
    {u"patches-empty", [](Variants& v) { v.patches = PatchesVariant::Empty; }},
    {u"no-patches-table", [](Variants& v) { v.patches = PatchesVariant::Missing; }},
    {u"no-school-row", [](Variants& v) { v.schoolInfo = SchoolInfoVariant::NoRow; }},
    {u"empty-district-circuit", [](Variants& v) { v.schoolInfo = SchoolInfoVariant::EmptyDistrictAndCircuit; }},
    {u"null-school-name", [](Variants& v) { v.schoolInfo = SchoolInfoVariant::NullSchoolName; }},
    {u"no-learner-table", [](Variants& v) { v.learnerInfoTable = false; }},
    {u"keys-from-one", [](Variants& v) { v.keysFromOne = true; }},
};
// clang-format on

int dataYear(const std::optional<int>& year) { return year.value_or(appclock::today().year()); }

// school is taken by value, so the renumbering changes only this copy, and the accounts returned
// come from it.
std::vector<Account> build(const SchoolFile& file, SchoolData school, const Variants& variants)
{
    // Renumbering runs before any row is written, so the written rows carry the renumbered keys.
    if (variants.keysFromOne)
        numberKeysFromOne(school);
    // This call sits outside the try, so a failing create removes nothing at file.path.
    db::Connection::create(file.path, file.password, file.strength);
    try {
        // Objects in the try block are destroyed before the handler runs, so the connection is
        // closed by the time the file is removed.
        db::Connection connection;
        connection.open(file.path, file.password);
        db::Transaction transaction(connection);
        writeSchool(connection, school, variants);
        transaction.commit();
    } catch (...) {
        // A half-built school must not pass for a whole one.
        QFile::remove(file.path);
        throw;
    }
    return school.accounts;
}

}  // namespace

QStringList variantNames()
{
    QStringList names;
    for (const NamedVariant& variant : namedVariants)
        names << QString::fromUtf16(variant.name);
    return names;
}

bool applyVariant(Variants& variants, const QString& name)
{
    for (const NamedVariant& variant : namedVariants) {
        // The comparison is exact and case-sensitive.
        if (name == QStringView(variant.name)) {
            variant.apply(variants);
            return true;
        }
    }
    return false;
}

std::vector<Account> buildTestSchool(const SchoolFile& file, const FixtureOptions& options)
{
    SchoolData school = testSchoolData(dataYear(options.dataYear), options.variants);
    // A fixed seed gives the requested accounts the same user codes on every build of the test
    // school.
    QRandomGenerator userCodes(1);
    addRequestedAccounts(school, options.extraAccounts, userCodes);
    return build(file, school, options.variants);
}

std::vector<Account> buildGeneratedSchool(const SchoolFile& file, const GeneratedOptions& options)
{
    return build(file, generatedSchoolData(dataYear(options.dataYear), options), options.variants);
}

std::vector<Account> makeTestSchool(const QString& path, const FixtureOptions& options)
{
    return buildTestSchool({path, settings::DatabasePassword(), db::VerifierStrength::Fast}, options);
}

}  // namespace schooldb
