/*
 * Checks which starting folder chooseFile puts into each save request it passes to the scripted
 * dialog host. It starts in the home folder, then uses the folder of the last chosen file, and
 * keeps it through cancels. It puts in no folder when the prefilled name is a full path, and goes
 * back to home once the last folder is deleted.
 */
#include "platform/dialogs/DialogHost.h"
#include "support/TestEnvironment.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

using FileDialogFolderTest = HollinTest;

// Only a file name is prefilled, so any folder in the request comes from chooseFile itself.
QString ask(const QString& fileName)
{
    dialogs::FileDialogRequest request;
    request.mode = dialogs::FileDialogRequest::Mode::Save;
    request.fileName = fileName;
    return dialogs::chooseFile(request);
}

}  // namespace

TEST_F(FileDialogFolderTest, StartsInTheHomeFolderThenInTheFolderLastUsed)
{
    const QString exports = tempPath(u"exports"_s);
    ASSERT_TRUE(QDir().mkpath(exports));

    dialogs().queueFile(exports + u"/list.xls"_s);
    EXPECT_EQ(ask(u"list.xls"_s), exports + u"/list.xls"_s);
    // An empty queued answer acts as a cancelled dialog.
    dialogs().queueFile(QString());  // cancelled: the last folder stays
    EXPECT_EQ(ask(u"sheet.xls"_s), QString());
    dialogs().queueFile(QString());
    ask(u"again.xls"_s);
    // A prefilled full path names its own folder.
    dialogs().queueFile(QString());
    ask(tempPath(u"school.mdb"_s));

    const std::vector<dialogs::FileDialogRequest>& asked = dialogs().fileDialogs();
    // Each of the four asks reached the host once, in order.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].folder, QDir::homePath());
    EXPECT_EQ(asked[1].folder, exports);
    EXPECT_EQ(asked[2].folder, exports);
    EXPECT_EQ(asked[3].folder, QString());

    // A last folder that is gone: home again.
    ASSERT_TRUE(QDir(exports).removeRecursively());
    dialogs().queueFile(QString());
    ask(u"list.xls"_s);
    EXPECT_EQ(dialogs().fileDialogs().back().folder, QDir::homePath());
}
