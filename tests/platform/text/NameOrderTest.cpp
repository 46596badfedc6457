#include "platform/text/NameOrder.h"

#include <QString>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

TEST(NameOrderTest, AccentsFoldToTheirLetterAndLetterCaseIsIgnored)
{
    const struct {
        QString a;
        QString b;
        int order;  // -1: a first, 0: equal, 1: b first
    } cases[] = {
        // Among their base letters, not after Z.
        {u"Ödendaal"_s, u"Oosthuizen"_s, -1},
        {u"Ödendaal"_s, u"Nkosi"_s, 1},
        {u"Ödendaal"_s, u"Zulu"_s, -1},
        {u"élan"_s, u"Eksteen"_s, 1},
        {u"élan"_s, u"Erasmus"_s, -1},
        {u"Coetzée"_s, u"Coetzer"_s, -1},
        {u"Hélène"_s, u"Helen"_s, 1},
        {u"Brönn"_s, u"Bronkhorst"_s, 1},
        {u"Ñúñez"_s, u"Nxumalo"_s, -1},
        {u"Ødegaard"_s, u"Odendaal"_s, -1},
        // Letter case, as the database has always ignored it.
        {u"mkhize"_s, u"Mthembu"_s, -1},
        {u"du Plessis"_s, u"Du Toit"_s, -1},
        {u"van der Merwe"_s, u"Van Wyk"_s, -1},
        {u"ÉLAN"_s, u"élan"_s, 0},
        // Ties: names apart only in accents or case are equal.
        {u"Dlamini"_s, u"DLAMINI"_s, 0},
        {u"Müller"_s, u"Muller"_s, 0},
        {u"e\u0301lan"_s, u"élan"_s, 0},  // the accent typed as a mark of its own
        {u"Strauß"_s, u"Strauss"_s, 0},
        {u"Ærø"_s, u"aero"_s, 0},
        {QString(), QString(), 0},
        // A longer name after its beginning; marks and signs keep their place.
        {u"Smit"_s, u"Smith"_s, -1},
        {u"Mokoena"_s, u"Mokoena-Botha"_s, -1},
        {u"D'Oliveira"_s, u"Dlamini"_s, -1},
        {QString(), u"A"_s, -1},
        {u"Smit"_s, u"Smit\u0301"_s, 0},
        // An archived entry's no-break space comes after every letter.
        {u"Zulu  N"_s, u"\u00A0Adams  F\u00A0(Archived)"_s, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.a + u" / "_s + c.b).toStdString());
        EXPECT_EQ(sign(text::compareNames(c.a, c.b)), c.order);
        EXPECT_EQ(sign(text::compareNames(c.b, c.a)), -c.order);
        EXPECT_EQ(sign(text::compareNamesUtf8(c.a.toUtf8(), c.b.toUtf8())), c.order);
        EXPECT_EQ(sign(text::compareNamesUtf8(c.b.toUtf8(), c.a.toUtf8())), -c.order);
    }
}
