#pragma once
// The panel scenes' own labels (their qsTr texts) in the launcher's language.
#include <QTranslator>

#include "Core/Signal.h"

class QQmlEngine;

namespace Launcher::Panel {

/// Translates the labels that the panel scenes and the shared controls write themselves
/// (the server's texts and the login terms have their own tables) into the launcher's
/// current language, and makes the engine redraw them when the language changes.
/// Installed on the application for as long as it lives; a child of the engine that shows
/// the scenes. A label with no translation, or a language without a table, stays as written.
class SceneTexts : public QTranslator {
    Q_OBJECT
public:
    explicit SceneTexts(QQmlEngine& engine);
    ~SceneTexts() override;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    /// The label in a language ("zh_tw", as the launcher names it); empty when there is none.
    static QString Translate(const std::string& language, const char* sourceText);

private:
    Core::Connection applied_;
};

}  // namespace Launcher::Panel
