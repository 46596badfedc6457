#include "platform/files/UserDataFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>

namespace {

// Every test starts with the data home in its own folder, so changing it here
// reaches no other test.
class UserDataFolderTest : public HollinTest {};

TEST_F(UserDataFolderTest, HollinUnderTheDataHomeOrTheDefaultWhenUnsetOrRelative)
{
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/Hollin");
    const struct {
        const char* dataHome;
        QString folder;
    } cases[] = {
        {"/srv/users/ann/data", QStringLiteral("/srv/users/ann/data/Hollin")},
        {"/srv/users/ann/data/", QStringLiteral("/srv/users/ann/data/Hollin")},
        {"", fallback},
        {"relative/data", fallback},
    };
    for (const auto& c : cases) {
        qputenv("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(files::userDataFolder(), c.folder) << c.dataHome;
    }
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(files::userDataFolder(), fallback);
}

}  // namespace
