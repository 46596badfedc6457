/*
 * Holds the two fixed configurations, one per appraisal window. Development and self differ in the
 * table and columns scores are stored in, whether comments are cleaned, whether a final score is
 * written, whether scores lock by profile, the sheet texts, the score column widths and the
 * message for missing descriptors. Each configuration is a function-local static built on first
 * call, so every caller gets a reference to the same object for the rest of the program.
 */
#include "appraisal/scoring/AppraisalVariant.h"

using namespace Qt::StringLiterals;

namespace scoring {

const AppraisalVariant& AppraisalVariant::development()
{
    // Designated initializers must follow the member order declared in AppraisalVariant.
    static const AppraisalVariant variant{
        .kind = AppraisalKind::Development,
        .windowName = u"frmTelvo_DevelopmentAppraisal"_s,
        .scoreTable = u"Telvo_Educator_Appraisal"_s,
        .midYearColumn = u"MidYearAppraiser"_s,
        .annualColumn = u"AnnualAppraiser"_s,
        .cleansComments = false,
        .writesFinalScore = true,
        .locksScoresByProfile = true,
        .nameLabel = u"Educator Name:"_s,
        .midYearHeading = u"Mid-Year Appraiser"_s,
        .annualHeading = u"Annual Appraiser"_s,
        .midYearWidth = 600,
        .annualWidth = 600,
        .headerValuePrefix = QString(),
        .missingDescriptorsMessage =
            u"Error Loading Performance Activities, Kindly advise the Educator to select descriptors  she/he is to "
            u"be evaluated on for this Performnce Standard"_s,
    };
    return variant;
}

const AppraisalVariant& AppraisalVariant::self()
{
    // Unlike development, self cleans comments, writes no final score, never locks scores by
    // profile, and prefixes the header values with a blank.
    static const AppraisalVariant variant{
        .kind = AppraisalKind::Self,
        .windowName = u"frmTelvo_SelfAppraisal"_s,
        .scoreTable = u"Telvo_Educator_SelfAppraisal"_s,
        .midYearColumn = u"MidYearSelf"_s,
        .annualColumn = u"AnnualSelf"_s,
        .cleansComments = true,
        .writesFinalScore = false,
        .locksScoresByProfile = false,
        .nameLabel = u"Educator Name & ID Number:"_s,
        .midYearHeading = u"Mid-Year Self Appraiser"_s,
        .annualHeading = u"Annual  Self Appraiser"_s,
        .midYearWidth = 700,
        .annualWidth = 705,
        .headerValuePrefix = u" "_s,
        .missingDescriptorsMessage =
            u"Error Loading Performance Activities, Please check that you've selected descriptors you are to be "
            u"evaluated on for this Performnce Standard"_s,
    };
    return variant;
}

}  // namespace scoring
