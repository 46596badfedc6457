/*
 * Gives the three tag texts and a one-shot check that turns the "Loaded" tag into a single first
 * data load.
 */
#include "common/FormTag.h"

using namespace Qt::StringLiterals;

QString FormTag::loading() { return u"Loading"_s; }
QString FormTag::loaded() { return u"Loaded"_s; }
QString FormTag::updating() { return u"Updating"_s; }

bool FormTag::takeFirstLoad()
{
    if (m_text != loaded())
        return false;
    m_text.clear();
    return true;
}
