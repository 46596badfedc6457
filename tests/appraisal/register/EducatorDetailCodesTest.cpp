/*
 * Checks the functions that turn stored educator texts into the numeric codes and the birth date
 * text of the details sheet: codes match trimmed text in any letter case, unknown or blank text
 * gives an empty string, and the qualification and birth date rules are checked case by case.
 */
#include "appraisal/register/EducatorDetailCodes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace appraisal;

namespace {

struct CodeCase {
    QString stored;
    QString code;
};

// Runs one code function over each case and prints the stored text in quotes on failure, so
// leading and trailing spaces stay visible.
void expectCodes(QString (*code)(const QString&), std::initializer_list<CodeCase> cases)
{
    for (const CodeCase& c : cases)
        EXPECT_EQ(code(c.stored), c.code) << '"' << c.stored.toStdString() << '"';
}

// Every code is found after trimming and without regard to letter case, the
// race names with their mixed case among them.
TEST(EducatorDetailCodesTest, MatchTrimmedTextsWhateverTheirCase)
{
    expectCodes(DesignationCode, {{u"Principal"_s, u"1"_s},
                                  {u"DEPUTY PRINCIPAL"_s, u"2"_s},
                                  {u" deputy principal "_s, u"2"_s},
                                  {u"hod"_s, u"3"_s},
                                  {u"Educator"_s, u"4"_s},
                                  {u"special educator"_s, u"5"_s},
                                  {u"Remedial Educator"_s, u"6"_s},
                                  {u"OTHER"_s, u"7"_s},
                                  {u"Head of Department"_s, QString()},
                                  {QString(), QString()}});
    expectCodes(GenderCode, {{u"MALE"_s, u"1"_s}, {u" female "_s, u"2"_s}, {u"M"_s, QString()}});
    expectCodes(RaceCode, {{u"African/Black"_s, u"1"_s},
                           {u" african/black "_s, u"1"_s},
                           {u"COLOURED"_s, u"2"_s},
                           {u"Asian/Indian"_s, u"3"_s},
                           {u"white"_s, u"4"_s},
                           {u"Other"_s, u"5"_s},
                           {u"Black"_s, QString()}});
}

TEST(EducatorDetailCodesTest, QualificationTypeIsTheFirstColumnWithText)
{
    // The code is the position, 1 to 4, of the first argument with text; later arguments do not
    // matter once one has text.
    EXPECT_EQ(QualificationTypeCode(u"Diploma"_s, u"BA"_s, QString(), QString()), u"1"_s);
    // Whitespace alone counts as no text, so the second argument decides here.
    EXPECT_EQ(QualificationTypeCode(u"   "_s, u"BA"_s, u"B.Ed"_s, QString()), u"2"_s);
    EXPECT_EQ(QualificationTypeCode(QString(), QString(), u"B.Ed"_s, u"N6"_s), u"3"_s);
    EXPECT_EQ(QualificationTypeCode(QString(), QString(), QString(), u"N6"_s), u"4"_s);
    // No argument with text gives an empty string.
    EXPECT_EQ(QualificationTypeCode(QString(), u" "_s, QString(), QString()), QString());
}

TEST(EducatorDetailCodesTest, BirthDateNeedsEightCharacters)
{
    // Eight characters become a leading space and year, month and day split by slashes; six, none
    // or ten give an empty string.
    EXPECT_EQ(BirthDateText(u"19820707"_s), u" 1982/07/07"_s);
    for (const QString& stored : {u"198109"_s, QString(), u"1982070700"_s})
        EXPECT_EQ(BirthDateText(stored), QString()) << stored.toStdString();
}

}  // namespace
