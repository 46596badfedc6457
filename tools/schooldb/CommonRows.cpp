/*
 * Fills the rows every built school shares: patch levels, the school details row, grades and
 * report languages, chosen by the variants. It also holds helpers the builders use for accounts,
 * keys and formatted text. addCommonRows writes the shared lists into SchoolData.
 * addRequestedAccounts appends accounts after the highest existing UserID and links each to a
 * current educator picked by the profile's post level. numberKeysFromOne shifts educator and staff
 * keys, and every reference to them, by the key offsets. It must therefore run once, after all
 * rows that point at those keys exist.
 */
#include "schooldb/CommonRows.h"

#include <QRandomGenerator>

#include <limits>
#include <stdexcept>

namespace schooldb {

namespace {

QStringList patchLevels(PatchesVariant variant)
{
    const QStringList standard = {QStringLiteral("12.01"), QStringLiteral("12.02"), QStringLiteral("12.04")};
    switch (variant) {
    case PatchesVariant::Standard: return standard;
    // 9.1 is appended after 12.04. Compared as text, "9.1" sorts above "12.04", so a descending
    // query returns it first.
    case PatchesVariant::WithNinePointOne: return standard + QStringList{QStringLiteral("9.1")};
    case PatchesVariant::Empty:
    // Empty and Missing both give no levels. Whether the table exists at all is not decided here.
    case PatchesVariant::Missing: return {};
    }
    // Reached only for a value outside the listed enumerators.
    return standard;
}

// Takes the details by value, so the caller's copy stays untouched.
std::optional<SchoolDetails> schoolRow(SchoolInfoVariant variant, SchoolDetails details)
{
    switch (variant) {
    case SchoolInfoVariant::Complete: break;
    case SchoolInfoVariant::NoRow: return std::nullopt;
    case SchoolInfoVariant::EmptyDistrictAndCircuit:
        // QString() gives empty text, not Null. The variant test expects typeof "text" for these
        // fields.
        details.district = QString();
        details.circuit = QString();
        break;
    case SchoolInfoVariant::NullSchoolName: details.schoolName = db::Null(); break;
    }
    return details;
}

std::vector<std::pair<int, QString>> schoolGrades()
{
    // Grade R has ID 0, then Grades 1 to 7 follow, giving eight rows.
    std::vector<std::pair<int, QString>> grades = {{0, QStringLiteral("Grade R")}};
    for (int grade = 1; grade <= 7; ++grade)
        grades.emplace_back(grade, QStringLiteral("Grade %1").arg(grade));
    return grades;
}

std::vector<std::pair<int, QString>> reportLanguages()
{
    const QStringList names = {
        QStringLiteral("Afrikaans"), QStringLiteral("English"),  QStringLiteral("IsiNdebele"),
        QStringLiteral("SiSwati"),   QStringLiteral("IsiXhosa"), QStringLiteral("IsiZulu"),
        QStringLiteral("SeSotho"),   QStringLiteral("SePedi"),   QStringLiteral("SeTswana"),
        QStringLiteral("TshiVenda"), QStringLiteral("XiTsonga"), QStringLiteral("Other")};
    std::vector<std::pair<int, QString>> languages;
    for (int i = 0; i < names.size(); ++i)
        languages.emplace_back(i + 1, names.at(i));
    return languages;
}

// The post level an account of the profile is linked at.
QString postLevelFor(int profile)
{
    // Indexed by profile - 1, so profile 5 gives "02" and profile 7 gives "01".
    static const char16_t* const levels[] = {u"04", u"04", u"03", u"03", u"02", u"01", u"01"};
    if (profile < 1 || profile > 7)
        throw std::invalid_argument("an account profile is 1 to 7");
    return QString::fromUtf16(levels[profile - 1]);
}

// The educator an account of the profile is linked to: a current one of the
// profile's post level, or else any current one of a listed post level.
int suitableEducator(const std::vector<EducatorRow>& educators, int profile)
{
    const QString level = postLevelFor(profile);
    const QStringList listed = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                QStringLiteral("04"), QStringLiteral("05")};
    // The first pass looks for the profile's own level. Only if nothing matches does the second
    // accept any listed level. In both passes the first current educator in vector order wins.
    for (const QStringList& levels : {QStringList{level}, listed}) {
        for (const EducatorRow& educator : educators) {
            if (educator.status == u"C" && levels.contains(educator.postLevel.toString()))
                return educator.edId;
        }
    }
    // Reached only when no educator is current at any listed level.
    throw std::invalid_argument("the school has no current educator to link an account to");
}

}  // namespace

void addCommonRows(SchoolData& school, const Variants& variants, const SchoolDetails& details)
{
    school.patches = patchLevels(variants.patches);
    school.details = schoolRow(variants.schoolInfo, details);
    school.grades = schoolGrades();
    school.languages = reportLanguages();
}

void addRequestedAccounts(SchoolData& school, const std::vector<AccountRequest>& requests,
                          QRandomGenerator& random)
{
    // Starts from the highest UserID already present, or 0 for no accounts, so the first new ID is
    // 1 on an empty list.
    int userId = 0;
    for (const Account& account : school.accounts)
        userId = std::max(userId, account.userId);
    for (const AccountRequest& request : requests) {
        school.accounts.push_back({.userId = ++userId,
                                   .profile = request.profile,
                                   .linkId = suitableEducator(school.educators, request.profile),
                                   .linkType = LinkType::Educator,
                                   .userName = request.userName,
                                   .userCode = randomUserCode(random),
                                   .password = request.password});
    }
}

void numberKeysFromOne(SchoolData& school)
{
    for (EducatorRow& educator : school.educators)
        educator.edId -= EducatorKeyOffset;
    for (StaffRow& staff : school.staff)
        staff.staffId -= StaffKeyOffset;
    for (Account& account : school.accounts) {
        // Null and zero links stay as they are, so a zero link still reads 0 after the shift.
        if (!account.linkId || *account.linkId == 0)
            continue;  // links to nobody
        *account.linkId -= account.linkType == LinkType::Educator ? EducatorKeyOffset : StaffKeyOffset;
    }
    for (TaughtRow& taught : school.taught)
        taught.educatorId -= EducatorKeyOffset;
    for (SpecialisationRow& specialisation : school.specialisations)
        specialisation.educatorId -= EducatorKeyOffset;
}

qint32 randomUserCode(QRandomGenerator& random)
{
    // bounded excludes the upper limit, so codes run from 1 to the qint32 maximum minus 1 and are
    // never 0 or negative.
    return static_cast<qint32>(random.bounded(1, std::numeric_limits<qint32>::max()));
}

QString yearText(int year) { return QString::number(year); }

QString birthDateText(const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); }

QString identityNumber(const QDate& birthDate, bool female, int sequence, bool citizen)
{
    // Women get 0000 to 4999 and men 5000 to 9999, with the sequence wrapped modulo 5000.
    const int genderSequence = (female ? 0 : 5000) + sequence % 5000;
    // Six date digits, four sequence digits, a citizenship digit and 8 make the twelve digits the
    // check digit covers.
    QString digits = birthDate.toString(QStringLiteral("yyMMdd"))
                     + QStringLiteral("%1").arg(genderSequence, 4, 10, QLatin1Char('0'))
                     + (citizen ? QLatin1Char('0') : QLatin1Char('1')) + QLatin1Char('8');
    // Luhn check digit over the twelve digits.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        int digit = digits.at(digits.size() - 1 - i).digitValue();
        // Counting from the right, digits at even positions are doubled, and a doubled value above
        // 9 loses 9; for example, 7 becomes 14 and then 5.
        if (i % 2 == 0) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
    }
    // The check digit brings the sum to a multiple of ten. A sum of 43 gives 7, and a sum of 40
    // gives 0.
    return digits + QString::number((10 - sum % 10) % 10);
}

void setQualification(EducatorRow& educator, int type)
{
    static const char16_t* const names[] = {u"Senior Certificate", u"Higher Diploma in Education",
                                            u"BA", u"B.Ed", u"N6 Certificate"};
    QString* const columns[] = {&educator.professionalDiploma, &educator.academicDegree,
                                &educator.professionalDegree, &educator.technicalCerDip};
    // Type 0 fills only the qualification name. Types 1 to 4 also fill the matching column.
    if (type < 0 || type > 4)
        throw std::invalid_argument("a qualification type is 0 to 4");
    // All four columns are cleared first, so at most one holds the name afterwards.
    for (QString* column : columns)
        *column = QString();
    educator.qualification = QString::fromUtf16(names[type]);
    if (type > 0)
        *columns[type - 1] = educator.qualification;
}

QString emailAddress(const QString& firstNames, const QString& surname, const QString& domain)
{
    // Uses the first given name, a dot, then the surname, with spaces and apostrophes removed and
    // the whole address lower-cased. For example, "Anna Marie", "du Toit" and domain d give
    // "anna.dutoit@d".
    QString local = firstNames.section(QLatin1Char(' '), 0, 0) + QLatin1Char('.') + surname;
    local.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
    return local.toLower() + QLatin1Char('@') + domain;
}

// Gives the key number as four digits after ED; for example, edId 1001 gives "ED0001".
QString educatorKey(int edId) { return QStringLiteral("ED%1").arg(edId - 1000, 4, 10, QLatin1Char('0')); }

// Pads to two digits, so 4 gives "04", matching the stored post-level text.
QString postLevelText(int level) { return QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0')); }

}  // namespace schooldb
