#pragma once
// The shipped program as a player meets it: started on a launcher family against the
// local storefront, on the test's X server, with a keyring of its own that outlives a
// restart. It is driven with real pointer clicks and keys (xdotool) and read through
// its inspector socket (QUILLO_INSPECT): the texts and controls on its window. Every
// wait is for a condition, with a deadline.
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include "SampleProgram.h"

namespace ProgramTests {

/// One item on the window, as the inspector lists it.
struct ShownItem {
    QString name;
    QString type;
    std::optional<QString> text;
    bool enabled = false;
    bool visible = false;
    double opacity = 0;
    QRectF rect;
};
using Shown = std::vector<ShownItem>;

/// A session bus with an unlocked keyring, in a home folder of its own. The keyring's
/// file stays in that folder, so a program started again finds what it kept.
class PrivateKeyring {
public:
    PrivateKeyring() {
        bus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        QDeadlineTimer limit(10000);
        while (!limit.hasExpired() && !address_.contains('\n') && bus_.state() != QProcess::NotRunning) {
            bus_.waitForReadyRead(100);
            address_ += QString::fromUtf8(bus_.readAllStandardOutput());
        }
        address_ = address_.trimmed();
        keyring_.setProcessEnvironment(Environment());
        keyring_.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring_.write("quillo");
        keyring_.closeWriteChannel();
        // The keyring answers on the bus once it has taken its name there.
        QProcess probe;
        probe.setProcessEnvironment(Environment());
        for (QDeadlineTimer ready(10000); !ready.hasExpired();) {
            probe.start("dbus-send",
                        {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
            probe.waitForFinished(5000);
            if (probe.readAllStandardOutput().contains("boolean true")) break;
            keyring_.waitForFinished(100);
        }
    }
    ~PrivateKeyring() {
        for (QProcess* process : {&keyring_, &bus_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(5000);
        }
    }
    /// The environment for a program that uses this keyring.
    QProcessEnvironment Environment() const {
        auto environment = ProgramEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("share"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        return environment;
    }

private:
    QTemporaryDir home_;
    QProcess bus_;
    QProcess keyring_;
    QString address_;
};

class LauncherProgram {
public:
    /// `family` is "panel" or "vel".
    LauncherProgram(QString family, QString dataFolder, const PrivateKeyring& keyring)
        : family_(std::move(family)), data_(std::move(dataFolder)), keyring_(keyring) {}
    ~LauncherProgram() {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();  // only after a failure: the program never reached its exit
        program_.waitForFinished(5000);
    }

    /// Starts the program and waits until its window shows the first screen; false when it never does.
    bool Start(const QString& settings) {
        return Launch({"--settings", settings, "--launcher", family_, "--data-dir", data_, "--size", "585x1040"});
    }
    /// Starts the program on a game package of its own, without a launcher; false when its
    /// window never shows anything.
    bool StartPackage(const QString& package) {
        return Launch({"--package", package, "--data-dir", data_, "--size", "1280x720"});
    }

    bool Running() const { return program_.state() == QProcess::Running; }

    /// Asks the program to leave, as the desktop does; true when it left with status 0.
    bool Quit() {
        program_.terminate();
        return WaitForExit();
    }
    /// Waits for the program to end; true when it left with status 0 in time.
    bool WaitForExit(int milliseconds = 30000) {
        if (Running() && !program_.waitForFinished(milliseconds)) return false;
        return program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
    }

    /// Takes in what the program has printed so far, keeping the last 64 KiB of it.
    void DrainOutput() {
        program_.waitForReadyRead(0);
        output_ += program_.readAll();
        if (output_.size() > 65536) output_.remove(0, output_.size() - 65536);
    }

    /// The last lines the program has printed, for a failure's message.
    std::string Output() {
        DrainOutput();
        std::string state = "the program runs";
        if (!Running()) {
            state = program_.exitStatus() == QProcess::CrashExit
                        ? "the program crashed"
                        : "the program ended with status " + std::to_string(program_.exitCode());
        }
        return state + "; its last output:\n" + output_.right(4000).toStdString();
    }

    /// What the window shows now, one named or worded item a line, and the last lines printed,
    /// for a failure's message.
    std::string Screen() {
        if (!Running()) return Output();
        QString lines = "on the window:\n";
        for (const auto& item : Items()) {
            if (!item.visible || (item.name.isEmpty() && !item.text)) continue;
            lines += QString("  %1 %2%3\n").arg(item.name, item.type, item.text ? " \"" + *item.text + "\"" : "");
        }
        return lines.toStdString() + Output();
    }

    /// The items on the window now; empty when the program does not answer.
    Shown Items() {
        QLocalSocket socket;
        socket.connectToServer(socket_.filePath("inspect"));
        if (!socket.waitForConnected(2000)) return {};
        socket.write("items\n");
        QByteArray line;
        for (QDeadlineTimer limit(10000); !line.endsWith('\n') && !limit.hasExpired();) {
            // The program's output is read meanwhile: a program whose output pipe is full
            // waits in its write and cannot answer.
            DrainOutput();
            if (!socket.waitForReadyRead(50) && socket.state() != QLocalSocket::ConnectedState) break;
            line += socket.readAll();
        }
        Shown shown;
        for (const auto& value : QJsonDocument::fromJson(line).array()) {
            const QJsonObject item = value.toObject();
            const QJsonArray rect = item["rect"].toArray();
            shown.push_back({item["objectName"].toString(), item["type"].toString(),
                             item.contains("text") ? std::optional(item["text"].toString()) : std::nullopt,
                             item["enabled"].toBool(), item["visible"].toBool(), item["opacity"].toDouble(),
                             QRectF(rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(), rect[3].toDouble())});
        }
        return shown;
    }

    /// Waits until `condition` holds for what the window shows; false at the deadline or
    /// when the program has ended.
    bool WaitFor(const std::function<bool(const Shown&)>& condition, int milliseconds = 20000) {
        for (QDeadlineTimer limit(milliseconds); Running();) {
            if (condition(Items())) return true;
            if (limit.hasExpired()) return false;
            program_.waitForFinished(100);  // the next look, unless the program ends first
        }
        return false;
    }

    /// The first shown item that `matches`, inside the first shown item named `within` when one is given.
    static std::optional<ShownItem> First(const Shown& shown, const std::function<bool(const ShownItem&)>& matches,
                                          const QString& within = {}) {
        std::optional<QRectF> area;
        if (!within.isEmpty()) {
            for (const auto& item : shown) {
                if (item.visible && item.name == within) {
                    area = item.rect;
                    break;
                }
            }
            if (!area) return std::nullopt;
        }
        for (const auto& item : shown) {
            if (item.visible && matches(item) && (!area || area->contains(item.rect.center()))) return item;
        }
        return std::nullopt;
    }
    /// The first shown item named `name`.
    static std::optional<ShownItem> Named(const Shown& shown, const QString& name, const QString& within = {}) {
        return First(
            shown, [&](const ShownItem& item) { return item.name == name; }, within);
    }
    /// The first shown item whose text is `text`.
    static std::optional<ShownItem> Saying(const Shown& shown, const QString& text, const QString& within = {}) {
        return First(
            shown, [&](const ShownItem& item) { return item.text == text; }, within);
    }
    /// True when a shown text contains `part`.
    static bool Says(const Shown& shown, const QString& part) {
        return First(shown, [&](const ShownItem& item) { return item.text && item.text->contains(part); }).has_value();
    }

    std::optional<ShownItem> Find(const QString& name) { return Named(Items(), name); }
    bool WaitForName(const QString& name, int milliseconds = 20000) {
        return WaitFor([&](const Shown& shown) { return Named(shown, name).has_value(); }, milliseconds);
    }
    bool WaitForText(const QString& part, int milliseconds = 20000) {
        return WaitFor([&](const Shown& shown) { return Says(shown, part); }, milliseconds);
    }

    /// Clicks the centre of the shown, enabled item named `name` (inside `within`) once it is
    /// there; false when it never is.
    bool Click(const QString& name, const QString& within = {}, int milliseconds = 20000) {
        return ClickFirst([&](const Shown& shown) { return Named(shown, name, within); }, milliseconds);
    }
    bool Click(const QString& name, int milliseconds) { return Click(name, {}, milliseconds); }
    /// Clicks the item named `name` and waits until it has gone: a box that is closing still
    /// covers what lies under it, and would take the next click.
    bool ClickAway(const QString& name, int milliseconds = 20000) {
        const auto gone = [&](const Shown& shown) { return !Named(shown, name); };
        for (QDeadlineTimer limit(milliseconds); !limit.hasExpired();) {
            if (!Click(name, int(limit.remainingTime()))) return WaitFor(gone, 0);
            if (WaitFor(gone, 3000)) return true;
        }
        return false;
    }
    /// Clicks the shown item whose text is `text` (inside `within`).
    bool ClickText(const QString& text, const QString& within = {}, int milliseconds = 20000) {
        return ClickFirst([&](const Shown& shown) { return Saying(shown, text, within); }, milliseconds);
    }
    /// Clicks the text `text` until `done` holds: a control that is still fading in lets a click through.
    bool ClickUntil(const QString& text, const std::function<bool(const Shown&)>& done, int tries = 5) {
        for (int i = 0; i < tries; ++i) {
            if (!ClickText(text)) return WaitFor(done, 1000);
            if (WaitFor(done, 3000)) return true;
        }
        return false;
    }
    /// Clicks the item `find` picks once it is enabled and at rest: wholly faded in, and
    /// where it was at the last look, so a box that is still coming in takes the click.
    bool ClickFirst(const std::function<std::optional<ShownItem>(const Shown&)>& find, int milliseconds) {
        std::optional<ShownItem> target;
        std::optional<QRectF> last;
        const auto ready = [&](const Shown& shown) {
            target = find(shown);
            const bool still = target && last == target->rect;
            last = target ? std::optional(target->rect) : std::nullopt;
            return still && target->enabled && target->opacity > 0.98;
        };
        if (!WaitFor(ready, milliseconds)) return false;
        ClickAt(target->rect.center());
        return true;
    }
    void ClickAt(QPointF at) {
        Xdotool({"mousemove", "--window", window_, QString::number(int(at.x())), QString::number(int(at.y())), "click",
                 "1"});
    }
    /// Clicks into the field named `name` and types `text` there.
    bool Fill(const QString& name, const QString& text) {
        if (!Click(name)) return false;
        Key("ctrl+a");
        Key("BackSpace");
        Type(text);
        return WaitFor([&](const Shown& shown) {
            const auto field = Named(shown, name);
            return field && field->text == text;
        });
    }
    /// Presses `key` until `done` holds: a first press may only finish what is under way.
    bool KeyUntil(const QString& key, const std::function<bool(const Shown&)>& done, int tries = 5) {
        for (int i = 0; i < tries && Running(); ++i) {
            Key(key);
            if (WaitFor(done, 3000)) return true;
        }
        return false;
    }
    void Type(const QString& text) { Xdotool({"type", "--window", window_, "--delay", "20", text}); }
    void Key(const QString& key) { Xdotool({"key", "--window", window_, key}); }
    void KeyDown(const QString& key) { Xdotool({"keydown", "--window", window_, key}); }
    void KeyUp(const QString& key) { Xdotool({"keyup", "--window", window_, key}); }

    /// The window as drawn now; null when it cannot be taken.
    QImage Screenshot() {
        QProcess import;
        import.start("import", {"-window", window_, "png:-"});
        import.waitForFinished(20000);
        return QImage::fromData(import.readAllStandardOutput(), "PNG");
    }
    /// The centre of the largest block of `color` inside `area` of the window: a control of a
    /// page that the inspector cannot see into, such as the web view's. Found by rows of at
    /// least `run` pixels of that colour, so the edges of letters never count.
    std::optional<QPointF> FindColour(const QRectF& area, QRgb color, int run = 12) {
        const QImage shot = Screenshot();
        if (shot.isNull()) return std::nullopt;
        const QRect bounds = area.toAlignedRect() & shot.rect();
        QRect found;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            int length = 0;
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                length = (shot.pixel(x, y) & 0xffffff) == (color & 0xffffff) ? length + 1 : 0;
                if (length >= run) found |= QRect(x - length + 1, y, length, 1);
            }
        }
        if (found.isEmpty()) return std::nullopt;
        return QRectF(found).center();
    }
    QSizeF WindowSize() {
        const QString geometry = Xdotool({"getwindowgeometry", window_});
        const QStringList parts = geometry.section("Geometry: ", 1).section('\n', 0, 0).split('x');
        return parts.size() == 2 ? QSizeF(parts[0].toDouble(), parts[1].toDouble()) : QSizeF();
    }

private:
    bool Launch(const QStringList& arguments) {
        for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
            output_.clear();
            auto environment = keyring_.Environment();
            environment.insert("QUILLO_INSPECT", socket_.filePath("inspect"));
            program_.setProcessChannelMode(QProcess::MergedChannels);
            program_.setProcessEnvironment(environment);
            program_.start(QUILLO_PROGRAM, arguments);
            if (!program_.waitForStarted(10000)) return false;
            window_ = WaitForWindow(program_);
            if (!window_.isEmpty()) break;
            program_.waitForFinished(5000);
            DrainOutput();
            if (!RefusedByTheDisplay(output_)) return false;
        }
        if (window_.isEmpty()) return false;
        Xdotool({"windowmove", window_, "0", "0"});
        return WaitFor([](const Shown& shown) { return !shown.empty(); }, 30000);
    }

    QString family_;
    QString data_;
    const PrivateKeyring& keyring_;
    QTemporaryDir socket_;
    QProcess program_;
    QString window_;
    QByteArray output_;
};

}  // namespace ProgramTests
