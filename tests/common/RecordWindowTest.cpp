#include "common/RecordWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>

namespace {

// A window whose load and first-show load do what the test asks.
class ProbeWindow : public RecordWindow {
public:
    using RecordWindow::formTag;
    bool loadSucceeds = true;
    bool firstShowCloses = false;
    int loads = 0;
    int firstShows = 0;
    QString tagDuringLoad;

protected:
    bool Form_Load() override
    {
        ++loads;
        tagDuringLoad = formTag().text();
        return loadSucceeds;
    }
    void Form_FirstShow() override
    {
        ++firstShows;
        if (firstShowCloses)
            closeWindow();
    }
};

class RecordWindowTest : public HollinTest {};

TEST_F(RecordWindowTest, FailedLoadEndsTheShowQuietlyAndNeverShows)
{
    ProbeWindow window;
    window.setRecordID(1011);
    window.loadSucceeds = false;
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    window.show();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.loads, 1);  // the load runs once, whatever follows
    EXPECT_EQ(window.firstShows, 0);
    EXPECT_EQ(window.tagDuringLoad, u"Loading");
    EXPECT_EQ(window.recordID(), 1011);
}

TEST_F(RecordWindowTest, FirstShowLoadsOnceAfterTheLoad)
{
    ProbeWindow window;
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.formTag().text().isEmpty());
    window.hide();
    window.show();
    EXPECT_EQ(window.loads, 1);
    EXPECT_EQ(window.firstShows, 1);
}

TEST_F(RecordWindowTest, CloseDuringTheFirstShowEndsAModalShow)
{
    // Would wait for ever on a hidden window if the close ran inside the show.
    ProbeWindow window;
    window.firstShowCloses = true;
    window.exec();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.firstShows, 1);
}

TEST_F(RecordWindowTest, CloseDuringTheFirstShowOfAPlainShowRunsWithTheNextEvents)
{
    ProbeWindow window;
    window.firstShowCloses = true;
    window.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
