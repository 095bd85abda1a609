#pragma once
// The panel family's news search.
#include <QQuickItem>

#include <string>
#include <vector>

#include "Launcher/Panel/KeywordSearchPanel.h"

namespace Launcher::Panel {

class LogRow;

/// Searches the storefront's articles by the keywords of its field and lists one row
/// per article; a row opens the article's page in the system browser. Showing the panel
/// starts nothing. A failed search leaves the list empty (logged).
class NewsPanel : public KeywordSearchPanel {
    Q_OBJECT

public:
    explicit NewsPanel(QQuickItem* parent = nullptr);

    std::vector<LogRow*> Rows() const;

protected:
    Core::Task<Core::Json> Find(std::vector<std::string> keywords) override;
    Core::Task<void> Fill(Core::Json reply) override;
};

}  // namespace Launcher::Panel
