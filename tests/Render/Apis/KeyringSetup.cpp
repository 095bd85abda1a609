// A fresh sandbox keyring has no default collection, and storing into one would
// wait for a password prompt that nobody answers. Point the default at the
// daemon's in-memory session collection. A keyring that has a default is left alone.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {

class SessionCollectionAsDefault : public testing::Environment {
public:
    void SetUp() override {
        QDBusInterface service("org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
                               QDBusConnection::sessionBus());
        if (!service.isValid()) return;
        QDBusReply<QDBusObjectPath> current = service.call("ReadAlias", QString("default"));
        if (!current.isValid() || current.value().path() != "/") return;
        service.call("SetAlias", QString("default"), QDBusObjectPath("/org/freedesktop/secrets/collection/session"));
    }
};

const auto* const registered = testing::AddGlobalTestEnvironment(new SessionCollectionAsDefault);

}  // namespace
