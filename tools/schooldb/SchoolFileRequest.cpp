/*
 * Turns command-line options into a BuildRequest and carries it out. addBuildOptions must run
 * before the parser processes the arguments; buildRequestFrom then reads and checks the values,
 * and every usage error becomes std::invalid_argument through refuse. buildRequestedSchool builds
 * under a temporary name in the target's folder, optionally adds the demo appraisal, and only then
 * replaces the target by a rename. Any failure after the build removes the temporary file, so the
 * target is either the old file or a whole new school.
 */
#include "schooldb/SchoolFileRequest.h"

#include "platform/clock/Clock.h"
#include "platform/db/Connection.h"
#include "schooldb/DemoAppraisal.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <stdexcept>

namespace schooldb {

namespace {

const QString YearOption = QStringLiteral("year");
const QString SeedOption = QStringLiteral("seed");
const QString EducatorsOption = QStringLiteral("educators");
const QString LearnersOption = QStringLiteral("learners");
const QString FixtureOption = QStringLiteral("fixture");
const QString AccountOption = QStringLiteral("account");
const QString VariantOption = QStringLiteral("variant");
const QString FastVerifierOption = QStringLiteral("fast-verifier");
const QString ForceOption = QStringLiteral("force");
const QString PreselectOption = QStringLiteral("preselect");
const QString DemoAppraisalOption = QStringLiteral("demo-appraisal");

// Routing every usage error through here lets callers catch one exception type and show its
// message.
[[noreturn]] void refuse(const QString& message) { throw std::invalid_argument(message.toStdString()); }

// toInt fails on empty text, on non-digits and on overflow. For example, --educators 0 gives
// "--educators takes a whole number from 5 to 3999".
int wholeNumber(const QCommandLineParser& parser, const QString& option, int lowest, int highest)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < lowest || value > highest)
        refuse(QStringLiteral("--%1 takes a whole number from %2 to %3").arg(option).arg(lowest).arg(highest));
    return value;
}

// A name for the school while it is built, in the target's folder, so that the
// final move is a rename on one file system.
QString buildingPath(const QString& target)
{
    // QTemporaryFile replaces XXXXXX with unique characters, and open creates the file.
    QTemporaryFile reserved(QFileInfo(target).absoluteDir().filePath(QStringLiteral(".make_school_db-XXXXXX")));
    if (!reserved.open())
        refuse(QStringLiteral("cannot write in the folder of %1").arg(target));
    return reserved.fileName();  // removed when reserved goes, so the builder may create it
}

}  // namespace

void addBuildOptions(QCommandLineParser& parser)
{
    // buildRequestFrom later insists on exactly one positional argument.
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The school database file to create."));
    // seed, educators and learners carry defaults, so their values are always there to check; year
    // has no default and is read only when set.
    parser.addOptions({
        {YearOption, QStringLiteral("The data year Y (default: this year)."), QStringLiteral("Y")},
        {SeedOption, QStringLiteral("Seed of a generated school (default 1)."), QStringLiteral("N"),
         QStringLiteral("1")},
        {EducatorsOption, QStringLiteral("Educators of a generated school (default 60)."), QStringLiteral("N"),
         QStringLiteral("60")},
        {LearnersOption, QStringLiteral("Learners of a generated school (default 1200)."), QStringLiteral("N"),
         QStringLiteral("1200")},
        {FixtureOption, QStringLiteral("Build the fixed test school instead of a generated one.")},
        {AccountOption,
         QStringLiteral("Add a sign-in account linked to an educator that suits the profile (1-7). Repeatable."),
         QStringLiteral("NAME:PASSWORD:PROFILE")},
        {VariantOption, QStringLiteral("Build a variant: %1. Repeatable.").arg(variantNames().join(QStringLiteral(", "))),
         QStringLiteral("NAME")},
        {FastVerifierOption, QStringLiteral("Hash the database password quickly (throw-away files only).")},
        {ForceOption, QStringLiteral("Replace an existing file.")},
        {PreselectOption, QStringLiteral("Make the file the programs' preselected school database when none is "
                                         "chosen yet; an existing file is then kept as it is.")},
        {DemoAppraisalOption, QStringLiteral("Add the appraisal tables and an appraisal under way: the profile-6 "
                                             "account's educator appraised by the profile-5 account's.")},
    });
}

std::optional<AccountRequest> parseAccountRequest(const QString& text)
{
    // The name ends at the first colon and the profile starts after the last one, so the password
    // may itself contain colons. For example, "ana:pa:ss:5" gives ana, "pa:ss" and 5. first <= 0
    // rejects a missing colon and an empty name; last == first rejects a single colon.
    const qsizetype first = text.indexOf(QLatin1Char(':'));
    const qsizetype last = text.lastIndexOf(QLatin1Char(':'));
    if (first <= 0 || last == first)
        return std::nullopt;
    bool ok = false;
    const int profile = text.mid(last + 1).toInt(&ok);
    const QString password = text.mid(first + 1, last - first - 1);
    // "ana::5" fails on the empty password, and "ana:pw:5x" fails in toInt.
    if (!ok || profile < 1 || profile > 7 || password.isEmpty())
        return std::nullopt;
    return AccountRequest{text.left(first), password, profile};
}

// Both option sets are filled whatever --fixture says, so a bad --seed is refused even for the
// fixed school.
BuildRequest buildRequestFrom(const QCommandLineParser& parser)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        refuse(QStringLiteral("name one output file"));

    BuildRequest request;
    request.outputPath = positional.first();
    request.fixture = parser.isSet(FixtureOption);
    request.force = parser.isSet(ForceOption);
    request.preselect = parser.isSet(PreselectOption);
    request.demoAppraisal = parser.isSet(DemoAppraisalOption);
    if (parser.isSet(FastVerifierOption))
        request.strength = db::VerifierStrength::Fast;

    Variants variants;
    // Variants are applied in command-line order, so a later name for the same field overrides an
    // earlier one.
    for (const QString& name : parser.values(VariantOption)) {
        if (!applyVariant(variants, name))
            refuse(QStringLiteral("unknown variant \"%1\"").arg(name));
    }
    std::vector<AccountRequest> accounts;
    for (const QString& text : parser.values(AccountOption)) {
        const std::optional<AccountRequest> account = parseAccountRequest(text);
        if (!account)
            refuse(QStringLiteral("--account takes NAME:PASSWORD:PROFILE with a profile from 1 to 7"));
        accounts.push_back(*account);
    }
    std::optional<int> year;
    if (parser.isSet(YearOption))
        year = wholeNumber(parser, YearOption, 1990, 2200);

    request.fixtureOptions = {year, variants, accounts};
    request.generatedOptions = {year,
                                static_cast<quint32>(wholeNumber(parser, SeedOption, 0, std::numeric_limits<int>::max())),
                                wholeNumber(parser, EducatorsOption, 5, MaxGeneratedEducators),
                                wholeNumber(parser, LearnersOption, 0, 10'000'000),
                                variants,
                                accounts};
    return request;
}

QString buildRequestedSchool(const BuildRequest& request, const QString& databasePassword)
{
    const QString target = request.outputPath;
    if (QFileInfo::exists(target) && !request.force)
        refuse(QStringLiteral("%1 exists; use --force to replace it").arg(target));

    // The strength is Interactive unless --fast-verifier was given.
    const SchoolFile file{buildingPath(target), databasePassword, request.strength};
    // Each builder removes its own file on failure, so nothing needs cleaning up here.
    const std::vector<Account> accounts = request.fixture
                                              ? buildTestSchool(file, request.fixtureOptions)
                                              : buildGeneratedSchool(file, request.generatedOptions);
    // The appraisal is added to the file under its temporary name, and a failure removes that
    // file, leaving the target untouched.
    if (request.demoAppraisal) {
        try {
            db::Connection school;
            school.open(file.path, databasePassword);
            const auto& requested = request.fixture ? request.fixtureOptions.extraAccounts
                                                    : request.generatedOptions.extraAccounts;
            const std::optional<int> year =
                request.fixture ? request.fixtureOptions.dataYear : request.generatedOptions.dataYear;
            seedDemoAppraisal(school, accounts, requested, year.value_or(appclock::today().year()));
        } catch (...) {
            QFile::remove(file.path);
            throw;
        }
    }
    // QFile::rename does not overwrite an existing file, so the old target is removed first. If
    // that removal fails, the new school is dropped as well.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(file.path);
        refuse(QStringLiteral("cannot replace %1").arg(target));
    }
    // Both names are in the same folder, so this is a rename on one file system.
    if (!QFile::rename(file.path, target)) {
        QFile::remove(file.path);
        refuse(QStringLiteral("cannot move the new school to %1").arg(target));
    }

    // The account count includes the requested accounts.
    if (request.fixture)
        return QStringLiteral("Created %1: the test school, %2 accounts.").arg(target).arg(accounts.size());
    const GeneratedOptions& generated = request.generatedOptions;
    return QStringLiteral("Created %1: a generated school (seed %2), %3 educators, %4 learners, %5 accounts.")
        .arg(target)
        .arg(generated.seed)
        .arg(generated.educators)
        .arg(generated.learners)
        .arg(accounts.size());
}

}  // namespace schooldb
