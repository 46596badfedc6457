/*
 * Sets up the shared person chooser as the assessor chooser for one learner: the learner's detail
 * sheet above a list of available and a list of selected staff. AssessorChooserConfig supplies the
 * widget names, texts, routine labels, the staff table and its key, the choices table with its
 * column names, the candidate filter and a LearnerDetailSheet; the window only passes this config
 * to PersonChooserWindow.
 */
#include "assessment/assessor/frmOrvan_Assesssor.h"

#include "assessment/assessor/LearnerDetailSheet.h"
#include "assessment/tables/AssessmentTables.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {
// Ignores the connection and the learner; every staff member whose PersonnelCategory is Assessor
// qualifies, the value bound to the placeholder.
chooser::SqlCondition assessors(const db::Connection&, qint64)
{
    return {u"p.PersonnelCategory = ?"_s, {u"Assessor"_s}};
}
}  // namespace

chooser::PersonChooserConfig AssessorChooserConfig()
{
    chooser::PersonChooserConfig config;
    config.windowName = u"frmOrvan_Assesssor"_s;
    config.caption = u"Orvan Instrument - Assessor Data"_s;
    config.names = {
        .detailFrame = u"frameLearner"_s,
        .detailGrid = u"gridLearnerDetails"_s,
        .listsFrame = u"frameAssessor"_s,
        .availableCaption = u"lblAvailableAssessor"_s,
        .availableList = u"lstAvailableAssessor"_s,
        .selectedCaption = u"lblSelectedAssessor"_s,
        .selectedList = u"lstSelectedAssessor"_s,
    };
    // The archived question joins its two lines with a blank line between them.
    config.texts = {
        .detailFrameTitle = u"frmOrvan_ LearnerData"_s,
        .availableLabel = u"AvailableAssessor"_s,
        .selectedLabel = u"SelectedAssessor"_s,
        .tooManyChosen = u"You cannot have more than one Assessor"_s,
        .archivedQuestion = u"This Learner has been Archived and as such will not be moved to the 'Available' List'."_s +
                            u"\r\n\r\n"_s + u"Continue ?"_s,
        .sectionWord = u" Assessor ("_s,
        .printTitle = u"Orvan Instrument - Learner Details"_s,
        .exportTitlePrefix = u"Orvan Learner Data (LN "_s,
        .exportSheetName = u"Orvan Assessor Data "_s,
    };
    config.labels = {
        .loadAvailable = u"Load Available Assessor Routine "_s,
        .loadSelected = u"Load Selected Assessor Routine"_s,
        .save = u"Save Assessor Routine"_s,
    };
    // The available and selected lists are not given equal widths.
    config.listsShareWidth = false;
    config.persons = {u"StaffMembers"_s, u"StaffID"_s};
    config.choices = {table::Assessor, u"LNID"_s, u"Assessor"_s};
    config.candidates = assessors;
    // LearnerDetailSheet holds no state of its own; all of its methods are const.
    config.detailSheet = std::make_shared<LearnerDetailSheet>();
    return config;
}

}  // namespace assessment

frmOrvan_Assesssor::frmOrvan_Assesssor(QWidget* parent)
    : chooser::PersonChooserWindow(assessment::AssessorChooserConfig(), parent)
{
}
