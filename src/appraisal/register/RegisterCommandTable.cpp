/*
 * Gathers a window kind's command rule from every table row that opens that kind.
 */
#include "appraisal/register/RegisterCommandTable.h"

CommandRule RuleOf(EducatorWindow window)
{
    CommandRule rule;
    for (const RegisterCommandRow& row : RegisterCommandTable) {
        if (row.window != window)
            continue;
        // Rows without shownBy add nothing; prerequisite and panelTest come from the last row that
        // matches.
        if (row.shownBy)
            rule.shownBy.push_back(*row.shownBy);
        rule.prerequisite = row.prerequisite;
        rule.panelTest = row.panelTest;
    }
    return rule;
}
