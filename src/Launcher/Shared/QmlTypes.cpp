/*
 * Registers the launcher's C++ types with the QML engine and writes the qmltypes text that
 * describes them. Both work from the same list of type records: registration calls each record's
 * registrar, while the description walks its meta-object. A type added to the list therefore
 * reaches the engine and the description together. The description covers what a class declares
 * itself and leaves inherited members to its prototype.
 */
#include "Launcher/Shared/QmlTypes.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>

#include <set>
#include <sstream>

#include "Launcher/Shared/LanguagePopups.h"
#include "Launcher/Shared/Screen.h"
#include "Launcher/Shared/StepTurn.h"
#include "Launcher/Shared/WebViewHost.h"

namespace Launcher::Shared {

void RegisterTypes(const char* uri, const std::vector<QmlType>& types) {
    static std::set<std::string> done;
    // The key is the URI alone: a second call with the same URI registers nothing, even if its
    // list differs, so a module's types must all come in one call.
    if (!done.insert(uri).second) return;
    for (const auto& type : types) type.registrar(uri, type.name);
}

const std::vector<QmlType>& SharedTypes() {
    // The order here is also the order of the components in the described text, which is compared
    // with a stored copy.
    static const std::vector<QmlType> types = {
        BaseType<Screen>("Screen"),
        BaseType<FamilyItem>("FamilyItem"),
        CreatableType<WebViewHost>("WebViewHost"),
        CreatableType<LanguageOptionPopup>("LanguageOptionPopup"),
        CreatableType<LanguageReminder>("LanguageReminder"),
        SingletonType<LauncherTexts>("Texts"),
        CreatableType<StepTurn>("StepTurn"),
    };
    return types;
}

void RegisterSharedTypes() { RegisterTypes(kSharedUri, SharedTypes()); }

namespace {

// A C++ type name as qmltypes writes it: pointers marked apart, Qt's names kept.
struct TypeName {
    std::string name;
    bool pointer = false;
};

// Splits off one trailing star: "QQuickItem*" gives the name "QQuickItem" with the pointer mark
// set, and "QString" stays as it is.
TypeName Describe(std::string_view cpp) {
    TypeName type{std::string(cpp)};
    if (!type.name.empty() && type.name.back() == '*') {
        type.name.pop_back();
        type.pointer = true;
    }
    return type;
}

void WriteParameters(std::ostringstream& out, const QMetaMethod& method) {
    const auto names = method.parameterNames();
    for (int i = 0; i < method.parameterCount(); ++i) {
        // The type name is a temporary string; Describe copies it, so the result outlives it.
        const auto type = Describe(method.parameterTypeName(i).toStdString());
        out << "            Parameter { name: \"" << names.value(i).toStdString() << "\"; type: \"" << type.name << "\""
            << (type.pointer ? "; isPointer: true" : "") << " }\n";
    }
}

void WriteMethod(std::ostringstream& out, const QMetaMethod& method) {
    const bool isSignal = method.methodType() == QMetaMethod::Signal;
    // Protected and private slots or invokables are left out, since QML cannot call them.
    if (!isSignal && method.access() != QMetaMethod::Public) return;
    const std::string kind = isSignal ? "Signal" : "Method";
    const std::string name = method.name().toStdString();
    const auto result = Describe(method.typeName());
    const bool returns = !isSignal && result.name != "void";
    // Without parameters or a result the entry fits on one line, as for a signal such as
    // shownChanged.
    if (method.parameterCount() == 0 && !returns) {
        out << "        " << kind << " { name: \"" << name << "\" }\n";
        return;
    }
    out << "        " << kind << " {\n            name: \"" << name << "\"\n";
    if (returns) {
        out << "            type: \"" << result.name << "\"\n";
        if (result.pointer) out << "            isPointer: true\n";
    }
    WriteParameters(out, method);
    out << "        }\n";
}

}  // namespace

std::string DescribeModule(std::string_view uri, const std::vector<QmlType>& types) {
    std::ostringstream out;
    out << "import QtQuick.tooling 1.2\n\n"
        << "// The launcher's C++ types as QML sees them; written by the launcher's type test\n"
        << "// (QUILLO_UPDATE_QMLTYPES=1) from the types themselves.\n\n"
        << "Module {\n";
    for (const auto& type : types) {
        const QMetaObject* meta = type.meta;
        out << "    Component {\n"
            << "        name: \"" << meta->className() << "\"\n"
            << "        accessSemantics: \"reference\"\n"
            << "        prototype: \"" << meta->superClass()->className() << "\"\n"
            << "        exports: [\"" << uri << "/" << type.name << " 1.0\"]\n";
        // A singleton is recorded as not creatable, so it gets both this line and the next.
        if (!type.creatable) out << "        isCreatable: false\n";
        if (type.singleton) out << "        isSingleton: true\n";
        out << "        exportMetaObjectRevisions: [256]\n";
        // Starting at the offset skips inherited properties.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const auto kind = Describe(property.typeName());
            out << "        Property { name: \"" << property.name() << "\"; type: \"" << kind.name << "\"";
            if (kind.pointer) out << "; isPointer: true";
            // A property with only READ, such as titles, is marked read-only; a MEMBER one such as
            // showBotHUD is writable and is not.
            if (!property.isWritable()) out << "; isReadonly: true";
            if (property.hasNotifySignal()) {
                out << "; notify: \"" << property.notifySignal().name().toStdString() << "\"";
            }
            out << " }\n";
        }
        // A default argument makes the meta-object list a method twice: LauncherTexts::get appears
        // once with two parameters and once with one.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) WriteMethod(out, meta->method(i));
        out << "    }\n";
    }
    out << "}\n";
    return out.str();
}

}  // namespace Launcher::Shared
