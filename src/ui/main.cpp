// Parlix Desk: the start-up loop. The window is built anew whenever the user
// switches the interface language.
#include "app/AppSettings.h"
#include "app/PortList.h"
#include "app/ProgramVersion.h"
#include "app/SimulatorLauncher.h"
#include "base/Trace.h"
#include "link/PreciseTimers.h"
#include "ui/InterfaceLanguages.h"
#include "ui/MainWindow.h"
#include "ui/logic/CommandIds.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

struct Options {
    QCommandLineOption simulate{
        QStringLiteral("simulate"),
        QStringLiteral("Offer the simulated devices (starts parlix-sim when none runs).")};
    QCommandLineOption trace{
        QStringLiteral("trace"),
        QStringLiteral("Write every byte, status text and message to FILE, for a bug report."),
        QStringLiteral("FILE")};
};

void Describe(QCoreApplication& app, QCommandLineParser& parser, const Options& options) {
    app.setApplicationName(QStringLiteral("Parlix Desk"));
    // The same line as About and parlix-cli --version.
    app.setApplicationVersion(QString::fromStdString(parlix::VersionLine(parlix::OwnVersion())));
    parser.setApplicationDescription(QStringLiteral("Parlix Desk"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.simulate);
    parser.addOption(options.trace);
}

// Help and version need no display: they are answered before the window
// system is opened, so that they work over ssh and for the manual page.
void AnswerHelpWithoutDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "-v" || arg == "--version") {
            QCoreApplication core(argc, argv);
            QCommandLineParser parser;
            const Options options;
            Describe(core, parser, options);
            parser.process(core);  // exits after the answer
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace parlix;
    AnswerHelpWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("parlix-desk"));
    // The window ends the loop itself, with the code that says what comes next.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    const Options options;
    Describe(app, parser, options);
    parser.process(app);
    const bool simulate = parser.isSet(options.simulate);
    if (parser.isSet(options.trace)) {
        const std::string path = parser.value(options.trace).toStdString();
        if (const std::error_code error = OpenTrace(path, qVersion())) {
            std::fprintf(stderr, "parlix-desk: cannot write the trace \"%s\": %s\n", path.c_str(),
                         error.message().c_str());
            return 1;
        }
    }

    AppSettings settings;
    ui::InterfaceLanguages languages(settings);
    ui::InstallCoreTranslationHook();
    languages.Scan();
    languages.LoadFromSettings();
    RefreshPortList(settings);
    if (simulate) {
        std::string error;
        if (!OfferSimulatedPorts(settings, error)) {
            std::fprintf(stderr, "parlix-desk: %s\n", error.c_str());
            return 1;
        }
    }
    settings.LoadPortFromSettings();
    // The simulated module is offered as the port unless the user picked one.
    if (simulate && settings.RememberedPort().empty())
        settings.UseCurrentPort(SimulatedModulePort());
    UsePreciseTimers();

    int code = 0;
    for (;;) {
        auto window = std::make_unique<ui::MainWindow>(settings, languages);
        QObject::connect(window.get(), &ui::MainWindow::Closed, &app, &QCoreApplication::exit,
                         Qt::QueuedConnection);
        window->show();
        code = QApplication::exec();
        window.reset();
        if (code < ui::kLanguageExitBase) break;
        languages.Switch(code - ui::kLanguageExitBase);
    }
    CloseTrace();
    return code;
}
