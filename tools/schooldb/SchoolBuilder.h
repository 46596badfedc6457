#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace schooldb {

enum class PrincipalVariant {
    Present,     // one current principal
    ActingOnly,  // the principal archived, a deputy with Acting "Principal"
    None,        // the principal archived and nobody acting
};
enum class PatchesVariant { Standard, WithNinePointOne, Empty, Missing };
enum class SchoolInfoVariant { Complete, NoRow, EmptyDistrictAndCircuit, NullSchoolName };

// Departures from a normal school that the programs must cope with. Rows keep
// their keys in every variant, so named rows stay valid.
struct Variants {
    PrincipalVariant principal = PrincipalVariant::Present;
    bool currentAssessor = true;  // false: every "Assessor" staff member archived
    bool grade1Classes = true;    // false: no Grade 1 class and none of its learners
    PatchesVariant patches = PatchesVariant::Standard;
    SchoolInfoVariant schoolInfo = SchoolInfoVariant::Complete;
    bool learnerInfoTable = true;
    // true: educators and staff members are both numbered from 1, as a real
    // school numbers them, so an EdID and a StaffID may be equal. Every
    // EdID is then the usual one less EducatorKeyOffset, every StaffID the
    // usual one less StaffKeyOffset.
    bool keysFromOne = false;
};

inline constexpr int EducatorKeyOffset = 1000;
inline constexpr int StaffKeyOffset = 5000;

// The variant names of the command line, e.g. "no-principal", "patches-9.1".
QStringList variantNames();
// Turns on the named variant; false for a name that is not one.
bool applyVariant(Variants& variants, const QString& name);

namespace LinkType {
inline constexpr int Educator = 1;
inline constexpr int StaffMember = 2;
}  // namespace LinkType

// A sign-in account as the test and demo code knows it: with its clear
// password. The database holds only the scrambled form.
struct Account {
    int userId = 0;
    int profile = 0;
    std::optional<int> linkId;  // empty: a Null link
    int linkType = LinkType::Educator;
    QString userName;
    qint32 userCode = 0;
    QString password;
};

// An account added on request, linked to a current educator that suits the
// profile (1, 2: post level 4, the principal; 3, 4: a deputy; 5: an HOD; 6, 7:
// post level 1; failing that, any current listed educator), numbered after
// the school's own accounts.
struct AccountRequest {
    QString userName;
    QString password;
    int profile = 6;
};

// Where the school goes and how it is protected.
struct SchoolFile {
    QString path;
    QString password;
    db::VerifierStrength strength = db::VerifierStrength::Interactive;
};

// The fixed test school (see TestSchool.h for its named rows).
struct FixtureOptions {
    std::optional<int> dataYear;  // Y; without it, the year of the application clock
    Variants variants;
    std::vector<AccountRequest> extraAccounts;
};

// A generated school of any size, the same for the same options.
struct GeneratedOptions {
    std::optional<int> dataYear;
    quint32 seed = 1;
    int educators = 60;  // at most MaxGeneratedEducators
    int learners = 1200;
    Variants variants;
    std::vector<AccountRequest> extraAccounts;
};

// Educator ids stay below the staff ids (5001 up).
inline constexpr int MaxGeneratedEducators = 3999;

// Each build creates a new file (an existing one is refused), fills it in one
// transaction and returns every account with its clear password. On failure
// no file is left behind. Failures throw std::exception (db::DbError among them).
std::vector<Account> buildTestSchool(const SchoolFile& file, const FixtureOptions& options = {});
std::vector<Account> buildGeneratedSchool(const SchoolFile& file, const GeneratedOptions& options);

// The test school at path, protected by the installation's database password
// with a fast verifier: the quick way for a test to get its school.
std::vector<Account> makeTestSchool(const QString& path, const FixtureOptions& options = {});

}  // namespace schooldb
