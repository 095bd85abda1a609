/*
 * Picks an entry's cover path for the current language, finds the form of a condition by trying to
 * read it, and formats server dates for display.
 */
#include "Launcher/Panel/HomeRecords.h"

#include <QDateTime>
#include <QLocale>

#include "Storefront/Language.h"

namespace Launcher::Panel {

std::string UI_GameData::GetCDNPath() const {
    const std::string& lang = Render::View::LauncherLanguages::_lang;
    for (const auto& value : Render::Structs::Items(t)) {
        if (value.lang.Str() == lang) return value.value.Str();
    }
    return src.Str();
}

ConditionForm ClassifyCondition(const Core::Json& condition) {
    try {
        (void)Render::Structs::FromJson<Condition_INT>(condition);
        // The number form is tried first: an operand of 5 ends here, while ["a"] makes this read
        // throw and leads to the text-list attempt.
        return ConditionForm::Int;
    } catch (const Render::Structs::DocumentError&) {
    }
    try {
        (void)Render::Structs::FromJson<Condition_stringArr>(condition);
        return ConditionForm::StringArr;
    } catch (const Render::Structs::DocumentError&) {
    }
    return ConditionForm::Neither;
}

std::string DateTimeText(const std::string& iso, bool toLocalTime) {
    QDateTime when = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODateWithMs);
    if (!when.isValid()) return iso;
    // In a zone two hours ahead of UTC, "2026-03-01T08:00:00Z" shows 10:00 with the flag and 08:00
    // without it.
    if (toLocalTime) when = when.toLocalTime();
    return QLocale::system().toString(when, QLocale::ShortFormat).toStdString();
}

}  // namespace Launcher::Panel
