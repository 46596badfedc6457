/*
 * Checks that each named school variant changes the answer of exactly one probing query, for both
 * the test school and a small generated school. Each table row is applied by name with
 * applyVariant, built into its own file and queried. The variant school must give the expected
 * answer, and the normal school, built once with no variants, must give a different one. A second
 * test ties the table to variantNames, so every option name needs a row here.
 */
#include "SchoolDbTest.h"

#include "schooldb/SchoolBuilder.h"

using namespace schooldb;

namespace {

// Each variant, as the make_school_db option names it, with a query whose
// answer shows it, for both kinds of school.
struct VariantCase {
    // The option name given to applyVariant; it is also the stem of the built file's name.
    const char16_t* name;
    // A query whose first field, read as text through value(), shows whether the variant took
    // effect.
    const char16_t* sql;
    // Null for the two school-row variants, whose answer depends on the normal school's own
    // District or SchoolName; expected() works that answer out.
    const char16_t* result;
};

// clang-format off
constexpr VariantCase variantCases[] = {
    {u"acting-principal-only",
     u"SELECT (SELECT count(*) FROM Educators WHERE Status = 'C' AND Actual = 'Principal') || '|' || "
     u"(SELECT count(*) FROM Educators WHERE Status = 'C' AND Acting = 'Principal')", u"0|1"},
    {u"no-principal",
     u"SELECT count(*) FROM Educators WHERE Status = 'C' AND (Actual = 'Principal' OR Acting = 'Principal')", u"0"},
    {u"no-current-assessor",
     u"SELECT count(*) FROM StaffMembers WHERE Status = 'C' AND PersonnelCategory = 'Assessor'", u"0"},
    {u"no-grade1-class", u"SELECT count(*) FROM Classes WHERE Grade = 1", u"0"},
    {u"patches-9.1", u"SELECT Patch_Ver FROM __Patches ORDER BY Patch_Ver DESC", u"9.1"},
    {u"patches-empty", u"SELECT count(*) FROM __Patches", u"0"},
    {u"no-patches-table", u"SELECT count(*) FROM sqlite_master WHERE name = '__Patches'", u"0"},
    {u"no-school-row", u"SELECT count(*) FROM General_Info", u"0"},
    {u"empty-district-circuit",
     u"SELECT '[' || District || '|' || Circuit || ']' || typeof(District) || SchoolName FROM General_Info", nullptr},
    {u"null-school-name", u"SELECT typeof(SchoolName) || District FROM General_Info", nullptr},
    {u"no-learner-table", u"SELECT count(*) FROM sqlite_master WHERE name = 'Learner_Info'", u"0"},
    // Both numbered from 1, and every account still linked to a row of its kind.
    {u"keys-from-one",
     u"SELECT (SELECT min(EdID) FROM Educators) || '|' || (SELECT min(StaffID) FROM StaffMembers) || '|' || "
     u"(SELECT count(*) FROM GlobalSec g WHERE LinkID > 0 AND NOT EXISTS (SELECT 1 FROM Educators e "
     u"WHERE g.LinkType = 1 AND e.EdID = g.LinkID) AND NOT EXISTS (SELECT 1 FROM StaffMembers s "
     u"WHERE g.LinkType = 2 AND s.StaffID = g.LinkID))", u"1|1|0"},
};
// clang-format on

class SchoolVariantsTest : public SchoolDbTest, public ::testing::WithParamInterface<bool> {
protected:
    // The test school, or a small generated one.
    QString build(const QString& name, const Variants& variants)
    {
        const QString path = tempPath(name);
        // True builds the generated school, false the test school. The fixed seed and sizes are
        // shared by the normal build and every variant build, so the two compare like for like.
        if (GetParam()) {
            GeneratedOptions options;
            options.seed = 3;
            options.educators = 30;
            options.learners = 400;
            options.variants = variants;
            buildGeneratedSchool({path, settings::DatabasePassword(), db::VerifierStrength::Fast}, options);
        } else {
            FixtureOptions options;
            options.variants = variants;
            makeTestSchool(path, options);
        }
        return path;
    }

    // What a variant changes: its expected answer, or for the school-row
    // variants the answer the normal school gives with its own values.
    static QString expected(const VariantCase& c, const db::Connection& normal)
    {
        // A fixed answer from the table is used as it stands.
        if (c.result)
            return QString::fromUtf16(c.result);
        const QString district = value(normal, QStringLiteral("SELECT District FROM General_Info"));
        const QString name = value(normal, QStringLiteral("SELECT SchoolName FROM General_Info"));
        // For null-school-name, typeof gives "null" followed by District, so a District of X gives
        // "nullX". For empty-district-circuit, both fields concatenate as empty text and typeof
        // gives "text", so the answer is "[|]text" followed by the normal SchoolName.
        return c.name == std::u16string_view(u"null-school-name") ? QStringLiteral("null") + district
                                                                  : QStringLiteral("[|]text") + name;
    }
};

TEST_P(SchoolVariantsTest, EachVariantChangesOnlyWhatItNames)
{
    // The normal school is the baseline, and its top patch level is pinned so later comparisons
    // start from a known school.
    const auto normal = open(build(QStringLiteral("normal.mdb"), {}));
    EXPECT_EQ(value(*normal, QStringLiteral("SELECT max(Patch_Ver) FROM __Patches")), QStringLiteral("12.04"));

    for (const VariantCase& c : variantCases) {
        const QString name = QString::fromUtf16(c.name);
        Variants variants;
        // An unknown name stops the test before anything is built for it.
        ASSERT_TRUE(applyVariant(variants, name)) << name.toStdString();
        const auto school = open(build(name + QStringLiteral(".mdb"), variants));
        const QString sql = QString::fromUtf16(c.sql);
        const QString answer = expected(c, *normal);
        EXPECT_EQ(value(*school, sql), answer) << name.toStdString();
        // The normal school must answer differently, so each query really tells the variant apart.
        EXPECT_NE(value(*normal, sql), answer) << name.toStdString();
        // Named rows keep their keys: the rest of the school is the same size.
        EXPECT_EQ(value(*school, QStringLiteral("SELECT count(*) FROM Educators")),
                  value(*normal, QStringLiteral("SELECT count(*) FROM Educators")));
    }
}

// The Bool parameter runs every test twice, and the lambda names the runs by school kind.
INSTANTIATE_TEST_SUITE_P(BothSchools, SchoolVariantsTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Generated" : "TestSchool"; });

using SchoolVariantNamesTest = SchoolDbTest;

TEST_F(SchoolVariantNamesTest, EveryNameIsAVariantAndOthersAreRefused)
{
    // A variant name added without a table row fails this count.
    EXPECT_EQ(variantNames().size(), static_cast<qsizetype>(std::size(variantCases)));
    Variants variants;
    EXPECT_FALSE(applyVariant(variants, QStringLiteral("no-such-variant")));
    // An upper-case spelling is refused, so names match only exactly as listed.
    EXPECT_FALSE(applyVariant(variants, QStringLiteral("NO-PRINCIPAL")));
}

}  // namespace
