/*
 * Splits header or footer codes into left, centre and right strings in one pass, appending each
 * character to the part the latest alignment code chose.
 */
#include "platform/grid/PageText.h"

namespace grid {

PageText expandPageText(const QString& codes, int page, int pageCount)
{
    PageText result;
    QString* part = &result.left;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar ch = codes.at(i);
        if (ch != u'/' || i + 1 >= codes.size()) {
            part->append(ch);
            continue;
        }
        const QChar code = codes.at(i + 1).toLower();
        // /pc is tested before /p, else "/pc" would print the page number followed by a c.
        if (code == u'p' && i + 2 < codes.size() && codes.at(i + 2).toLower() == u'c') {
            part->append(QString::number(pageCount));
            i += 2;
        } else if (code == u'p') {
            part->append(QString::number(page));
            ++i;
        } else if (code == u'l') {
            part = &result.left;
            ++i;
        } else if (code == u'c') {
            part = &result.centre;
            ++i;
        } else if (code == u'r') {
            part = &result.right;
            ++i;
        } else {
            // An unknown code keeps its slash; the character after it is handled on the following
            // pass.
            part->append(ch);
        }
    }
    return result;
}

}  // namespace grid
