#pragma once

#include <QString>

namespace scoring {

// Whose scores an appraisal window records.
enum class AppraisalKind {
    Development,  // the appraiser's
    Self,         // the educator's own
};

// Everything in which the two appraisal windows differ; all else is shared.
struct AppraisalVariant {
    AppraisalKind kind;
    QString windowName;

    // Stored scores.
    QString scoreTable;
    QString midYearColumn;
    QString annualColumn;
    // The self window stores its comments trimmed of blanks and line breaks.
    bool cleansComments;
    // Only the development appraisal stores the final score per standard.
    bool writesFinalScore;
    // Only the development appraisal locks the score cells for profiles 1, 2 and 6.
    bool locksScoresByProfile;

    // Sheet texts.
    QString nameLabel;
    QString midYearHeading;
    QString annualHeading;
    int midYearWidth;  // twips
    int annualWidth;
    // The self sheet writes the name and ID number after one blank.
    QString headerValuePrefix;

    QString missingDescriptorsMessage;

    static const AppraisalVariant& development();
    static const AppraisalVariant& self();
};

}  // namespace scoring
