/*
 * Tests sign-in against a test school database that is built fresh for each test. CheckSignIn is
 * called directly to check outcomes, and frmLogin is driven through its boxes and Log In button,
 * with dialog answers queued before each click. gSchoolDbPath names the current school file, and
 * TearDown empties the session globals a sign-in fills, so no identity carries into the next test.
 * The window's launchers are replaced by counters, so register and table-setup openings are
 * counted rather than shown, and registerWorks sets what the register launch reports.
 */
#include "appraisal/shell/SignIn.h"
#include "appraisal/shell/frmLogin.h"
#include "common/ButtonMark.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"
#include "schooldb/SchoolBuilder.h"
#include "schooldb/TestSchool.h"
#include "support/EnterInTextBoxes.h"
#include "support/EnterOnButtons.h"
#include "support/TestEnvironment.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fixture = schooldb::fixture;
namespace user = schooldb::fixture::user;

namespace {

class SignInTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        // Default options; each later makeSchool call in a test gets a new file.
        makeSchool({});
    }
    void TearDown() override
    {
        // Forgets the session connection, then empties every global a sign-in sets, so the next
        // test starts signed out.
        ForgetSessionConnection();
        gSchoolDbPath.clear();
        gUserName.clear();
        gUserID.clear();
        gProfID.clear();
        gUserLinkID.clear();
        gUserLinkType.clear();
        HollinTest::TearDown();
    }

    void makeSchool(const schooldb::FixtureOptions& options)
    {
        // ++m_schools gives each school its own file name (school1.mdb, school2.mdb, ...), so a
        // test that builds several schools, as the missing-value cases do, never reuses a file.
        gSchoolDbPath = tempPath(QStringLiteral("school%1.mdb").arg(++m_schools));
        schooldb::makeTestSchool(gSchoolDbPath, options);
    }

    static SignInResult check(const QString& name, const QString& password)
    {
        // The ConnectionScope is a temporary, so it lasts only until CheckSignIn returns.
        return CheckSignIn(ConnectionScope().connection(), name, password);
    }

    void alter(const QString& sql, const db::Params& params = {})
    {
        // A separate connection opened with the settings' database password, so the change is in
        // the school file before any sign-in reads it.
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        connection.execute(sql, params);
    }

    // The school's accounts as a school may keep them: UserID no key, so
    // that it may be Null.
    void dropAccountKey()
    {
        // Rebuilds GlobalSec from its own CREATE text with PRIMARY KEY removed: make the unkeyed
        // copy, copy the rows, drop the original, then rename the copy. The rows must be copied
        // before the drop, or they are lost.
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        QString create =
            connection.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'GlobalSec'")).field(0).toString();
        create.replace(QStringLiteral(" PRIMARY KEY"), QString());
        create.replace(QStringLiteral("GlobalSec"), QStringLiteral("GlobalSecUnkeyed"));
        connection.execute(create);
        connection.execute(QStringLiteral("INSERT INTO GlobalSecUnkeyed SELECT * FROM GlobalSec"));
        connection.execute(QStringLiteral("DROP TABLE GlobalSec"));
        connection.execute(QStringLiteral("ALTER TABLE GlobalSecUnkeyed RENAME TO GlobalSec"));
    }

    std::unique_ptr<frmLogin> openWindow()
    {
        MainFormLaunchers launchers;
        // Counts each register opening and returns registerWorks; when that is false, the sign-in
        // goes on to the table setup, as the last window test shows.
        launchers.showRegister = [this] {
            ++registerShows;
            return registerWorks;
        };
        launchers.showTableSetup = [this] { ++tableSetups; };
        auto window = std::make_unique<frmLogin>(launchers);
        // The unique_ptr owns the window, so Qt must not delete it on close as well.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        // ASSERT_TRUE needs a function returning void, so the wait runs in a lambda; if it fails,
        // only the lambda returns and the window is still handed back.
        [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return window->FrameLogin->isVisible(); })); }();
        return window;
    }

    void logIn(frmLogin& window, const QString& name, const QString& password)
    {
        window.txtUser->setText(name);
        window.txtPassword->setText(password);
        // Any message box this click raises takes the answer queued before the call.
        window.cmdContinue->click();
    }

    int registerShows = 0;
    int tableSetups = 0;
    bool registerWorks = true;

private:
    int m_schools = 0;
};

TEST_F(SignInTest, EveryAccountSignsInWithItsOwnPasswordOnly)
{
    for (const schooldb::Account& account : fixture::accounts()) {
        if (account.userId == user::DuplicateSecond)
            continue;  // shares its name with the first row, which decides
        // Every account but the second of the duplicate pair must sign in with its own password.
        const SignInResult result = check(account.userName, account.password);
        // Without a link the right password still gives NoLink, so the identity checks are
        // skipped.
        if (!account.linkId) {
            EXPECT_EQ(result.outcome, SignInOutcome::NoLink) << account.userId;
            continue;
        }
        ASSERT_EQ(result.outcome, SignInOutcome::Success) << account.userId;
        EXPECT_EQ(result.userID, QString::number(account.userId));
        EXPECT_EQ(result.profID, QString::number(account.profile));
        EXPECT_EQ(result.linkID, QString::number(*account.linkId));
        EXPECT_EQ(result.linkType, QString::number(account.linkType));
        // One extra character must fail, so a match on a prefix alone would not pass.
        EXPECT_EQ(check(account.userName, account.password + QStringLiteral("x")).outcome, SignInOutcome::WrongPassword);
    }
}

TEST_F(SignInTest, LetterCaseCountsInPasswordsButNotInNames)
{
    const schooldb::Account& principal = fixture::account(user::MixedCaseName);
    // The name in upper case still finds the account, and the name returned is the stored
    // spelling.
    const SignInResult found = check(principal.userName.toUpper(), principal.password);
    ASSERT_EQ(found.outcome, SignInOutcome::Success);
    EXPECT_EQ(found.userName, principal.userName);  // as stored

    const schooldb::Account& mixed = fixture::account(user::MixedPassword);
    EXPECT_EQ(check(mixed.userName, mixed.password).outcome, SignInOutcome::Success);
    EXPECT_EQ(check(mixed.userName, mixed.password.toLower()).outcome, SignInOutcome::WrongPassword);
    // A name of blanks counts as unknown, like a name not in the table.
    EXPECT_EQ(check(QStringLiteral("   "), QStringLiteral("x")).outcome, SignInOutcome::UnknownUser);
    EXPECT_EQ(check(QStringLiteral("nobody"), QStringLiteral("x")).outcome, SignInOutcome::UnknownUser);

    const schooldb::Account& zero = fixture::account(user::ZeroLink);
    // A link of zero comes back as the string "0".
    EXPECT_EQ(check(zero.userName, zero.password).linkID, QStringLiteral("0"));

    // Two accounts of one name: the first row decides.
    const schooldb::Account& first = fixture::account(user::DuplicateFirst);
    const schooldb::Account& second = fixture::account(user::DuplicateSecond);
    EXPECT_EQ(check(first.userName, first.password).userID, QString::number(user::DuplicateFirst));
    // The second account's own password fails, because the first row with that name is the one
    // compared.
    EXPECT_EQ(check(second.userName, second.password).outcome, SignInOutcome::WrongPassword);
}

TEST_F(SignInTest, AccountsWithMissingValuesCannotSignIn)
{
    const schooldb::Account& account = fixture::account(user::Profile3);
    const struct {
        const char* change;
        db::Value value;
    } cases[] = {
        {"UPDATE GlobalSec SET userpassword = ? WHERE UserID = 12", db::Null()},
        {"UPDATE GlobalSec SET userpassword = ? WHERE UserID = 12", QString()},
        {"UPDATE GlobalSec SET usercode = ? WHERE UserID = 12", db::Null()},
        {"UPDATE GlobalSec SET usercode = ? WHERE UserID = 12", QStringLiteral("abc")},
        {"UPDATE GlobalSec SET usercode = ? WHERE UserID = 12", qlonglong(1) << 40},
        {"UPDATE GlobalSec SET usercode = ? WHERE UserID = 12", 12.5},
        {"UPDATE GlobalSec SET ProfID = ? WHERE UserID = 12", db::Null()},
        {"UPDATE GlobalSec SET UserID = ? WHERE UserID = 12", db::Null()},
    };
    // Each case builds a new school, changes one column of the row with UserID 12, and expects the
    // right password to be refused. The usercode cases cover Null, text, a value past 32 bits (1
    // << 40) and a fraction.
    for (const auto& c : cases) {
        makeSchool({});
        // Without the key, the last case can store Null in UserID.
        dropAccountKey();
        alter(QString::fromLatin1(c.change), {c.value});
        EXPECT_EQ(check(account.userName, account.password).outcome, SignInOutcome::WrongPassword) << c.change;
    }
}

TEST_F(SignInTest, PatchLevelInTheCaption)
{
    // The caption carries the patch level the school reports: Empty leaves nothing after "Ver",
    // and Missing gives 11.5. The two blanks after Login are part of the expected text.
    const struct {
        schooldb::PatchesVariant variant;
        const char* caption;
    } cases[] = {
        {schooldb::PatchesVariant::Standard, "User Login  (DB Ver 12.04)"},
        {schooldb::PatchesVariant::WithNinePointOne, "User Login  (DB Ver 9.1)"},
        {schooldb::PatchesVariant::Empty, "User Login  (DB Ver )"},
        {schooldb::PatchesVariant::Missing, "User Login  (DB Ver 11.5)"},
    };
    for (const auto& c : cases) {
        schooldb::FixtureOptions options;
        options.variants.patches = c.variant;
        makeSchool(options);
        auto window = openWindow();
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        // Opening the window and reading the level leaves no session connection behind.
        EXPECT_FALSE(gDbConnection);
    }
}

TEST_F(SignInTest, LogInMessagesAndWhatTheyDoToTheBoxes)
{
    auto window = openWindow();
    // Focus is checked only when the window is active, since an inactive window may not hold it.
    EXPECT_TRUE(window->txtUser->hasFocus() || !window->isActiveWindow());
    EXPECT_EQ(window->txtPassword->echoMode(), QLineEdit::Password);

    // Each empty-field refusal raises one OK box, and its answer is queued before the click that
    // shows it.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    logIn(*window, QString(), QString());
    dialogs().queueAnswer(dialogs::Answer::Ok);
    logIn(*window, QStringLiteral("TMokoena"), QString());
    EXPECT_EQ(dialogs().prompts(), (std::vector<QString>{QStringLiteral("Please enter a username to continue."),
                                                         QStringLiteral("Please enter a password to continue.")}));
    EXPECT_EQ(dialogs().boxes().front().title, QStringLiteral("User Message"));

    // Any key in the password box marks Log In; keys in the name box do not.
    SetButtonMarked(window->cmdContinue, false);
    QTest::keyClick(window->txtUser, Qt::Key_A);
    EXPECT_FALSE(IsButtonMarked(window->cmdContinue));
    QTest::keyClick(window->txtPassword, Qt::Key_B);
    EXPECT_TRUE(IsButtonMarked(window->cmdContinue));

    dialogs().clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    // An unknown name empties both boxes and unmarks Log In.
    logIn(*window, QStringLiteral("nobody"), QStringLiteral("secret"));
    EXPECT_EQ(dialogs().prompts().back(), QStringLiteral("This user name does not exist."));
    EXPECT_TRUE(window->txtUser->text().isEmpty());
    EXPECT_TRUE(window->txtPassword->text().isEmpty());
    EXPECT_FALSE(IsButtonMarked(window->cmdContinue));

    const schooldb::Account& principal = fixture::account(user::Principal);
    SetButtonMarked(window->cmdContinue, true);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    // Upper case plus "?" makes the password wrong whatever its case. The name stays, the password
    // is emptied, and no identity or connection is set.
    logIn(*window, principal.userName, principal.password.toUpper() + QStringLiteral("?"));
    EXPECT_EQ(dialogs().prompts().back(), QStringLiteral("You have not entered the correct password."));
    EXPECT_EQ(window->txtUser->text(), principal.userName);
    EXPECT_TRUE(window->txtPassword->text().isEmpty());
    EXPECT_FALSE(IsButtonMarked(window->cmdContinue));
    EXPECT_EQ(registerShows, 0);
    EXPECT_TRUE(gUserID.isEmpty());
    EXPECT_FALSE(gDbConnection);
}

TEST_F(SignInTest, EnterInEitherBoxSignsInAndPressesNoOtherButton)
{
    auto window = openWindow();
    // The helper's Enter presses must leave no message box and no register opening.
    ExpectEnterInTextBoxesPressesNoButton(*window);
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(registerShows, 0);

    const schooldb::Account& principal = fixture::account(user::Principal);
    // Both boxes are refilled each time, because a sign-in empties the password box; Enter in
    // either box signs in once, so the register opens twice.
    for (QLineEdit* box : {window->txtUser, window->txtPassword}) {
        window->txtUser->setText(principal.userName);
        window->txtPassword->setText(principal.password);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(registerShows, 2);
    EXPECT_TRUE(dialogs().boxes().empty());
    ExpectEnterPressesEveryFocusedButton(*window);
}

TEST_F(SignInTest, AccountWithoutLinkIsRefusedAndIdentityStays)
{
    auto window = openWindow();
    const schooldb::Account& first = fixture::account(user::Profile3);
    // The first sign-in sets gUserID, so the refusal below can be shown to keep it.
    logIn(*window, first.userName, first.password);
    ASSERT_EQ(gUserID, QString::number(user::Profile3));

    const schooldb::Account& noLink = fixture::account(user::NullLink);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    logIn(*window, noLink.userName, noLink.password);
    EXPECT_EQ(dialogs().prompts().back(),
              QStringLiteral("You are not permitted to use this menu,It may be  because you are not an Educator,Educators "
                             "only with user profile can use this Module,Kindly contact your adminitrator for more info."));
    // The refused account leaves the earlier identity, both boxes and the register count as they
    // were.
    EXPECT_EQ(gUserID, QString::number(user::Profile3));
    EXPECT_EQ(window->txtUser->text(), noLink.userName);
    EXPECT_EQ(window->txtPassword->text(), noLink.password);
    EXPECT_EQ(registerShows, 1);
}

TEST_F(SignInTest, SuccessfulSignInsOpenTheRegisterOrTheTableSetup)
{
    auto window = openWindow();
    const schooldb::Account& appraiser = fixture::account(user::Appraiser);
    // Marked beforehand; a successful sign-in keeps the mark, unlike the refusals above.
    SetButtonMarked(window->cmdContinue, true);
    logIn(*window, appraiser.userName, appraiser.password);
    EXPECT_EQ(gUserName, appraiser.userName);
    EXPECT_EQ(gUserID, QStringLiteral("17"));
    EXPECT_EQ(gProfID, QStringLiteral("5"));
    EXPECT_EQ(gUserLinkID, QString::number(fixture::HodA));
    EXPECT_EQ(gUserLinkType, QStringLiteral("1"));
    EXPECT_EQ(registerShows, 1);
    EXPECT_EQ(tableSetups, 0);
    EXPECT_TRUE(IsButtonMarked(window->cmdContinue));
    EXPECT_TRUE(window->isVisible());

    // The password does not outlive the sign-in: Log In again only asks.
    EXPECT_TRUE(window->txtPassword->text().isEmpty());
    EXPECT_EQ(window->txtUser->text(), appraiser.userName);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    // With only the name filled, the one message asks for the password, and the register is not
    // opened again.
    window->cmdContinue->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{QStringLiteral("Please enter a password to continue.")});
    EXPECT_EQ(registerShows, 1);
    dialogs().clear();

    // A register launch that reports failure makes the sign-in open the table setup instead, with
    // no message.
    registerWorks = false;
    const schooldb::Account& staff = fixture::account(user::StaffLink);
    logIn(*window, staff.userName, staff.password);
    EXPECT_EQ(gUserLinkID, QString::number(fixture::ResourcePersonA));
    EXPECT_EQ(gUserLinkType, QStringLiteral("2"));
    EXPECT_EQ(registerShows, 2);
    EXPECT_EQ(tableSetups, 1);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(SignInTest, UnreadableAccountsAreReportedAndNothingChanges)
{
    // With GlobalSec gone the lookup fails. One box titled "Error : " names frmLogin, and the user
    // stays signed out with the window open.
    alter(QStringLiteral("DROP TABLE GlobalSec"));
    auto window = openWindow();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    logIn(*window, QStringLiteral("TMokoena"), QStringLiteral("anything"));
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_TRUE(dialogs().boxes().front().title.startsWith(QStringLiteral("Error : ")));
    EXPECT_TRUE(dialogs().boxes().front().prompt.contains(QStringLiteral("Location: frmLogin")));
    EXPECT_TRUE(gUserID.isEmpty());
    EXPECT_EQ(registerShows, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(gDbConnection);
}

}  // namespace
