/*
 * Builds a whole random school from one seed: educators, staff, subjects and what each educator
 * teaches, classes with their learners, and accounts, then the requested accounts and the rows
 * every school shares. Every draw comes from the one QRandomGenerator made from options.seed, so
 * the same options give the same school only while the calls and their order stay as they are. The
 * order also carries data: the first five educators hold fixed posts that the account and class
 * steps rely on, and subjects must exist before teaching is drawn. Odd values such as mixed-case
 * texts, nulls and blanks are mixed in on purpose at low weights.
 */
#include "schooldb/CommonRows.h"
#include "schooldb/NamePools.h"
#include "schooldb/RandomChoice.h"
#include "schooldb/SchoolFills.h"

#include <QRandomGenerator>
#include <QSet>

#include <cmath>
#include <stdexcept>

namespace schooldb {

namespace {

// Educators are numbered from 1001, so with at most 3999 of them, as the error message gives,
// EdIDs end at 4999 and stay four digits for the educator key, below the first staff ID.
constexpr int FirstEdId = 1001;
constexpr int FirstStaffId = 5001;
constexpr int FirstClassId = 80001;
constexpr int FirstLearnerId = 100001;
constexpr int FirstSubjectId = 301;
// Each subject's official subject has its ID plus 300, for example subject 301 and official
// subject 601.
constexpr int OfficialOffset = 300;
constexpr int LearnersPerClass = 35;
// The five fixed posts that addEducators gives the first educators; generatedSchoolData refuses
// any smaller count.
constexpr int MinimumEducators = 5;  // principal, deputy, HOD, PL 05, PL 01

// Each digit is drawn on its own, so the text may start with zero; a count of zero gives an empty
// text.
QString digits(QRandomGenerator& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(static_cast<char>('0' + random.bounded(10)));
    return text;
}

QDate randomDate(QRandomGenerator& random, const QDate& first, const QDate& last)
{
    // Both ends can be drawn, since bounded(n) gives 0 to n - 1 and one is added to the day span;
    // last must not come before first.
    return first.addDays(random.bounded(static_cast<int>(first.daysTo(last)) + 1));
}

// ---- Educators -----------------------------------------------------------------

struct Post {
    // A db::Value rather than text, so that a post level can also be null or a text outside 01 to
    // 05.
    db::Value postLevel;
    QString actual;
    QString acting;
};

Post principalPost() { return {QStringLiteral("04"), QStringLiteral("Principal"), QString()}; }
Post deputyPost() { return {QStringLiteral("03"), QStringLiteral("Deputy Principal"), QString()}; }
Post hodPost() { return {QStringLiteral("02"), QStringLiteral("HOD"), QString()}; }
Post otherPost() { return {QStringLiteral("05"), QStringLiteral("Other"), QString()}; }

Post educatorPost(QRandomGenerator& random)
{
    static const QStringList actuals = {QStringLiteral("Educator"), QStringLiteral("Special Educator"),
                                        QStringLiteral("Remedial Educator"), QStringLiteral("Other")};
    // Only the plain "Educator" actual post can be acting HOD.
    Post post{QStringLiteral("01"), actuals.at(weightedIndex(random, {92, 3, 3, 2})), QString()};
    if (post.actual == u"Educator" && chance(random, 30))
        post.acting = QStringLiteral("HOD");
    return post;
}

// The post levels of a school: mostly post level 1, with the rare texts the
// register must leave out.
Post randomPost(QRandomGenerator& random)
{
    // Out of 1000 weight: 790 post level 1, 140 HOD, 50 deputy (half of them with the actual post
    // in capitals), 10 other and 10 with an odd post level.
    switch (weightedIndex(random, {790, 140, 50, 10, 10})) {
    case 0: return educatorPost(random);
    case 1: return hodPost();
    case 2: {
        Post post = deputyPost();
        if (chance(random, 50))
            post.actual = post.actual.toUpper();
        return post;
    }
    case 3: return otherPost();
    default: {
        // Blank, null and two levels outside 01 to 05, each equally likely.
        static const db::Params oddLevels = {QStringLiteral(""), db::Null(), QStringLiteral("00"),
                                             QStringLiteral("06")};
        Post post = educatorPost(random);
        // The post level is replaced after an ordinary post level 1 educator is drawn, so the
        // actual and acting texts still look normal.
        post.postLevel = oddLevels.at(random.bounded(static_cast<quint32>(oddLevels.size())));
        return post;
    }
    }
}

QString phoneNumber(QRandomGenerator& random, const QStringList& prefixes)
{
    return pick(random, prefixes) + digits(random, 7);
}

EducatorRow randomEducator(QRandomGenerator& random, int edId, const Post& post, const QString& domain)
{
    static const QStringList femaleTitles = {QStringLiteral("Mrs"), QStringLiteral("Ms"), QStringLiteral("Dr")};
    static const QStringList natures = {QStringLiteral("Permanent"), QStringLiteral("PERMANENT"),
                                        QStringLiteral("permanent"), QStringLiteral("Temporary"),
                                        QStringLiteral("Substitute"), QStringLiteral("")};
    static const QStringList landlines = {QStringLiteral("012"), QStringLiteral("011"),
                                          QStringLiteral("013"), QStringLiteral("015")};
    static const QStringList cells = {QStringLiteral("072"), QStringLiteral("076"), QStringLiteral("082"),
                                      QStringLiteral("083"), QStringLiteral("084")};
    // Gender is drawn first because the name, title, identity number and gender text all follow
    // from it.
    const bool female = chance(random, 700);
    const Race race = randomRace(random);
    const PersonName name = randomName(random, race, female);
    const QDate born = randomDate(random, QDate(1962, 1, 1), QDate(1999, 12, 31));

    EducatorRow row;
    row.edId = edId;
    row.key = educatorKey(edId);
    row.title = female ? femaleTitles.at(weightedIndex(random, {50, 45, 5}))
                       : (chance(random, 50) ? QStringLiteral("Dr") : QStringLiteral("Mr"));
    row.sName = name.surname;
    row.fName = name.firstNames;
    row.initials = name.initials;
    // Educators are always citizens; the sequence 0-4999 is the one identityNumber expects.
    row.idNumber = identityNumber(born, female, static_cast<int>(random.bounded(5000)), true);
    row.persalNumber = digits(random, 8);
    row.sace = digits(random, 7);
    row.gender = female ? QStringLiteral("FEMALE") : QStringLiteral("MALE");
    row.birthDate = birthDateText(born);
    row.race = raceText(race);
    row.tel1 = phoneNumber(random, landlines);
    row.tel2 = phoneNumber(random, cells);
    row.postLevel = post.postLevel;
    // Weights for qualification types 0 to 4, where type 0 leaves all four columns empty.
    setQualification(row, weightedIndex(random, {3, 30, 15, 45, 7}));
    row.actual = post.actual;
    row.acting = post.acting;
    row.status = chance(random, 50) ? QStringLiteral("A") : QStringLiteral("C");
    // Most addresses follow the name, the rest are null, empty or only blanks.
    switch (weightedIndex(random, {91, 5, 3, 1})) {
    case 0: row.emailAddress = emailAddress(row.fName, row.sName, domain); break;
    case 1: row.emailAddress = db::Null(); break;
    case 2: row.emailAddress = QString(); break;
    default: row.emailAddress = QStringLiteral("   "); break;
    }
    row.natureOfAppointment = natures.at(weightedIndex(random, {80, 3, 2, 10, 4, 1}));
    switch (weightedIndex(random, {90, 9, 1})) {
    case 0: row.remuneration = QStringLiteral("Paid by State"); break;
    case 1: row.remuneration = QStringLiteral("Paid by SGB"); break;
    default: row.remuneration = db::Null(); break;
    }
    return row;
}

void addEducators(SchoolData& school, QRandomGenerator& random, int count, PrincipalVariant variant,
                  const QString& domain)
{
    // The first few hold the posts every school has, so that each profile finds
    // an educator to link to.
    const std::vector<Post> fixedPosts = {principalPost(), deputyPost(), hodPost(), otherPost(),
                                          educatorPost(random)};
    for (int i = 0; i < count; ++i) {
        const bool fixed = i < static_cast<int>(fixedPosts.size());
        EducatorRow row = randomEducator(random, FirstEdId + i,
                                         fixed ? fixedPosts.at(static_cast<std::size_t>(i)) : randomPost(random),
                                         domain);
        // Fixed posts are always current so that the principal variants below and the account
        // links start from current educators.
        if (fixed)
            row.status = QStringLiteral("C");
        school.educators.push_back(row);
    }
    // Any variant but Present archives the principal at index 0; only ActingOnly then makes the
    // deputy at index 1 acting principal.
    if (variant == PrincipalVariant::Present)
        return;
    school.educators.at(0).status = QStringLiteral("A");
    if (variant == PrincipalVariant::ActingOnly)
        school.educators.at(1).acting = QStringLiteral("Principal");
}

// ---- Staff ---------------------------------------------------------------------

void addStaff(SchoolData& school, QRandomGenerator& random, int educatorCount, bool currentAssessor)
{
    static const QStringList categories = {
        QStringLiteral("Assessor"),        QStringLiteral("Resource Person"),
        QStringLiteral("Circuit Manager"), QStringLiteral("Administration Clerk"),
        QStringLiteral("General Assistant")};
    // Every category current and archived at least once, then a random mix.
    std::vector<std::pair<int, bool>> staff = {{0, true}, {0, true}, {0, false}, {1, true}, {1, true},
                                               {1, false}, {2, true}, {3, true},  {4, false}};
    // One extra staff member for each 40 educators, for example 10 extra for 400.
    const int extra = educatorCount / 40;
    for (int i = 0; i < extra; ++i)
        staff.emplace_back(weightedIndex(random, {2, 2, 1, 3, 4}), !chance(random, 100));
    int staffId = FirstStaffId;
    for (auto [category, current] : staff) {
        const bool female = chance(random, 550);
        const PersonName name = randomName(random, randomRace(random), female);
        // Without a current assessor every assessor, category 0, is archived whatever was drawn.
        const bool archived = !current || (category == 0 && !currentAssessor);
        school.staff.push_back({staffId++, name.surname, name.firstNames, name.initials,
                                archived ? QStringLiteral("A") : QStringLiteral("C"),
                                categories.at(category)});
    }
}

// ---- Subjects ------------------------------------------------------------------

void addSubjects(SchoolData& school)
{
    const QStringList foundation = {QStringLiteral("English Home Language"),
                                    QStringLiteral("Afrikaans First Additional Language"),
                                    QStringLiteral("Mathematics"), QStringLiteral("Life Skills")};
    const QStringList intermediate = foundation + QStringList{QStringLiteral("Natural Sciences and Technology"),
                                                              QStringLiteral("Social Sciences")};
    const QStringList senior = {QStringLiteral("English Home Language"),
                                QStringLiteral("Afrikaans First Additional Language"),
                                QStringLiteral("Mathematics"),
                                QStringLiteral("Natural Sciences"),
                                QStringLiteral("Social Sciences"),
                                QStringLiteral("Technology"),
                                QStringLiteral("Economic and Management Sciences"),
                                QStringLiteral("Creative Arts"),
                                QStringLiteral("Life Orientation")};
    int id = FirstSubjectId;
    // Grades 0 (R) to 7: grades 0-3 take the four foundation subjects, 4-6 the six intermediate
    // ones and 7 the nine senior ones, 43 rows with IDs 301 to 343.
    for (int grade = 0; grade <= 7; ++grade) {
        for (const QString& name : grade <= 3 ? foundation : grade <= 6 ? intermediate : senior) {
            school.subjects.push_back({id, name, id + OfficialOffset, grade});
            // Each subject gets its own official subject row pointing back to it.
            school.officialSubjects.push_back({id + OfficialOffset, id});
            ++id;
        }
    }
}

// A few subjects drawn from the school's subjects, no two of one name: every
// grade has its own "Mathematics", and an educator's list would otherwise
// name one subject twice.
std::vector<int> someSubjects(QRandomGenerator& random, const std::vector<SubjectRow>& subjects, int count)
{
    std::vector<int> chosen;
    QSet<QString> names;
    // Loops until count different names are found, so count must not exceed the number of distinct
    // names (eleven here) or the loop never ends.
    while (static_cast<int>(chosen.size()) < count) {
        const SubjectRow& subject = subjects.at(random.bounded(static_cast<quint32>(subjects.size())));
        if (!names.contains(subject.name)) {
            names.insert(subject.name);
            chosen.push_back(subject.id);
        }
    }
    return chosen;
}

void addTeaching(SchoolData& school, QRandomGenerator& random, int year)
{
    for (const EducatorRow& educator : school.educators) {
        // The previous year and the current one each get two to four subjects with a confidence of
        // 1 to 5.
        for (int taughtYear : {year - 1, year}) {
            const QString dataYear = yearText(taughtYear);
            for (int subjectId : someSubjects(random, school.subjects, 2 + random.bounded(3)))
                school.taught.push_back({educator.edId, subjectId, dataYear,
                                         1 + weightedIndex(random, {5, 10, 25, 35, 25})});
        }
        // One to three specialisations, each with a level of 0 to 4, drawn apart from the taught
        // subjects.
        for (int subjectId : someSubjects(random, school.subjects, 1 + random.bounded(3)))
            school.specialisations.push_back({educator.edId, subjectId, random.bounded(5)});
    }
}

// ---- Classes and learners ------------------------------------------------------

// "A" to "Z", then "AA", "AB", ...
QString classLetters(int index)
{
    QString letters;
    // Counting from one in base 26 with no zero digit: index 25 gives n = 26 and "Z", index 26
    // gives n = 27, then 'A' with n = 1, then 'A' again, so "AA".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QLatin1Char(static_cast<char>('A' + (n - 1) % 26)));
    return letters;
}

// Language codes of the report languages, weighted as the school's classes are taught.
int randomLanguage(QRandomGenerator& random)
{
    // Codes 1 to 11 by the weights; code 12 is set only by randomLearner directly.
    return 1 + weightedIndex(random, {15, 40, 1, 1, 5, 12, 7, 8, 6, 2, 3});
}

LearnerRow randomLearner(QRandomGenerator& random, int id, const ClassRow& schoolClass, int classLanguage)
{
    const bool female = chance(random, 500);
    const Race race = randomRace(random);
    const PersonName name = randomName(random, race, female);
    // Grade 1 learners are born around the sampling window; each grade up one year earlier.
    const int yearsAhead = schoolClass.grade - 1;
    // Grade 1 learners are born from 2017-09-01 to 2019-10-31; grade R (yearsAhead -1) a year
    // later, grade 7 six years earlier, 2011-09-01 to 2013-10-31.
    const QDate born = randomDate(random, QDate(2017, 9, 1).addYears(-yearsAhead),
                                  QDate(2019, 10, 31).addYears(-yearsAhead));
    const bool citizen = !chance(random, 30);

    LearnerRow row;
    row.id = id;
    row.sName = name.surname;
    row.fName = name.firstNames;
    switch (weightedIndex(random, {97, 2, 1})) {
    case 0: row.idNo = identityNumber(born, female, static_cast<int>(random.bounded(5000)), citizen); break;
    case 1: row.idNo = db::Null(); break;
    default: row.idNo = QString(); break;
    }
    row.gender = female ? QStringLiteral("FEMALE") : QStringLiteral("MALE");
    row.race = raceText(race);
    // Mostly the class's language, sometimes another, rarely code 12, and in the last case the
    // field is left as it is.
    switch (weightedIndex(random, {850, 135, 10, 5})) {
    case 0: row.instructionLanguage = classLanguage; break;
    case 1: row.instructionLanguage = randomLanguage(random); break;
    case 2: row.instructionLanguage = 12; break;
    default: break;
    }
    switch (weightedIndex(random, {80, 17, 3})) {
    // The home language copies the instruction language, so it stays unset too when that was left
    // unset.
    case 0: row.homeLanguage = row.instructionLanguage; break;
    case 1: row.homeLanguage = randomLanguage(random); break;
    default: break;
    }
    row.birthDate = birthDateText(born);
    row.status = chance(random, 30) ? QStringLiteral("A") : QStringLiteral("C");
    row.lsenStatus = chance(random, 40) ? 2 : 1;
    // Grade R learners always have one grade year; others may repeat.
    row.gradeYears = schoolClass.grade > 0 && chance(random, 60) ? 2 : 1;
    row.grade = schoolClass.grade;
    row.classId = schoolClass.classId;
    row.citizenship = citizen ? QStringLiteral("South African") : QStringLiteral("Other");
    // Placements 0 to 2 are stored; the fourth case leaves the field unset.
    const int placement = weightedIndex(random, {30, 30, 35, 5});
    if (placement < 3)
        row.previousPlacement = placement;
    return row;
}

void addClassesAndLearners(SchoolData& school, QRandomGenerator& random, int learnerCount,
                           bool grade1Classes)
{
    std::vector<int> grades;
    for (int grade = 0; grade <= 7; ++grade) {
        // Grade 1 is left out only when the variant asks for no grade 1 classes.
        if (grade != 1 || grade1Classes)
            grades.push_back(grade);
    }
    QStringList classTeachers;
    // Only current post level 01 educators teach classes; the fixed educator at index 4 is one of
    // them.
    for (const EducatorRow& educator : school.educators) {
        if (educator.status == u"C" && educator.postLevel.toString() == u"01")
            classTeachers << educator.key;
    }

    int classIndex = 0;
    int learnerId = FirstLearnerId;
    const int gradeCount = static_cast<int>(grades.size());
    for (int g = 0; g < gradeCount; ++g) {
        // Learners split evenly over the grades, the first grades taking the remainder: 100
        // learners over 8 grades give 13 to the first four and 12 to the rest.
        const int inGrade = learnerCount / gradeCount + (g < learnerCount % gradeCount ? 1 : 0);
        // Rounds up to 35 learners per class, so 80 learners give 3 classes; a grade with no
        // learners gets no class, which also keeps the division below from running on zero.
        const int classCount = (inGrade + LearnersPerClass - 1) / LearnersPerClass;
        const int grade = grades.at(static_cast<std::size_t>(g));
        for (int c = 0; c < classCount; ++c, ++classIndex) {
            // Class names join "R" or the grade number with the letters counted within the grade,
            // while room numbers and class IDs run on across the school.
            ClassRow schoolClass{FirstClassId + classIndex, grade,
                                 (grade == 0 ? QStringLiteral("R") : QString::number(grade)) + classLetters(c),
                                 QString(), QStringLiteral("Room %1").arg(classIndex + 1),
                                 QStringLiteral("Ordinary")};
            // Class teachers go round-robin over all classes of the school; without any the code
            // stays empty.
            if (!classTeachers.isEmpty())
                schoolClass.edCode = classTeachers.at(classIndex % classTeachers.size());
            school.classes.push_back(schoolClass);
            const int classLanguage = randomLanguage(random);
            // The grade's learners spread evenly over its classes.
            const int inClass = inGrade / classCount + (c < inGrade % classCount ? 1 : 0);
            for (int i = 0; i < inClass; ++i)
                school.learners.push_back(randomLearner(random, learnerId++, schoolClass, classLanguage));
        }
    }
}

// ---- Accounts ------------------------------------------------------------------

// The profile of an account by its educator's post: 1 for the principal, 3 for a
// deputy, 5 for an HOD, 6 for post level 1, 4 for post level 5, 7 for the rest;
// a few take any profile.
int profileForPost(QRandomGenerator& random, const db::Value& postLevel)
{
    // A few accounts take any profile from 1 to 7 whatever the post.
    if (chance(random, 100))
        return 1 + random.bounded(7);
    static const int profiles[] = {6, 5, 3, 1, 4};
    const QString level = postLevel.toString();
    // Post levels 01 to 05 map to 6, 5, 3, 1 and 4; any other text, null or blank falls through to
    // 7.
    for (int pl = 1; pl <= 5; ++pl) {
        if (level == postLevelText(pl))
            return profiles[pl - 1];
    }
    return 7;
}

QString randomPassword(QRandomGenerator& random)
{
    // Leaves out I, O, l, o, 0 and 1, which are easy to confuse when read.
    static const QString characters =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!@#-_");
    QString password;
    for (int i = 0; i < 10; ++i)
        password += characters.at(random.bounded(static_cast<int>(characters.size())));
    return password;
}

// Initial and surname, as the host product's users are named; made unique.
QString userNameFor(const EducatorRow& educator, QSet<QString>& taken)
{
    // Spaces and apostrophes are removed, so initial "T" with surname "van der Merwe" gives
    // "TvanderMerwe".
    QString base = educator.initials.left(1) + educator.sName;
    base.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
    QString name = base;
    // Names are compared in lower case, so a second "TvanderMerwe" or "Tvandermerwe" becomes
    // "TvanderMerwe2", the next one 3.
    for (int n = 2; taken.contains(name.toLower()); ++n)
        name = base + QString::number(n);
    taken.insert(name.toLower());
    return name;
}

// Accounts for a tenth of the educators: user IDs 1-3 (who see everybody) for
// the principal, a deputy and a post level 1 educator, the rest from 10 up.
void addAccounts(SchoolData& school, QRandomGenerator& random)
{
    const int educatorCount = static_cast<int>(school.educators.size());
    // A tenth of the educators rounded, never fewer than three: 5 educators give 3 accounts, 47
    // give 5.
    const int accountCount = std::max(3, static_cast<int>(std::lround(educatorCount / 10.0)));
    // Indexes 0, 1 and 4 are the fixed principal, deputy and post level 1 educator that
    // addEducators always makes.
    std::vector<int> linked = {0, 1, 4};
    std::vector<int> others;
    for (int i = 0; i < educatorCount; ++i) {
        if (std::find(linked.begin(), linked.end(), i) == linked.end())
            others.push_back(i);
    }
    // A Fisher-Yates shuffle of the remaining educators; keeping the first accountCount - 3 then
    // picks them at random without repeats.
    for (int i = static_cast<int>(others.size()) - 1; i > 0; --i)
        std::swap(others[static_cast<std::size_t>(i)], others[random.bounded(static_cast<quint32>(i + 1))]);
    // For at least five educators a tenth rounded minus three never exceeds the others left, so
    // this only shrinks the list.
    others.resize(static_cast<std::size_t>(accountCount - 3));
    linked.insert(linked.end(), others.begin(), others.end());

    QSet<QString> taken;
    for (std::size_t n = 0; n < linked.size(); ++n) {
        const EducatorRow& educator = school.educators.at(static_cast<std::size_t>(linked[n]));
        static const int firstProfiles[] = {1, 2, 4};
        const int profile = n < 3 ? firstProfiles[n] : profileForPost(random, educator.postLevel);
        // The first three accounts take user IDs 1 to 3 and profiles 1, 2 and 4; later ones start
        // at 10, leaving 4 to 9 free.
        const int userId = n < 3 ? static_cast<int>(n) + 1 : static_cast<int>(n) + 7;
        school.accounts.push_back({userId, profile, educator.edId, LinkType::Educator,
                                   userNameFor(educator, taken), randomUserCode(random),
                                   randomPassword(random)});
    }
}

SchoolDetails randomDetails(QRandomGenerator& random, const QString& schoolName)
{
    static const QStringList districts = {QStringLiteral("Tshwane South"), QStringLiteral("Johannesburg East"),
                                          QStringLiteral("Ekurhuleni North"), QStringLiteral("Gert Sibande"),
                                          QStringLiteral("Capricorn South")};
    // The district, a circuit from 1 to 12, a nine-digit number beginning with 7, the "012"
    // dialling code and a seven-digit number.
    return {schoolName, pick(random, districts), QStringLiteral("Circuit %1").arg(1 + random.bounded(12)),
            QStringLiteral("7") + digits(random, 8), QStringLiteral("012"), digits(random, 7)};
}

}  // namespace

SchoolData generatedSchoolData(int year, const GeneratedOptions& options)
{
    // The lower bound covers the five fixed posts the account and class steps need.
    if (options.educators < MinimumEducators || options.educators > MaxGeneratedEducators)
        throw std::invalid_argument("a generated school has 5 to 3999 educators");
    if (options.learners < 0)
        throw std::invalid_argument("the number of learners cannot be negative");

    static const QStringList schoolNames = {
        QStringLiteral("Lethabo Primary School"),    QStringLiteral("Siyakhula Primary School"),
        QStringLiteral("Reahola Primary School"),    QStringLiteral("Kgatelopele Primary School"),
        QStringLiteral("Masakhane Primary School"),  QStringLiteral("Thuto-Kitso Primary School")};
    // The single generator that every step below draws from, in the order of the calls.
    QRandomGenerator random(options.seed);
    const QString schoolName = pick(random, schoolNames);
    // The first word of the name in lower case: "Lethabo Primary School" gives "lethabo.example".
    const QString domain = schoolName.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral(".example");

    SchoolData school;
    // Educators come first: staff size, teaching, class teachers and accounts are all drawn from
    // them.
    addEducators(school, random, options.educators, options.variants.principal, domain);
    addStaff(school, random, options.educators, options.variants.currentAssessor);
    addSubjects(school);
    addTeaching(school, random, year);
    addClassesAndLearners(school, random, options.learners, options.variants.grade1Classes);
    addAccounts(school, random);
    // Requested accounts come after the school's own accounts, so their user IDs follow those.
    addRequestedAccounts(school, options.extraAccounts, random);
    addCommonRows(school, options.variants, randomDetails(random, schoolName));
    return school;
}

}  // namespace schooldb
