/*
 * Maps a progress state to its cell colour. Any value outside the three named states gets the red
 * of NoAssessmentData.
 */
#include "assessment/progress/ProgressSheet.h"

namespace assessment {

QColor ProgressStateColour(ProgressState state)
{
    switch (state) {
    case ProgressState::Completed:
        return QColor(0, 255, 0);
    case ProgressState::Incompleted:
        return QColor(255, 191, 0);
    case ProgressState::NoAssessmentData:
        break;
    }
    return QColor(255, 0, 0);
}

}  // namespace assessment
