#include "common/FormTag.h"

using namespace Qt::StringLiterals;

namespace {
const QString Loading = u"Loading"_s;
const QString Loaded = u"Loaded"_s;
}  // namespace

void FormTag::beginLoad() { m_text = Loading; }

void FormTag::endLoad() { m_text = Loaded; }

bool FormTag::isLoading() const { return m_text == Loading; }

bool FormTag::takeFirstLoad()
{
    if (m_text != Loaded)
        return false;
    m_text.clear();
    return true;
}
