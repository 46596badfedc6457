#include "platform/files/PartFile.h"
#include "platform/xls/WorkbookWriter.h"
#include "support/ChildProgram.h"
#include "support/FileSizeLimit.h"
#include "support/LastWritten.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

bool saveWorkbook(const QString& path, int rows)
{
    xls::WorkbookWriter book(u"List"_s);
    for (int row = 0; row < rows; ++row)
        book.setText(row, 0, u"Learner %1 of the list that is being written"_s.arg(row));
    return book.save(path);
}

// A program killed by its user half-way through saving a workbook: the
// save is killed at its first write past 4 KB.
int killedWorkbookSave(const QStringList& arguments)
{
    KillAtFileSizeLimit(4096);
    saveWorkbook(QDir(arguments.at(0)).filePath(u"Learners.xls"_s), 2000);
    return 0;  // the save was not killed: the test fails on the exit
}
const TestRoleRegistration killedWorkbookSaveRole("killed workbook save", killedWorkbookSave);

// A workbook saved by the user the test names: user, group and further
// groups (separated by commas), then the workbook's path.
int workbookSavedAs(const QStringList& arguments)
{
    std::vector<gid_t> groups;
    for (const QString& group : arguments.at(2).split(u',', Qt::SkipEmptyParts))
        groups.push_back(group.toUInt());
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(arguments.at(1).toUInt()) != 0 ||
        ::setuid(arguments.at(0).toUInt()) != 0)
        return 10;
    return saveWorkbook(arguments.at(3), 3) ? 0 : 1;
}
const TestRoleRegistration workbookSavedAsRole("workbook saved as", workbookSavedAs);

class PartFileTest : public HollinTest {
protected:
    void plant(const QString& folder, const QString& name)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("left");
    }

    // Holds the file as a write under way holds its part file.
    void hold(const QString& folder, const QString& name)
    {
        auto& file = m_held.emplace_back(std::make_unique<QFile>(QDir(folder).filePath(name)));
        ASSERT_TRUE(file->open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(file->handle(), LOCK_EX | LOCK_NB), 0);
    }

    std::vector<std::unique_ptr<QFile>> m_held;
};

// What a write stopped half-way leaves, of every kind of write, goes at the
// next write into the folder once it has lain unwritten for some minutes;
// what a write under way holds or wrote lately stays, and so does every file
// that is not the programs' own, and every link.
TEST_F(PartFileTest, LeftoversThatNobodyHoldsGoAtTheNextWrite)
{
    const QString folder = tempPath(u"Documents"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto hourAgo = std::chrono::hours(1);
    const auto lately = std::chrono::minutes(2);
    const struct {
        QString name;
        std::chrono::seconds writtenAgo;
        bool held;
        bool stays;
    } planted[] = {
        {u".Learners.xls.Ab12Cd.part"_s, hourAgo, false, false},
        {u".Report.pdf.x9Y8z7.part"_s, hourAgo, false, false},
        {u".Term 1.mdb.Qq11Rr.part"_s, hourAgo, false, false},
        {u".Term 1.mdb.Qq11Rr.part-journal"_s, lately, false, false},  // goes with its part file
        {u".export-Ab12Cd.part"_s, hourAgo, false, false},
        {u".export-Ab12Cd.part-journal"_s, hourAgo, false, false},
        // A journal whose part file is gone may be any file of that name.
        {u".Term 1.mdb.Ww22Ee.part-wal"_s, hourAgo, false, true},
        // Writes under way: in other windows, or on another workstation of a
        // shared folder, whose hold does not reach here.
        {u".Term 2.mdb.Held01.part"_s, hourAgo, true, true},
        {u".Term 2.mdb.Held01.part-journal"_s, hourAgo, false, true},
        {u".Plan.xls.Held02.part"_s, hourAgo, true, true},
        {u".Plan.xls.Fresh1.part"_s, lately, false, true},
        // The user's own files.
        {u"Learners.xls"_s, hourAgo, false, true},
        {u"notes.part"_s, hourAgo, false, true},
        {u".Learners.xls.Ab12Cd.part.bak"_s, hourAgo, false, true},
        {u".Learners.xls.Ab12Cd"_s, hourAgo, false, true},
        {u".export-toolong1.part"_s, hourAgo, false, true},
        {u".Term 1.mdb.Qq11Rr.part-journal.old"_s, hourAgo, false, true},
    };
    QStringList staying{u"Other.xls"_s};
    for (const auto& p : planted) {
        plant(folder, p.name);
        if (p.held)
            hold(folder, p.name);
        if (p.stays)
            staying << p.name;
    }
    // A folder and links of a part file's name are no part files: a link to
    // a file, one named as an abandoned part file's journal, and a second
    // name of a file of the user's.
    const QString kept = QDir(folder).filePath(u"Learners.xls"_s);
    ASSERT_TRUE(QDir(folder).mkdir(u".Folder.xls.Ab12Cd.part"_s));
    ASSERT_TRUE(QFile::link(kept, QDir(folder).filePath(u".Link.xls.Ab12Cd.part"_s)));
    ASSERT_TRUE(QFile::link(kept, QDir(folder).filePath(u".Report.pdf.x9Y8z7.part-journal"_s)));
    ASSERT_TRUE(QFile::link(kept, QDir(folder).filePath(u".Gone.mdb.Li9k01.part-journal"_s)));
    ASSERT_EQ(::link(QFile::encodeName(kept).constData(),
                     QFile::encodeName(QDir(folder).filePath(u".Twice.xls.Tw1ce1.part"_s)).constData()), 0);
    staying << u".Folder.xls.Ab12Cd.part"_s << u".Link.xls.Ab12Cd.part"_s << u".Report.pdf.x9Y8z7.part-journal"_s
            << u".Gone.mdb.Li9k01.part-journal"_s << u".Twice.xls.Tw1ce1.part"_s;
    staying.sort();
    for (const QString& name : entries(folder)) {
        const auto* p = std::find_if(std::begin(planted), std::end(planted), [&](const auto& q) { return q.name == name; });
        SetLastWrittenAgo(QDir(folder).filePath(name), p != std::end(planted) ? p->writtenAgo : hourAgo);
    }

    ASSERT_TRUE(saveWorkbook(QDir(folder).filePath(u"Other.xls"_s), 3));
    EXPECT_EQ(entries(folder), staying);
}

// In a folder that several users write, another user's part files are never
// removed, however old, nor a journal of theirs beside an abandoned part file
// of the user's.
TEST_F(PartFileTest, AnotherUsersLeftoversStay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user is made by root only";
    const QString folder = tempPath(u"Shared"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const uid_t other = 65534;
    const QStringList theirs{u".Theirs.xls.Oth3r1.part"_s, u".Theirs.mdb.Oth3r2.part"_s,
                             u".Theirs.mdb.Oth3r2.part-journal"_s, u".Mine.mdb.M1ne01.part-journal"_s};
    for (const QString& name : theirs) {
        plant(folder, name);
        ASSERT_EQ(::chown(QFile::encodeName(QDir(folder).filePath(name)).constData(), other, other), 0);
    }
    plant(folder, u".Mine.mdb.M1ne01.part"_s);
    for (const QString& name : entries(folder))
        SetLastWrittenAgo(QDir(folder).filePath(name), std::chrono::hours(1));

    ASSERT_TRUE(saveWorkbook(QDir(folder).filePath(u"Other.xls"_s), 3));
    QStringList staying = theirs;
    staying << u"Other.xls"_s;
    staying.sort();
    EXPECT_EQ(entries(folder), staying);
}

TEST_F(PartFileTest, AWorkbookSaveKilledHalfWayLeavesNothingAfterTheNextWrite)
{
    const QString folder = tempPath(u"Documents"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ChildProgram child(u"killed workbook save"_s, {folder});
    const ChildProgram::End end = child.waitForEnd();
    ASSERT_TRUE(end.bySignal && end.code == SIGKILL) << "ended by signal " << end.bySignal << ", code " << end.code;
    const QStringList left = entries(folder);
    ASSERT_EQ(left.size(), 1);
    ASSERT_TRUE(left[0].startsWith(u".Learners.xls."_s)) << left[0].toStdString();

    SetLastWrittenAgo(QDir(folder).filePath(left[0]), std::chrono::hours(1));
    ASSERT_TRUE(saveWorkbook(QDir(folder).filePath(u"Other.xls"_s), 3));
    EXPECT_EQ(entries(folder), QStringList{u"Other.xls"_s});
}

// A written file keeps who may read the file it replaces; a new one gets the
// mode asked for, as the user's umask allows.
TEST_F(PartFileTest, AFileKeepsTheModeOfTheFileItReplacesOrTakesTheUsersUmask)
{
    const struct {
        mode_t umask;
        std::optional<mode_t> replaced;  // none: a new file
        mode_t expected;
    } cases[] = {{022, std::nullopt, 0644}, {077, std::nullopt, 0600}, {022, 0640, 0640}, {077, 0604, 0604}};
    int written = 0;
    for (const auto& c : cases) {
        const QString target = tempPath(u"written-%1.pdf"_s.arg(++written));
        SCOPED_TRACE(target.toStdString());
        if (c.replaced) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), *c.replaced), 0);
        }
        const mode_t before = ::umask(c.umask);
        {
            files::PartFile part(target, 0666);
            ASSERT_TRUE(part.isOpen());
            ASSERT_TRUE(part.replaceTarget());
        }
        ::umask(before);
        struct stat made {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, c.expected);
    }
}

// A file written over one of a group the writer belongs to keeps that
// group, so that its members may read it still; a writer outside the group
// cannot give the file to it, and the group's rights then go with it, so
// that the writer's own group gains nothing.
TEST_F(PartFileTest, AFileKeepsTheGroupOfTheFileItReplacesWhereTheWriterBelongsToIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "users and groups of their own are given by root only";
    const gid_t users = 100;
    const uid_t nobody = 65534;
    const gid_t nogroup = 65534;
    const QString folder = tempPath(u"Shared"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const struct {
        const char* writer;
        uid_t user;
        gid_t group;
        QString groups;
        mode_t replacedMode;
        gid_t keptGroup;
        mode_t keptMode;
    } cases[] = {
        {"root", 0, 0, {}, 0640, users, 0640},
        {"a member of the group", nobody, nogroup, u"100"_s, 0640, users, 0640},
        {"a user outside the group", nobody, nogroup, {}, 0640, nogroup, 0600},
        {"a user outside a group that may write", nobody, nogroup, {}, 0664, nogroup, 0604},
    };
    int written = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const QString target = QDir(folder).filePath(u"Learners-%1.xls"_s.arg(++written));
        const QByteArray path = QFile::encodeName(target);
        plant(folder, QFileInfo(target).fileName());
        ASSERT_EQ(::chown(path.constData(), nobody, users), 0);
        ASSERT_EQ(::chmod(path.constData(), c.replacedMode), 0);

        ChildProgram child(u"workbook saved as"_s,
                           {QString::number(c.user), QString::number(c.group), c.groups, target});
        const ChildProgram::End end = child.waitForEnd();
        ASSERT_TRUE(!end.bySignal && end.code == 0) << "ended by signal " << end.bySignal << ", code " << end.code;
        struct stat made {};
        ASSERT_EQ(::stat(path.constData(), &made), 0);
        EXPECT_EQ(made.st_uid, c.user);
        EXPECT_EQ(made.st_gid, c.keptGroup);
        EXPECT_EQ(QString::number(made.st_mode & 07777, 8), QString::number(c.keptMode, 8));
    }
}

}  // namespace
