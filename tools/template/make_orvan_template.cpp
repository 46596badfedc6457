// Writes the template Orvan.mdb that OrvanMain copies missing assessment
// tables from and every assessment database file starts as. Run by the
// build; the file lands beside the executables.

#include "WriteTemplate.h"
#include "assessment/tables/OrvanTemplate.h"

int main(int argc, char** argv)
{
    return WriteTemplate(argc, argv, "make_orvan_template", [](const QString& path) {
        assessment::BuildOrvanTemplate(path);
    });
}
