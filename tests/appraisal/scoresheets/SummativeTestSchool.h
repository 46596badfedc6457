#pragma once

#include "appraisal/register/RegisterTestSchool.h"

#include <QString>

#include <initializer_list>
#include <utility>

// The test school with final scores of the year for a summative sheet:
//
//   post level "05": Botha (Substitute)          standard 2
//   post level "04": Mokoena (Permanent)         standards 1-7, and an 8 beyond the sheet
//   post level "03": Dlamini ("PERMANENT")       standards 1-3
//   post level "02": adams (HodC, Temporary)     standard 1 twice: 5 and 9
//                    Khumalo (HodB, Permanent)   standards 1-6
//                    van der Merwe (HodA, "permanent") standards 1-6, and a 7 beyond post level 2
//   post level "01": Ndlovu A, Ndlovu T, Nkosi, Mthembu (Permanent) standards 1-5, and a 6 beyond
//                    Shabalala (1018, no appointment)              standard 1
//
// HodC's surname is "adams" in lower case, so that it sorts first only when
// letter case is ignored. Scores that make no row: the archived educator's,
// post levels "06" and empty, 1019's (a standard beyond post level 1 only),
// last year's of DeputyB.
class SummativeTestSchool : public RegisterTestSchool {
protected:
    void SetUp() override
    {
        RegisterTestSchool::SetUp();
        if (HasFatalFailure())
            return;
        namespace fx = schooldb::fixture;
        school().execute(QStringLiteral("UPDATE Educators SET SName = 'adams' WHERE EdID = ?"), {fx::HodC});
        addScores(fx::PostLevel5, {{2, 40}});
        addScores(fx::Principal, {{1, 50}, {2, 41}, {3, 42}, {4, 30}, {5, 44}, {6, 15}, {7, 12}, {8, 99}});
        addScores(fx::DeputyA, {{1, 55}, {2, 33}, {3, 40}});
        addScores(fx::HodC, {{1, 5}, {1, 9}});
        addScores(fx::HodB, {{1, 20}, {2, 40}, {3, 21}, {4, 30}, {5, 10}, {6, 70}});
        addScores(fx::HodA, {{1, 24}, {2, 44}, {3, 25}, {4, 33}, {5, 11}, {6, 72}, {7, 99}});
        for (int edId : {fx::NdlovuA, fx::NdlovuT, fx::SpecialEducator, fx::Profile6Educator})
            addScores(edId, {{1, 21}, {2, 40}, {3, 22}, {4, 30}, {5, 10}, {6, 99}});
        addScores(1018, {{1, 17}});
        for (int edId : {fx::ArchivedPostLevel1, fx::PostLevel06, fx::PostLevelEmpty})
            addScores(edId, {{1, 20}});
        addScores(1019, {{6, 20}, {7, 20}});
        addScores(fx::DeputyB, {{1, 20}}, Year - 1);
    }

    void addScores(int edId, std::initializer_list<std::pair<int, int>> scores, int year = Year)
    {
        for (const auto& [standard, score] : scores)
            storeFinalScore(edId, standard, score, year);
    }
};
