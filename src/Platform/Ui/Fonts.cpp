#include "Platform/Ui/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>

#include <array>
#include <utility>

namespace Platform::Ui::Fonts {

namespace {

struct Entry {
    std::string_view name;
    const char* family;
};

// Each name's own family comes first; the others follow so that glyphs of other
// scripts are found in a face of the same design. The CJK order keeps the asked
// region's forms of shared Han characters.
constexpr std::array<Entry, 6> kEntries{{
    {"NotoSans-Medium", "Noto Sans"},
    {"NotoSansCJKtc-Medium", "Noto Sans CJK TC"},
    {"NotoSansCJKsc-Medium", "Noto Sans CJK SC"},
    {"NotoSansCJKjp-Medium", "Noto Sans CJK JP"},
    {"NotoSansThai-Medium", "Noto Sans Thai"},
    {"NotoSansCJKkr-Medium", "Noto Sans CJK KR"},
}};

constexpr std::array<const char*, 6> kFallbacks{
    "Noto Sans", "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans Thai",
};

const Entry* Find(std::string_view name) {
    for (const auto& entry : kEntries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

/// The installed families. Asking the font database takes milliseconds and every text that
/// is made asks; the answer changes only when fonts come or go, which the application tells.
const QStringList& Installed() {
    static QStringList installed;
    static bool current = false;
    static QPointer<QGuiApplication> watched;
    if (!qGuiApp) {
        installed = QFontDatabase::families();
        return installed;
    }
    if (watched != qGuiApp) {
        watched = qGuiApp;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { current = false; });
        current = false;
    }
    if (!current) {
        installed = QFontDatabase::families();
        current = true;
    }
    return installed;
}

}  // namespace

const QStringList& Names() {
    static const QStringList names = [] {
        QStringList list;
        for (const auto& entry : kEntries) list << QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        return list;
    }();
    return names;
}

bool IsKnown(std::string_view name) { return Find(name) != nullptr; }

QStringList Families(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry) entry = Find(DefaultName);
    const QStringList& installed = Installed();
    QStringList families;
    auto add = [&](const char* family) {
        const QString text = QString::fromLatin1(family);
        if (!families.contains(text) && installed.contains(text)) families << text;
    };
    add(entry->family);
    for (const char* family : kFallbacks) add(family);
    return families;
}

QFont Font(std::string_view name, qreal pixelSize) {
    QFont font;
    const QStringList families = Families(name);
    if (!families.isEmpty()) font.setFamilies(families);
    font.setWeight(QFont::Medium);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace Platform::Ui::Fonts
