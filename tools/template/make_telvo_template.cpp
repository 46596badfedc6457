// Writes the template Telvo.mdb that the programs copy missing appraisal
// tables from. Run by the build; the file lands beside the executables.

#include "WriteTemplate.h"
#include "appraisal/shell/TelvoTemplate.h"

int main(int argc, char** argv)
{
    return WriteTemplate(argc, argv, "make_telvo_template", [](const QString& path) {
        appraisal::BuildTelvoTemplate(path);
    });
}
