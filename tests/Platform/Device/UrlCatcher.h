#pragma once
// Stands in for the system browser: the desktop hands it the addresses it would open.
#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

namespace Testing {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

}  // namespace Testing
