// The reference that the player's start is measured against: an almost empty Qt Quick
// window, titled as the player's, that shows one rectangle of the colour given.
//   empty_window COLOUR WIDTHxHEIGHT
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QString>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString colour = arguments.value(1, "#000000");
    const QStringList size = arguments.value(2, "1280x720").split('x');
    QQmlApplicationEngine engine;
    engine.loadData(QString("import QtQuick\n"
                            "Window { visible: true; title: \"Quillo\"; width: %1; height: %2\n"
                            "  Rectangle { anchors.fill: parent; color: \"%3\" } }\n")
                        .arg(size.value(0), size.value(1), colour)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return 1;
    return app.exec();
}
