#pragma once
// A fresh sandbox keyring has no default collection, and storing into one would
// wait for a password prompt that nobody answers. A test binary that stores
// secrets includes this once: it points the default at the daemon's in-memory
// session collection, which every process of the sandbox shares. A keyring that
// already has a default is left alone.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace Testing {

class SessionCollectionAsDefault : public testing::Environment {
public:
    void SetUp() override {
        QDBusInterface service("org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
                               QDBusConnection::sessionBus());
        if (!service.isValid()) return;  // no keyring: the tests that need one say so
        QDBusReply<QDBusObjectPath> current = service.call("ReadAlias", QString("default"));
        if (!current.isValid() || current.value().path() != "/") return;
        service.call("SetAlias", QString("default"), QDBusObjectPath("/org/freedesktop/secrets/collection/session"));
    }
};

inline const testing::Environment* const sessionCollectionAsDefault =
    testing::AddGlobalTestEnvironment(new SessionCollectionAsDefault);

}  // namespace Testing
