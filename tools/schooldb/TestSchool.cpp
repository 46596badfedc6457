/*
 * Builds the rows of the fixed test school whose keys the fixture header names, for tests that
 * look rows up by those keys. testSchoolData first adds the accounts, educators, staff, subjects
 * with what is taught and specialised, classes and learners. It then applies the variants that
 * change or drop rows, and last adds the rows shared with the generated school. Most rows are
 * literals; ID, persal and telephone numbers are computed from each row's key, and learner names
 * come from a generator with a fixed seed, so every run yields the same school. Null, empty and
 * blank values are each placed on a named row.
 */
#include "schooldb/TestSchool.h"

#include "schooldb/CommonRows.h"
#include "schooldb/NamePools.h"
#include "schooldb/SchoolFills.h"

#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>

namespace schooldb {

using namespace fixture;

namespace {

// ---- Accounts ------------------------------------------------------------------

Account educatorAccount(int userId, int profile, int edId, const char16_t* name, qint32 code,
                        const char16_t* password)
{
    // Every account built here links to an educator; the staff-linked and Null-linked accounts are
    // written out in full in makeAccounts instead.
    return {userId, profile, edId, LinkType::Educator, QString::fromUtf16(name), code,
            QString::fromUtf16(password)};
}

std::vector<Account> makeAccounts()
{
    // Seventeen accounts, listed in ascending user ID order, which accounts() hands out unchanged.
    // Several rows exist only for an edge case: a Null link, a link of 0, two accounts sharing one
    // user name, one linked to a staff member, and one whose code is two below the largest qint32.
    std::vector<Account> accounts = {
        educatorAccount(user::Principal, 1, Principal, u"TMokoena", 7919, u"Mokoena1"),
        educatorAccount(user::Deputy, 2, DeputyA, u"ndlamini", 104729, u"deputy22"),
        educatorAccount(user::PostLevel1, 4, 1018, u"mshabalala", 1299709, u"Shaba2la"),
        educatorAccount(user::Profile1, 1, YoungEducator, u"cjacobs", 15485863, u"jacobs10"),
        educatorAccount(user::Profile2, 2, HodB, u"skhumalo", 32452843, u"KHUMALO"),
        educatorAccount(user::Profile3, 3, DeputyB, u"pnaidoo", 49979687, u"naidoo12"),
        educatorAccount(user::Profile4, 4, Principal, u"principal", 67867967, u"Princ1pal"),
        educatorAccount(user::Profile5, 5, PostLevel5, u"jbotha", 86028121, u"botha14"),
        educatorAccount(user::Profile6, 6, Profile6Educator, u"tmthembu", 104395301, u"Th@ndi-W3e!"),
        educatorAccount(user::Profile7, 7, HodC, u"fadams", 122949823, u"adams16"),
        educatorAccount(user::Appraiser, 5, HodA, u"evandermerwe", 2147483645, u"Appraise17"),
        educatorAccount(user::Archived, 6, ArchivedPostLevel1, u"nzulu", 141650939, u"zulu18"),
        {user::StaffLink, 3, ResourcePersonA, LinkType::StaffMember, QStringLiteral("jmahlaba"),
         160481183, QStringLiteral("Resource19")},
        {user::NullLink, 5, std::nullopt, LinkType::Educator, QStringLiteral("nolink"), 179424673,
         QStringLiteral("nolink20")},
        educatorAccount(user::ZeroLink, 6, 0, u"linkzero", 198491317, u"zero21"),
        educatorAccount(user::DuplicateFirst, 6, NdlovuT, u"ndlovu", 217645177, u"first22"),
        educatorAccount(user::DuplicateSecond, 6, NdlovuA, u"ndlovu", 236887691, u"second23"),
    };
    return accounts;
}

// ---- Educators -----------------------------------------------------------------

enum class Mail { Own, Null, Empty, Blanks };

// One educator row in compact form; educator() expands it and derives the remaining columns from
// edId.
struct EducatorSpec {
    int edId;
    const char16_t* title;
    const char16_t* sName;
    const char16_t* fName;
    bool female;
    Race race;
    const char16_t* birthDate;
    const char16_t* postLevel;  // nullptr: Null
    const char16_t* actual;
    const char16_t* acting;
    const char16_t* status;
    Mail mail;
    const char16_t* nature;
    const char16_t* remuneration;  // nullptr: Null
    // Passed unchanged to setQualification; the NoQualificationType row uses 0.
    int qualificationType;
};

// Short names that keep each entry of the spec table on one line.
constexpr const char16_t* Perm = u"Permanent";
constexpr const char16_t* State = u"Paid by State";
constexpr const char16_t* Sgb = u"Paid by SGB";
constexpr const char16_t* Ed = u"Educator";
constexpr const char16_t* Dp = u"Deputy Principal";
// Values for EducatorSpec::female, so the table reads F or M.
constexpr bool F = true;
constexpr bool M = false;

// clang-format off
constexpr EducatorSpec educatorSpecs[] = {
    {Principal, u"Mr", u"Mokoena", u"Thabo", M, Race::African, u"19680412", u"04", u"Principal", u"", u"C", Mail::Own, Perm, State, 3},
    {DeputyA, u"Mrs", u"Dlamini", u"Nomsa", F, Race::African, u"19720903", u"03", Dp, u"", u"C", Mail::Blanks, u"PERMANENT", State, 3},
    {DeputyB, u"Mr", u"Naidoo", u"Pravin", M, Race::Indian, u"19750117", u"03", Dp, u"", u"C", Mail::Own, Perm, State, 2},
    {HodA, u"Ms", u"van der Merwe", u"Elize", F, Race::White, u"19700722", u"02", u"HOD", u"", u"C", Mail::Own, u"permanent", State, 3},
    {HodB, u"Mr", u"Khumalo", u"Sipho Bongani", M, Race::African, u"19781130", u"02", u"HOD", u"", u"C", Mail::Null, Perm, State, 1},
    {HodC, u"Mrs", u"Adams", u"Fatima", F, Race::Coloured, u"19800505", u"02", u"HOD", u"", u"C", Mail::Empty, u"Temporary", State, 3},
    {PostLevel5, u"Dr", u"Botha", u"Johan", M, Race::White, u"19650214", u"05", u"Other", u"", u"C", Mail::Own, u"Substitute", State, 4},
    {SpecialEducator, u"Ms", u"Nkosi", u"Zanele", F, Race::African, u"19850619", u"01", u"Special Educator", u"", u"C", Mail::Own, Perm, State, 1},
    {RemedialEducator, u"Mr", u"Pillay", u"Kevin", M, Race::Indian, u"19830228", u"01", u"Remedial Educator", u"", u"C", Mail::Own, Perm, State, 3},
    {ActingHod, u"Mrs", u"Molefe", u"Lerato", F, Race::African, u"19790811", u"01", Ed, u"HOD", u"C", Mail::Own, Perm, State, 3},
    {NdlovuT, u"Mr", u"Ndlovu", u"Themba", M, Race::African, u"19860304", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 2},
    {NdlovuA, u"Ms", u"Ndlovu", u"Ayanda", F, Race::African, u"19900921", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {DOliveira, u"Mr", u"D'Oliveira", u"Marco", M, Race::Other, u"19820707", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {ShortBirthDate, u"Ms", u"Sithole", u"Precious", F, Race::African, u"198109", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 1},
    {NoQualificationType, u"Mr", u"Mahlangu", u"Jabu", M, Race::African, u"19880116", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 0},
    {Profile6Educator, u"Mrs", u"Mthembu", u"Thandiwe", F, Race::African, u"19840430", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {YoungEducator, u"Ms", u"Jacobs", u"Chantal", F, Race::Coloured, u"20010315", u"01", Ed, u"", u"C", Mail::Own, u"Temporary", State, 3},
    {1018, u"Mr", u"Shabalala", u"Mandla", M, Race::African, u"19770923", u"01", Ed, u"", u"C", Mail::Own, u"", State, 1},
    {1019, u"Ms", u"Petersen", u"Nicole", F, Race::Coloured, u"19890612", u"01", Ed, u"", u"C", Mail::Own, Perm, Sgb, 3},
    {1020, u"Mr", u"Baloyi", u"Tsakani", M, Race::African, u"19910101", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {1021, u"Ms", u"Mudau", u"Rudzani", F, Race::African, u"19870808", u"01", Ed, u"", u"C", Mail::Own, Perm, nullptr, 2},
    {1022, u"Mrs", u"Fortuin", u"Carmen", F, Race::Coloured, u"19760314", u"01", Ed, u"", u"C", Mail::Own, Perm, Sgb, 3},
    {1023, u"Mr", u"Radebe", u"Lwazi", M, Race::African, u"19930525", u"01", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {DeputyInCapitals, u"Mr", u"Venter", u"Pieter", M, Race::White, u"19710909", u"03", u"DEPUTY PRINCIPAL", u"", u"C", Mail::Own, Perm, State, 3},
    {ArchivedPostLevel1, u"Ms", u"Zulu", u"Nokuthula", F, Race::African, u"19820202", u"01", Ed, u"", u"A", Mail::Own, Perm, State, 3},
    {ArchivedPostLevel3, u"Mr", u"Smith", u"David", M, Race::White, u"19660606", u"03", Dp, u"", u"A", Mail::Own, Perm, State, 2},
    {PostLevelEmpty, u"Ms", u"Cele", u"Mbali", F, Race::African, u"19920404", u"", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {PostLevelNull, u"Mr", u"Sibiya", u"Kagiso", M, Race::African, u"19940707", nullptr, Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {PostLevel00, u"Ms", u"Hendricks", u"Melanie", F, Race::Coloured, u"19881010", u"00", Ed, u"", u"C", Mail::Own, Perm, State, 3},
    {PostLevel06, u"Mr", u"Moodley", u"Anand", M, Race::Indian, u"19730303", u"06", Ed, u"", u"C", Mail::Own, Perm, State, 3},
};
// clang-format on

template <typename Row>
Row& rowById(std::vector<Row>& rows, int id, int Row::*key)
{
    // Compares the member that key points at, so an ID not present throws std::logic_error rather
    // than yielding another row.
    auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*key == id; });
    if (found == rows.end())
        throw std::logic_error("no such row in the test school");
    return *found;
}

// A nullptr becomes Null, while u"" stays an empty string; this is what keeps PostLevelNull and
// PostLevelEmpty apart.
db::Value nullable(const char16_t* text) { return text ? db::Value(QString::fromUtf16(text)) : db::Null(); }

// Own builds an address from the names; Null, Empty and Blanks give three distinct kinds of
// missing address.
db::Value mailAddress(Mail mail, const QString& firstNames, const QString& surname)
{
    switch (mail) {
    case Mail::Own: return emailAddress(firstNames, surname, QStringLiteral("lethabo.example"));
    case Mail::Null: return db::Null();
    case Mail::Empty: return QString();
    case Mail::Blanks: return QStringLiteral("   ");
    }
    // Reached only for a value outside the four enumerators.
    return db::Null();
}

EducatorRow educator(const EducatorSpec& spec)
{
    EducatorRow row;
    row.edId = spec.edId;
    row.key = educatorKey(spec.edId);
    row.title = QString::fromUtf16(spec.title);
    row.sName = QString::fromUtf16(spec.sName);
    row.fName = QString::fromUtf16(spec.fName);
    row.initials = initialsOf(row.fName);
    row.gender = spec.female ? QStringLiteral("FEMALE") : QStringLiteral("MALE");
    row.birthDate = QString::fromUtf16(spec.birthDate);
    // BirthDate is parsed as yyyyMMdd only to derive the ID number; the stored text stays as
    // written.
    QDate born = QDate::fromString(row.birthDate, QStringLiteral("yyyyMMdd"));
    // ShortBirthDate's "198109" does not parse, so its ID number is built from 15 Sep 1981 while
    // BirthDate keeps the six characters.
    if (!born.isValid())
        born = QDate(1981, 9, 15);
    row.idNumber = identityNumber(born, spec.female, spec.edId, true);
    // The key times a constant, kept to eight digits and padded with zeros, in 64-bit arithmetic:
    // edId 1001 gives 7926919, stored as "07926919".
    row.persalNumber = QStringLiteral("%1").arg(spec.edId * 7919LL % 100000000, 8, 10, QLatin1Char('0'));
    // Same scheme with seven digits: 1001 × 104729 = 104833729, which modulo 10000000 gives
    // "4833729".
    row.sace = QStringLiteral("%1").arg(spec.edId * 104729LL % 10000000, 7, 10, QLatin1Char('0'));
    row.race = raceText(spec.race);
    // Both numbers embed the key, so edId 1001 gives "0123401001" and "0825501001".
    row.tel1 = QStringLiteral("012") + QString::number(3400000 + spec.edId);
    row.tel2 = QStringLiteral("082") + QString::number(5500000 + spec.edId);
    row.postLevel = nullable(spec.postLevel);
    setQualification(row, spec.qualificationType);
    row.actual = QString::fromUtf16(spec.actual);
    row.acting = QString::fromUtf16(spec.acting);
    row.status = QString::fromUtf16(spec.status);
    row.emailAddress = mailAddress(spec.mail, row.fName, row.sName);
    row.natureOfAppointment = QString::fromUtf16(spec.nature);
    row.remuneration = nullable(spec.remuneration);
    return row;
}

// Present keeps the principal current. Any other variant archives the principal, and ActingOnly
// also makes DeputyA the acting principal. All educators are pushed first, so rowById finds both
// rows.
void addEducators(SchoolData& school, PrincipalVariant variant)
{
    for (const EducatorSpec& spec : educatorSpecs)
        school.educators.push_back(educator(spec));
    if (variant == PrincipalVariant::Present)
        return;
    rowById(school.educators, Principal, &EducatorRow::edId).status = QStringLiteral("A");
    if (variant == PrincipalVariant::ActingOnly)
        rowById(school.educators, DeputyA, &EducatorRow::edId).acting = QStringLiteral("Principal");
}

// ---- Staff ---------------------------------------------------------------------

void addStaff(SchoolData& school, bool currentAssessor)
{
    // The two current assessors follow the variant, while the archived assessor is archived in
    // every variant.
    const QString assessorStatus = currentAssessor ? QStringLiteral("C") : QStringLiteral("A");
    auto staff = [&school](int id, const char16_t* sName, const char16_t* fName, const QString& status,
                           const char16_t* category) {
        const QString first = QString::fromUtf16(fName);
        school.staff.push_back({id, QString::fromUtf16(sName), first, initialsOf(first), status,
                                QString::fromUtf16(category)});
    };
    const QString current = QStringLiteral("C");
    const QString archived = QStringLiteral("A");
    staff(AssessorA, u"Mabaso", u"Nandi", assessorStatus, u"Assessor");
    staff(AssessorB, u"Erasmus", u"Karin", assessorStatus, u"Assessor");
    staff(ArchivedAssessor, u"Chetty", u"Revathi", archived, u"Assessor");
    staff(ResourcePersonA, u"Mahlaba", u"Joseph", current, u"Resource Person");
    staff(ResourcePersonB, u"Mahlaba", u"Grace", current, u"Resource Person");
    staff(ArchivedResourcePerson, u"Daniels", u"Shaun", archived, u"Resource Person");
    staff(CircuitManager, u"Ramokgopa", u"Peter", current, u"Circuit Manager");
    staff(AdministrationClerk, u"Marais", u"Susan", current, u"Administration Clerk");
    staff(ArchivedGeneralAssistant, u"Ntuli", u"Sello", archived, u"General Assistant");
}

// ---- Subjects ------------------------------------------------------------------

void addSubjects(SchoolData& school, int year)
{
    using namespace subject;
    auto add = [&school](int id, const char16_t* name, std::optional<int> official, int grade) {
        school.subjects.push_back({id, QString::fromUtf16(name), official, grade});
    };
    // Each normal subject's official ID is its own ID plus 300, so Mathematics4 (301) points at
    // 601.
    add(Mathematics4, u"Mathematics", Mathematics4 + 300, 4);
    add(English4, u"English Home Language", English4 + 300, 4);
    add(NaturalSciences5, u"Natural Sciences and Technology", NaturalSciences5 + 300, 5);
    add(SocialSciences5, u"Social Sciences", SocialSciences5 + 300, 5);
    add(Afrikaans6, u"Afrikaans First Additional Language", Afrikaans6 + 300, 6);
    add(LifeSkills6, u"Life Skills", LifeSkills6 + 300, 6);
    add(Mathematics7, u"Mathematics", Mathematics7 + 300, 7);
    add(EconomicSciences7, u"Economic and Management Sciences", EconomicSciences7 + 300, 7);
    // The odd subjects: one whose official row names a local ID with no subject, two sharing one
    // official subject, and one with none.
    add(MismatchedKey, u"Creative Arts", MismatchedOfficial, 6);
    add(SharedOfficialA, u"IsiZulu Home Language", SharedOfficial, 4);
    add(SharedOfficialB, u"IsiZulu Home Language", SharedOfficial, 5);
    add(NoOfficialSubject, u"Religion Studies", std::nullopt, 7);

    // Relies on 301 to 308 being consecutive; each official row points back at its subject, so 601
    // has local ID 301.
    for (int id = Mathematics4; id <= EconomicSciences7; ++id)
        school.officialSubjects.push_back({id + 300, id});
    // Only SharedOfficialA is named as the local ID of the shared official subject.
    school.officialSubjects.push_back({MismatchedOfficial, MismatchedLocalId});
    school.officialSubjects.push_back({SharedOfficial, SharedOfficialA});

    static const std::pair<int, int> thisYearsConfidence[] = {
        {Mathematics4, 1}, {English4, 2},      {NaturalSciences5, 3},  {SocialSciences5, 5},
        {MismatchedKey, 2}, {NoOfficialSubject, 2}, {SharedOfficialA, 2}, {SharedOfficialB, 2}};
    const QString thisYear = yearText(year);
    const QString lastYear = yearText(year - 1);
    // Both educators get the same nine rows, the eight subjects of this year and Afrikaans6 of
    // last year, 18 rows in all.
    for (int edId : {Profile6Educator, HodA}) {
        for (auto [subjectId, confidence] : thisYearsConfidence)
            school.taught.push_back({edId, subjectId, thisYear, confidence});
        school.taught.push_back({edId, Afrikaans6, lastYear, 1});
    }

    // The zero-year specialisation is a row of its own, not an absent one.
    school.specialisations = {{Profile6Educator, Mathematics4, 3},
                              {Profile6Educator, English4, 1},
                              {Profile6Educator, NaturalSciences5, 0},
                              {HodA, Mathematics7, 2}};
}

// ---- Classes and learners ------------------------------------------------------

void addClasses(SchoolData& school)
{
    const QString ordinary = QStringLiteral("Ordinary");
    // Grade R is grade 0. Each class names its educator through educatorKey, using five of the
    // plain post level 1 educators.
    school.classes = {
        {ClassRA, 0, QStringLiteral("RA"), educatorKey(1020), QStringLiteral("Room 1"), ordinary},
        {Class1A, 1, QStringLiteral("1A"), educatorKey(1019), QStringLiteral("Room 12"), ordinary},
        {Class1B, 1, QStringLiteral("1B"), educatorKey(1022), QStringLiteral("Room 13"), ordinary},
        {Class1C, 1, QStringLiteral("1C"), educatorKey(1023), QStringLiteral("Room 14"), ordinary},
        {Class2A, 2, QStringLiteral("2A"), educatorKey(1021), QStringLiteral("Room 21"), ordinary},
    };
}

// Sets the birth date and recomputes the ID number from it, so a date override keeps both in step.
// It reads row.gender, which must already be set; the ID number uses id modulo 5000, so learner
// 100001 uses 1.
void bornOn(LearnerRow& row, const QDate& date)
{
    row.birthDate = birthDateText(date);
    row.idNo = identityNumber(date, row.gender == u"FEMALE", row.id % 5000, true);
}

// A learner who is sampled when the class is drawn: Grade 1, current, no
// special needs, first year in the grade, born inside the sampling window.
LearnerRow qualifyingLearner(int id, int classId, int language, QRandomGenerator& names)
{
    // Race is picked by id modulo 8 and gender by parity: learner 100001 is odd, so male, and
    // index 1 gives African.
    static const Race races[] = {Race::African, Race::African, Race::Coloured, Race::African,
                                 Race::White,   Race::African, Race::Indian,   Race::Other};
    const bool female = id % 2 == 0;
    const Race race = races[id % 8];
    const PersonName name = randomName(names, race, female);
    LearnerRow row;
    row.id = id;
    row.sName = name.surname;
    row.fName = name.firstNames;
    row.gender = female ? QStringLiteral("FEMALE") : QStringLiteral("MALE");
    // Offsets of 0 to 579 days from 1 Jan 2018 fall between 1 Jan 2018 and 3 Aug 2019. For learner
    // 100001: 100001 × 37 = 3700037, modulo 580 is 217, giving 6 Aug 2018.
    bornOn(row, QDate(2018, 1, 1).addDays(id * 37 % 580));
    row.race = raceText(race);
    row.instructionLanguage = language;
    row.homeLanguage = language;
    row.status = QStringLiteral("C");
    row.grade = 1;
    row.classId = classId;
    row.citizenship = QStringLiteral("South African");
    // Cycles 0, 1, 2 starting at PlacementNone. Adding 3 before the second modulo keeps IDs below
    // it in range, since % keeps the dividend's sign: 100005 gives -1, then 2.
    row.previousPlacement = ((id - learner::PlacementNone) % 3 + 3) % 3;
    return row;
}

void addLearners(SchoolData& school)
{
    using namespace learner;
    // A fixed seed makes the names repeat on every run; each add draws names in turn, so adding,
    // removing or reordering learners changes the names of every later one.
    QRandomGenerator names(2017);
    // The reference is to the vector's last element and is valid only until the next push_back, so
    // each caller uses it within the same statement.
    auto add = [&](int id, int classId, int lang) -> LearnerRow& {
        school.learners.push_back(qualifyingLearner(id, classId, lang, names));
        return school.learners.back();
    };

    static const int homeLanguages[] = {language::English, language::IsiZulu, 9, 1, 5};
    // Instruction language is English for all 37, while home language cycles by id modulo 5:
    // learner 100001 gets IsiZulu.
    for (int id = FirstQualifying1A; id < FirstQualifying1A + Qualifying1ACount; ++id)
        add(id, Class1A, language::English).homeLanguage = homeLanguages[id % 5];
    auto learnerById = [&school](int id) -> LearnerRow& {
        return rowById(school.learners, id, &LearnerRow::id);
    };
    // These overrides need the loop above to have created the learners, since rowById throws for
    // an unknown ID. bornOn also resets the ID number.
    bornOn(learnerById(BornFirstDay), QDate(2017, 12, 10));
    bornOn(learnerById(BornLastDay), QDate(2019, 8, 10));
    learnerById(IdNoNull).idNo = db::Null();
    learnerById(IdNoEmpty).idNo = QString();
    learnerById(PlacementNull).previousPlacement = std::nullopt;
    learnerById(HomeLanguageNull).homeLanguage = std::nullopt;
    learnerById(100010).citizenship = QStringLiteral("Other");

    // The learners from here to LanguageNull join 1A, each with one change that keeps it out of
    // the sample.
    bornOn(add(BornDayBefore, Class1A, language::English), QDate(2017, 12, 9));
    bornOn(add(BornDayAfter, Class1A, language::English), QDate(2019, 8, 11));
    add(Lsen, Class1A, language::English).lsenStatus = 2;
    add(Repeater, Class1A, language::English).gradeYears = 2;
    add(Left, Class1A, language::English).status = QStringLiteral("A");
    add(BirthDateYearOnly, Class1A, language::English).birthDate = QStringLiteral("2018");
    add(BirthDateEmpty, Class1A, language::English).birthDate = QString();
    add(BirthDateNull, Class1A, language::English).birthDate = db::Null();
    add(LanguageOther, Class1A, language::Other);
    add(LanguageWithoutName, Class1A, language::WithoutName);
    add(LanguageNull, Class1A, language::English).instructionLanguage = std::nullopt;

    // Afrikaans and IsiZulu learners are added alternately, which sets the order in which their
    // names are drawn.
    for (int i = 0; i < Count1BPerLanguage; ++i) {
        add(FirstAfrikaans1B + i, Class1B, language::Afrikaans);
        add(FirstIsiZulu1B + i, Class1B, language::IsiZulu);
    }
    for (int i = 0; i < SeSotho1CCount; ++i)
        add(FirstSeSotho1C + i, Class1C, language::SeSotho);

    // Grade R learners are born from 10 Jan 2020, 29 days apart: the tenth, 261 days later, on 27
    // Sep 2020.
    for (int i = 0; i < GradeRCount; ++i) {
        LearnerRow& row = add(FirstGradeR + i, ClassRA, language::English);
        row.grade = 0;
        bornOn(row, QDate(2020, 1, 10).addDays(i * 29));
    }
    for (int i = 0; i < Grade2Count; ++i)
        add(FirstGrade2 + i, Class2A, language::English).grade = 2;
    // A Grade 1 learner placed in the Grade 2 class.
    add(Grade1InClass2A, Class2A, language::IsiNdebele);
}

void dropGrade1Classes(SchoolData& school)
{
    // Learners are removed by class, so Grade1InClass2A stays; classes are removed by grade, so RA
    // and 2A stay.
    std::erase_if(school.learners, [](const LearnerRow& row) {
        return row.classId == Class1A || row.classId == Class1B || row.classId == Class1C;
    });
    std::erase_if(school.classes, [](const ClassRow& row) { return row.grade == 1; });
}

}  // namespace

namespace fixture {

const std::vector<Account>& accounts()
{
    // Built once on first use and shared; testSchoolData copies it into each school.
    static const std::vector<Account> all = makeAccounts();
    return all;
}

const Account& account(int userId)
{
    // Linear search; an unknown user ID throws std::invalid_argument.
    for (const Account& each : accounts()) {
        if (each.userId == userId)
            return each;
    }
    throw std::invalid_argument("no test account with that user ID");
}

}  // namespace fixture

SchoolData testSchoolData(int year, const Variants& variants)
{
    SchoolData school;
    school.accounts = fixture::accounts();
    // The Grade 1 drop needs the classes and learners in place, so it follows them; the shared
    // rows go last, with the school details named in the fixture header.
    addEducators(school, variants.principal);
    addStaff(school, variants.currentAssessor);
    addSubjects(school, year);
    addClasses(school);
    addLearners(school);
    if (!variants.grade1Classes)
        dropGrade1Classes(school);
    addCommonRows(school, variants,
                  {SchoolName.toString(), District.toString(), Circuit.toString(),
                   EmisCode.toString(), TelCode1.toString(), Telephone1.toString()});
    return school;
}

}  // namespace schooldb
