#pragma once
// The C++ types that the launcher's QML uses: their registration with the QML engine,
// and the type description that lets qmllint check the scene files against them.
#include <QMetaObject>
#include <QQmlEngine>

#include <string>
#include <string_view>
#include <vector>

namespace Launcher::Shared {

/// An item type registered here offers Qt Quick's item properties of the first revision
/// only: a scene sets later ones (such as activeFocusOnTab) on a plain item inside it.
/// One C++ type offered to QML under a module's URI, version 1.0.
struct QmlType {
    const char* name;
    const QMetaObject* meta;
    /// False for bases that a QML file can name but not create.
    bool creatable;
    bool singleton;
    void (*registrar)(const char* uri, const char* name);
};

template <class T>
QmlType CreatableType(const char* name) {
    return {name, &T::staticMetaObject, true, false,
            [](const char* uri, const char* n) { qmlRegisterType<T>(uri, 1, 0, n); }};
}

template <class T>
QmlType BaseType(const char* name) {
    return {name, &T::staticMetaObject, false, false, [](const char* uri, const char* n) {
                qmlRegisterUncreatableType<T>(uri, 1, 0, n, QStringLiteral("%1 is a base type").arg(n));
            }};
}

/// One object per engine, made on first use.
template <class T>
QmlType SingletonType(const char* name) {
    return {name, &T::staticMetaObject, false, true, [](const char* uri, const char* n) {
                qmlRegisterSingletonType<T>(uri, 1, 0, n, [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
            }};
}

/// Registers each type under `uri` once per process; a second call does nothing.
void RegisterTypes(const char* uri, const std::vector<QmlType>& types);

/// The types of this folder, under "Quillo.Shared".
const std::vector<QmlType>& SharedTypes();
inline constexpr const char* kSharedUri = "Quillo.Shared";
void RegisterSharedTypes();

/// The qmltypes text that describes `types` under `uri`: properties, signals and
/// invokable methods declared by each type itself. The scenes keep a copy for qmllint
/// (scenes/<uri as a path>/); a test compares it with this text.
std::string DescribeModule(std::string_view uri, const std::vector<QmlType>& types);

}  // namespace Launcher::Shared
