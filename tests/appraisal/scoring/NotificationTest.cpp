/*
 * Checks the appraisal header read from the school database, the wording used when saving with or
 * without notice to appraisers, and the mailto draft built after a save. The header tests link
 * appraisers of several kinds to one educator and check which of them reach the header and in what
 * order. The mode tests call plain functions for the save button caption, the confirm question and
 * the after-save message. The mail test builds a standard sheet with its saved scores and checks
 * the draft's recipients, subject and body. Only the header tests use the fixture's database.
 */
#include "ScoringTestSchool.h"

#include "appraisal/scoring/AppraisalMail.h"
#include "appraisal/scoring/AppraisalHeader.h"
#include "appraisal/scoring/NotificationMode.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoring;
namespace fx = schooldb::fixture;

namespace {
// Adds a lookup of an educator's stored address to the scoring fixture.
class EducatorHeaderTest : public ScoringTestSchool {
protected:
    // Returns the address as stored, untrimmed, so expectations trim it just as the header is
    // expected to.
    QString addressOf(int edId)
    {
        return school().query(u"SELECT EmailAddress FROM Educators WHERE EdID = ?"_s, {edId}).text(u"EmailAddress"_s);
    }
};

// Expected both as a notice of its own and inside the save question.
const QString kOutlook = u"Please make sure that Outlook is open.\r\n"
                         u"If you get a message 'A program is trying \u2026', please allow access."_s;
}  // namespace

TEST_F(EducatorHeaderTest, HeaderAndTheCurrentAppraisersWithAnAddressInSurnameOrder)
{
    addAppraiser(fx::SpecialEducator, fx::Principal);           // Mokoena, address
    addAppraiser(fx::SpecialEducator, fx::HodA);                // van der Merwe, address
    addAppraiser(fx::SpecialEducator, fx::DeputyA);             // Dlamini, blanks only
    addAppraiser(fx::SpecialEducator, fx::HodB);                // Null address
    addAppraiser(fx::SpecialEducator, fx::HodC);                // empty address
    addAppraiser(fx::SpecialEducator, fx::ArchivedPostLevel3);  // archived
    addAppraiser(fx::SpecialEducator, 999999);                  // no educator row
    addAppraiser(fx::SpecialEducator, fx::DeputyB, Year - 1);   // another year

    // The expected list keeps Dlamini's blanks-only address as an empty string. The null address,
    // the empty address, the archived educator, the missing educator row and the other year's link
    // all drop out. Names come back as an upper-cased surname, a comma and the first name, sorted
    // by surname.
    const auto dev = ReadAppraisalHeader(school(), AppraisalVariant::development(), fx::SpecialEducator, Year);
    ASSERT_TRUE(dev.header) << dev.refusal.toStdString();
    const db::Recordset row = school().query(u"SELECT SName, Initials, IDNumber FROM Educators WHERE EdID = ?"_s,
                                             {fx::SpecialEducator});
    EXPECT_EQ(dev.header->name, row.text(u"SName"_s) + u" "_s + row.text(u"Initials"_s));
    EXPECT_EQ(dev.header->idNumber, row.text(u"IDNumber"_s));
    // The post level is expected as two digits.
    EXPECT_EQ(dev.header->postLevel, u"01"_s);
    EXPECT_EQ(dev.header->standardCount, 5);
    EXPECT_EQ(dev.header->appraisers,
              (std::vector<AppraiserRecipient>{{u"DLAMINI, Nomsa"_s, u""_s},
                                               {u"MOKOENA, Thabo"_s, addressOf(fx::Principal).trimmed()},
                                               {u"VAN DER MERWE, Elize"_s, addressOf(fx::HodA).trimmed()}}));

    // The self variant puts a space before the name and the ID number.
    const auto self = ReadAppraisalHeader(school(), AppraisalVariant::self(), fx::SpecialEducator, Year);
    EXPECT_EQ(self.header->name, u" "_s + dev.header->name);
    EXPECT_EQ(self.header->idNumber, u" "_s + dev.header->idNumber);

    // The count of standards depends on the educator: 5 for the special educator, 6 for HodA and 7
    // for the post-level-5 educator.
    EXPECT_EQ(ReadAppraisalHeader(school(), AppraisalVariant::self(), fx::HodA, Year).header->standardCount, 6);
    EXPECT_EQ(ReadAppraisalHeader(school(), AppraisalVariant::self(), fx::PostLevel5, Year).header->standardCount, 7);
    // No appraisers are linked to HodA here, so the list is empty.
    EXPECT_TRUE(ReadAppraisalHeader(school(), AppraisalVariant::self(), fx::HodA, Year).header->appraisers.empty());
    // An unusable post level and an unknown educator give a refusal text.
    EXPECT_EQ(ReadAppraisalHeader(school(), AppraisalVariant::self(), fx::PostLevel00, Year).refusal,
              u"Invalid PostLevel for Educator."_s);
    EXPECT_EQ(ReadAppraisalHeader(school(), AppraisalVariant::self(), 999999, Year).refusal,
              u"Error Loading Selected Educator"_s);
}

// The order must put É among the Es and Ö among the Os, both ahead of Pillay. A plain code-point
// order would put both after P.
TEST_F(EducatorHeaderTest, AppraisersWithAccentsStandAmongTheirLetters)
{
    const QString rename = u"UPDATE Educators SET SName = ? WHERE EdID = ?"_s;
    school().execute(rename, {u"Ödendaal"_s, fx::Principal});  // was Mokoena
    school().execute(rename, {u"élan"_s, fx::HodA});           // was van der Merwe
    for (int appraiser : {fx::Principal, fx::HodA, fx::RemedialEducator})  // Pillay
        addAppraiser(fx::SpecialEducator, appraiser);
    const auto dev = ReadAppraisalHeader(school(), AppraisalVariant::development(), fx::SpecialEducator, Year);
    ASSERT_TRUE(dev.header) << dev.refusal.toStdString();
    QStringList surnames;
    for (const AppraiserRecipient& appraiser : dev.header->appraisers)
        surnames << appraiser.name.section(u", "_s, 0, 0);
    EXPECT_EQ(surnames, (QStringList{u"ÉLAN"_s, u"ÖDENDAAL"_s, u"PILLAY"_s}));
}

TEST(NotificationModeTest, OfferedOnlyToTheAppraisedEducatorWithAnAppraiserToNotify)
{
    const std::vector<AppraiserRecipient> one{{u"MOKOENA, Thabo"_s, u"t@x.example"_s}};
    // Offered only when both ids are equal and the appraiser list is not empty.
    EXPECT_TRUE(NotificationOffered(1008, 1008, one));
    EXPECT_FALSE(NotificationOffered(1004, 1008, one));
    EXPECT_FALSE(NotificationOffered(-98, 1008, one));
    EXPECT_FALSE(NotificationOffered(1008, 1008, {}));
    // Qt reads a doubled ampersand in a button caption as a literal ampersand, so the button shows
    // "Save & Notify".
    EXPECT_EQ(SaveCaption(true), u"Save && Notify"_s);
    EXPECT_EQ(SaveCaption(false), u"Save"_s);
    EXPECT_EQ(NotificationNotice(), kOutlook);
}

TEST(NotificationModeTest, QuestionListsTheRecipientsAndTheMessageFollowsTheirAddresses)
{
    // An appraiser without an address is still named, with empty parentheses.
    const std::vector<AppraiserRecipient> two{{u"DLAMINI, Nomsa"_s, u""_s}, {u"MOKOENA, Thabo"_s, u"t@x.example"_s}};
    EXPECT_EQ(SaveQuestion(false, two), u"Save Data ?\r\n\r\nAre you Sure ?"_s);
    EXPECT_EQ(SaveQuestion(true, two), u"Email Notification will be sent to your Appraiser Members:\r\n"
                                       u"  - DLAMINI, Nomsa ()\r\n"
                                       u"  - MOKOENA, Thabo (t@x.example)\r\n"_s +
                                           kOutlook + u"\r\n\r\nSave Data ?\r\n\r\nAre you Sure ?"_s);
    // The message says only what happened: a draft in the user's mail
    // program, no draft for want of one, or no address to write to.
    const struct {
        std::vector<AppraiserRecipient> appraisers;
        bool drafted;
        QString message;
    } cases[] = {
        {two, true,
         u"Your Information has been Saved.\r\n\r\nIf the system was able to send Emails, please look in your "
         u"Drafts or Inbox folders.\r\nYou can review and send the Emails."_s},
        {two, false,
         u"Your Information has been Saved.\r\n\r\nNo mail program could be opened, so no message was drafted."_s},
        {{{u"DLAMINI, Nomsa"_s, u""_s}}, false,
         u"Your Information has been Saved.\r\n\r\nHowever No Email was sent (error: Unable to get Emails)."_s},
    };
    // The streamed size and flag name the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(NotifiedSaveMessage(c.appraisers, c.drafted), c.message) << c.appraisers.size() << c.drafted;
}

TEST(AppraisalMailTest, DraftAddressesTheAppraisersAndCarriesTheSavedScores)
{
    standards::StandardSheet sheet;
    sheet.title = u"Performance Standard 2: CREATION OF A POSITIVE LEARNING ENVIRONMENT"_s;
    sheet.blocks = {{u"(1) Learning space"_s, {{4, u"(a)Keeps order"_s, {}}, {5, u"(b)Uses space"_s, {}}}},
                    {u"(2) Discipline & care"_s, {{9, u"(a)Fair & firm"_s, {}}}}};
    // Each of the three score rows belongs, in order, to one item across both blocks. A blank
    // score prints as "-", and a comment made only of blanks is left out. The leading space of the
    // name does not appear in the subject or the body.
    SavedStandardNotice notice{AppraisalKind::Self, u" Nkosi Z"_s, 2026, 2, &sheet,
                               {{u"3"_s, u"4"_s, u"Mid & more"_s, u" "_s},
                                {u"2"_s, u""_s, u"Mid & more"_s, u" "_s},
                                {u""_s, u""_s, u" "_s, u"Year end?"_s}}};
    // The third address holds query-like text.
    const std::vector<AppraiserRecipient> appraisers{{u"DLAMINI, Nomsa"_s, u""_s},
                                                     {u"MOKOENA, Thabo"_s, u"t.mokoena@x.example"_s},
                                                     {u"EVIL, Eve"_s, u"e@x.example?bcc=spy@y.example&body=x"_s}};
    const QUrl url = AppraisalMailDraft(appraisers, notice);
    EXPECT_EQ(url.scheme(), u"mailto"_s);
    // Addresses are joined by commas, and the appraiser without one is skipped. The query-like
    // address stays whole in the path.
    EXPECT_EQ(url.path(QUrl::FullyDecoded), u"t.mokoena@x.example,e@x.example?bcc=spy@y.example&body=x"_s);
    const QUrlQuery query(url);
    // The query holds only the subject and the body, so the '?' and '&' in an address are not read
    // as new fields.
    ASSERT_EQ(query.queryItems().size(), 2);  // nothing added by an address
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"Telvo Appraisal: Nkosi Z, Performance Standard 2, 2026"_s);
    // Ampersands in titles and comments survive decoding. The expected total of 4 is the only
    // annual score given, not the mid-year sum of 5.
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
              u"Self Appraisal of Nkosi Z, 2026\r\n"
              u"Performance Standard 2: CREATION OF A POSITIVE LEARNING ENVIRONMENT\r\n\r\n"
              u"(1) Learning space\r\n"
              u"  (a)Keeps order: Mid-Year 3, Annual 4\r\n"
              u"  (b)Uses space: Mid-Year 2, Annual -\r\n"
              u"  Mid-Year Comments: Mid & more\r\n\r\n"
              u"(2) Discipline & care\r\n"
              u"  (a)Fair & firm: Mid-Year -, Annual -\r\n"
              u"  Annual Comments: Year end?\r\n\r\n"
              u"TOTAL SCORES: 4"_s);
    // With no appraiser address there is nothing to draft, and the URL is empty.
    EXPECT_TRUE(AppraisalMailDraft({{u"DLAMINI, Nomsa"_s, u""_s}}, notice).isEmpty());
}
