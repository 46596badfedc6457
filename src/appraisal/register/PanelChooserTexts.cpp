/*
 * Supplies what the appraiser and resource-person choosers share: their control names, built on
 * the panel's word, and the question asked about an archived educator.
 */
#include "appraisal/register/PanelChooserTexts.h"

using namespace Qt::StringLiterals;

namespace appraisal {

chooser::PersonChooserConfig::Names PanelChooserNames(const QString& panelWord)
{
    // Only the two list names depend on the word: "Appraiser" gives lstAvailableAppraiser and
    // lstSelectedAppraiser.
    return {
        .detailFrame = u"frameEducator"_s,
        .detailGrid = u"gridEducator"_s,
        .listsFrame = u"frameDSG"_s,
        // Both panels keep the appraiser chooser's names for the captions.
        .availableCaption = u"lblAvailableAppraiser"_s,
        .availableList = u"lstAvailable"_s + panelWord,
        .selectedCaption = u"lblSelectedAppraiser"_s,
        .selectedList = u"lstSelected"_s + panelWord,
    };
}

QString PanelArchivedQuestion()
{
    // The message and "Continue ?" are split by a blank line made of two CR LF pairs.
    return u"This Educator has been Archived and as such will not be moved to the 'Available' List'."_s + u"\r\n\r\n"_s +
           u"Continue ?"_s;
}

}  // namespace appraisal
