#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"

namespace devneeds {

// The needs per rated item and per subject come with their own sheets;
// until then the tabs hold no need, so there is nothing to load or save.
bool frmTelvo_IdentifiedDevNeeds::loadNeeds() { return true; }

bool frmTelvo_IdentifiedDevNeeds::saveNeeds() { return true; }

}  // namespace devneeds
