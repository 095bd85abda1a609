#pragma once
// Reading and setting the controls that a screen's QML hands to its C++ item: the
// launcher's screens and the engine's pop-ups read their fields this way.
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <string>

namespace Platform::Ui {

/// The "text" of a control (a text field or a label); "" for none.
inline QString TextOf(const QQuickItem* control) { return control ? control->property("text").toString() : QString(); }
inline std::string StdTextOf(const QQuickItem* control) { return TextOf(control).toStdString(); }
/// Sets the "text" of a control; nothing for none. Server texts stay plain text: the
/// scenes' labels are Text.PlainText.
inline void SetTextOf(QQuickItem* control, const QString& text) {
    if (control) control->setProperty("text", text);
}
inline void SetEnabledOf(QQuickItem* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}
inline void SetBusyOf(QQuickItem* control, bool busy) {
    if (control) control->setProperty("busy", busy);
}

}  // namespace Platform::Ui
