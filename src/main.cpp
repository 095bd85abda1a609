// Quillo: the storefront of illustrated story games, and their player.
// This file reads the command line and the settings file and wires the floors together.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <filesystem>

#include "Core/File.h"
#include "Core/Json.h"

namespace {

struct Options {
    QString launcher = "panel";
    std::filesystem::path settingsFile;
    std::filesystem::path dataDir;
    QSize size;
    QStringList packages;
    Core::Json settings = Core::Json::object();
};

[[noreturn]] void Fail(const QString& line) {
    std::fprintf(stderr, "quillo: %s\n", qPrintable(line));
    std::exit(2);
}

Options ReadOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Quillo: a storefront of illustrated story games, and their player.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption launcher("launcher", "Screen family of the launcher: panel or vel.", "panel|vel", "panel");
    const QCommandLineOption settings("settings", "JSON settings file (endpoints, platform, environment).", "FILE");
    const QCommandLineOption dataDir("data-dir", "Folder for downloads, saves and preferences.", "DIR");
    const QCommandLineOption size("size", "Window size in pixels.", "WxH");
    const QCommandLineOption package("package", "Play FILE stand-alone, in place of android.ab.", "FILE");
    parser.addOptions({launcher, settings, dataDir, size, package});
    if (!parser.parse(app.arguments())) Fail(parser.errorText());
    if (parser.isSet("help")) parser.showHelp(0);
    if (parser.isSet("version")) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        Fail("unexpected argument '" + parser.positionalArguments().first() + "'");
    }

    Options options;
    options.launcher = parser.value(launcher);
    if (options.launcher != "panel" && options.launcher != "vel") {
        Fail("--launcher takes panel or vel, not '" + options.launcher + "'");
    }
    if (parser.isSet(settings)) {
        options.settingsFile = parser.value(settings).toStdString();
        const auto text = Core::ReadFile(options.settingsFile);
        if (!text) Fail("cannot read the settings file " + parser.value(settings));
        try {
            options.settings = Core::ParseJson(*text);
        } catch (const Core::JsonError& e) {
            Fail("the settings file " + parser.value(settings) + " is not JSON: " + e.what());
        }
        if (!options.settings.is_object()) Fail("the settings file " + parser.value(settings) + " holds no object");
    }
    if (parser.isSet(dataDir)) options.dataDir = parser.value(dataDir).toStdString();
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split('x');
        bool okW = false;
        bool okH = false;
        if (parts.size() == 2) options.size = QSize(parts[0].toInt(&okW), parts[1].toInt(&okH));
        if (!okW || !okH || options.size.width() <= 0 || options.size.height() <= 0) {
            Fail("--size takes WIDTHxHEIGHT, such as 585x1040, not '" + parser.value(size) + "'");
        }
    }
    options.packages = parser.values(package);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("quillo");
    QGuiApplication::setApplicationDisplayName("Quillo");
    QGuiApplication::setApplicationVersion(QUILLO_VERSION);
    const Options options = ReadOptions(app);

    QQuickWindow window;
    window.setTitle("Quillo");
    window.resize(options.size.isValid() ? options.size : QSize(585, 1040));
    window.show();
    return QGuiApplication::exec();
}
