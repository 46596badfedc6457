/*
 * Configures the resource-person chooser, the per-educator window built on it and a factory that
 * makes that window for one educator. Unlike the appraiser chooser, its people come from
 * StaffMembers keyed by StaffID. Its candidates are narrowed by a fixed condition on
 * PersonnelCategory, and its two lists keep separate widths. Chosen people are kept in
 * Telvo_Educator_ResourcePerson, and its detail sheet admits educators of any status.
 */
#include "appraisal/register/frmTelvo_ResourcePerson.h"

#include "appraisal/register/EducatorDetailSheet.h"
#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/PanelChooserTexts.h"

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {
// The connection and educator arguments are ignored: every educator gets the same condition, with
// the two category names bound to its two placeholders in order.
chooser::SqlCondition resourcePersonCategories(const db::Connection&, qint64)
{
    return {u"p.PersonnelCategory IN (?, ?)"_s, {u"Resource Person"_s, u"Circuit Manager"_s}};
}
}  // namespace

chooser::PersonChooserConfig ResourcePersonChooserConfig()
{
    chooser::PersonChooserConfig config;
    config.windowName = u"frmTelvo_ResourcePerson"_s;
    config.caption = u"Telvo Instrument - Staff Data"_s;
    config.names = PanelChooserNames(u"ResourcePerson"_s);
    config.texts = {
        .detailFrameTitle = QString(),
        .availableLabel = u"Available Resource Person"_s,
        .selectedLabel = u"Selected Resource Person"_s,
        .tooManyChosen = u"You cannot have more than one Resource Person"_s,
        .archivedQuestion = PanelArchivedQuestion(),
        .sectionWord = u" ResourcePerson MEMBERS ("_s,
        .printTitle = u"Telvo Instrument - Staff Details"_s,
        .exportTitlePrefix = u"Telvo Staff Data (Ed "_s,
        .exportSheetName = u"Telvo Staff Data "_s,
    };
    // These labels name this window's load and save routines.
    config.labels = {
        .loadAvailable = u"Load Available ResourcePerson Routine"_s,
        .loadSelected = u"Load Selected ResourcePerson Routine"_s,
        .save = u"Save ResourcePerson Memebers Routine"_s,
    };
    config.listsShareWidth = false;
    config.persons = {u"StaffMembers"_s, u"StaffID"_s};
    config.choices = {u"Telvo_Educator_ResourcePerson"_s, u"EdID"_s, u"ResourcePerson_Member"_s};
    config.candidates = resourcePersonCategories;
    // An educator archived since the register loaded still opens here.
    config.detailSheet = std::make_shared<EducatorDetailSheet>(WhichEducators::AnyStatus);
    return config;
}

}  // namespace appraisal

frmTelvo_ResourcePerson::frmTelvo_ResourcePerson(QWidget* parent)
    : PerEducatorWindow(appraisal::ResourcePersonChooserConfig(), parent)
{
}

// The returned unique_ptr gives the caller ownership of the chooser made for educatorId.
std::unique_ptr<QDialog> makeResourcePersonChooser(qint64 educatorId)
{
    return newEducatorWindow<frmTelvo_ResourcePerson>(educatorId);
}
