/*
 * Configures the appraiser chooser, the per-educator window built on it and a factory that makes
 * that window for one educator. The configuration supplies the window's texts and routine labels,
 * the people table Educators keyed by EdID, and the choice table Telvo_Educator_Appraiser. It also
 * names AppraiserCandidates as the source of listable people and a detail sheet for current
 * educators only.
 */
#include "appraisal/register/frmTelvo_EducatorData.h"

#include "appraisal/register/AppraiserCandidates.h"
#include "appraisal/register/EducatorDetailSheet.h"
#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/PanelChooserTexts.h"

using namespace Qt::StringLiterals;

namespace appraisal {

chooser::PersonChooserConfig AppraiserChooserConfig()
{
    chooser::PersonChooserConfig config;
    config.windowName = u"frmTelvo_EducatorData"_s;
    config.caption = u"Telvo Instrument - Educator Data"_s;
    config.names = PanelChooserNames(u"Appraiser"_s);
    config.texts = {
        .detailFrameTitle = QString(),
        .availableLabel = u"Available Appraiser Members"_s,
        .selectedLabel = u"Selected Appraiser Members"_s,
        .tooManyChosen = u"You cannot have more than one Appraiser"_s,
        .archivedQuestion = PanelArchivedQuestion(),
        .sectionWord = u" Appraiser MEMBERS ("_s,
        .printTitle = u"Telvo Instrument - Educator Details"_s,
        .exportTitlePrefix = u"Telvo Educator Data (Ed "_s,
        .exportSheetName = u"Telvo Educator Data "_s,
    };
    config.labels = {
        .loadAvailable = u"Load Available Appraiser Routine"_s,
        .loadSelected = u"Load Selected Appraiser Routine"_s,
        .save = u"Save Appraiser Memebers Routine"_s,
    };
    // The available and selected lists share one width here; the resource-person chooser sets this
    // false.
    config.listsShareWidth = true;
    config.persons = {u"Educators"_s, u"EdID"_s};
    // Chosen appraisers are held in Telvo_Educator_Appraiser, with EdID and Appraiser_Member as
    // the columns the chooser works with.
    config.choices = {u"Telvo_Educator_Appraiser"_s, u"EdID"_s, u"Appraiser_Member"_s};
    // AppraiserCandidates is stored as a callable, not called here, so the chooser asks it for
    // candidates when it loads.
    config.candidates = AppraiserCandidates;
    // Only a current educator's appraiser can be chosen.
    config.detailSheet = std::make_shared<EducatorDetailSheet>(WhichEducators::CurrentOnly);
    return config;
}

}  // namespace appraisal

// Each window gets a freshly built configuration, handed whole to PerEducatorWindow.
frmTelvo_EducatorData::frmTelvo_EducatorData(QWidget* parent)
    : PerEducatorWindow(appraisal::AppraiserChooserConfig(), parent)
{
}

// The returned unique_ptr gives the caller ownership of the chooser made for educatorId.
std::unique_ptr<QDialog> makeAppraiserChooser(qint64 educatorId)
{
    return newEducatorWindow<frmTelvo_EducatorData>(educatorId);
}
