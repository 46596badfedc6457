#pragma once

#include <QString>

namespace grid {

// A page header or footer with its codes worked out, in its three places.
struct PageText {
    QString left;
    QString centre;
    QString right;
};

// Works out the codes of a header or footer: /l, /c and /r start a left,
// centred or right-aligned part, /p is the page number and /pc the page
// count. Text before any alignment code is left-aligned; other text after a
// slash stays as written.
PageText expandPageText(const QString& codes, int page, int pageCount);

}  // namespace grid
