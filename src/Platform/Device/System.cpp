#include "Platform/Device/System.h"

#include <QString>
#include <QSysInfo>

namespace Platform::Device {

std::string PlatformName() {
    if (QSysInfo::productType() == QLatin1String("android")) return "Android";
    QString name = QSysInfo::prettyProductName();
    if (name.isEmpty() || name == QLatin1String("unknown")) name = QSysInfo::kernelType();
    return name.isEmpty() ? "Unknown" : name.toStdString();
}

}  // namespace Platform::Device
