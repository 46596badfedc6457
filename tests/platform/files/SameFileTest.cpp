/*
 * Checks that files::sameFile treats one file as the same under every name: its own path, a path
 * through "..", a symbolic link and a hard link. A byte-for-byte copy, a missing path and two
 * empty paths all count as different.
 */
#include "platform/files/SameFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

class SameFileTest : public HollinTest {};

TEST_F(SameFileTest, OneFileIsKnownUnderEveryName)
{
    const QString file = tempPath(QStringLiteral("school.mdb"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("x");
    out.close();
    QDir().mkpath(tempPath(QStringLiteral("sub")));
    const QString copy = tempPath(QStringLiteral("copy.mdb"));
    ASSERT_TRUE(QFile::copy(file, copy));
    ASSERT_TRUE(QFile::link(file, tempPath(QStringLiteral("alias.mdb"))));
    // The hard link shares the file's inode, while the copy matches only in content.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(tempPath(QStringLiteral("hard.mdb"))).constData()), 0);

    EXPECT_TRUE(files::sameFile(file, file));
    EXPECT_TRUE(files::sameFile(file, tempPath(QStringLiteral("sub/../school.mdb"))));
    EXPECT_TRUE(files::sameFile(file, tempPath(QStringLiteral("alias.mdb"))));
    EXPECT_TRUE(files::sameFile(file, tempPath(QStringLiteral("hard.mdb"))));
    EXPECT_FALSE(files::sameFile(file, copy));
    EXPECT_FALSE(files::sameFile(file, tempPath(QStringLiteral("none.mdb"))));
    // Two empty paths name no file, so they are not the same file.
    EXPECT_FALSE(files::sameFile(QString(), QString()));
}

}  // namespace
