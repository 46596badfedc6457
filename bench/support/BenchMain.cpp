#include "support/FirstOpen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns on every window shown that it cannot pass size
// hints on; printing that line inside the timed loop would be measured too.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    defaultHandler(type, context, message);
}

}  // namespace

// Every benchmark runs inside a QApplication, headless unless a display is
// asked for explicitly; a run started to open one window once does only that.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(dropOffscreenNoise);
    QApplication app(argc, argv);
    if (const std::optional<int> code = runFirstOpenIfAsked(argc, argv))
        return *code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
