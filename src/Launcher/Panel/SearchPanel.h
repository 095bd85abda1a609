#pragma once
// The panel family's catalogue search.
#include <QQuickItem>

#include <string>
#include <vector>

#include "Launcher/Panel/KeywordSearchPanel.h"

namespace Launcher::Panel {

class SearchContent;

/// Searches the catalogue by the keywords of its field and lists one entry per store,
/// marked for the signed-in user: owned games offer play or download, games in the cart
/// the way to the cart. Each time the panel is shown it marks owned games again. A
/// failed request is logged; the rows built so far stay.
class SearchPanel : public KeywordSearchPanel {
    Q_OBJECT

public:
    explicit SearchPanel(QQuickItem* parent = nullptr);

    std::vector<SearchContent*> Rows() const;

    /// Marks the owned games among the rows again.
    Q_INVOKABLE void RefreshStoreStatus();

    void Restore(const RestoreDetails& details) override;

protected:
    void OnShown() override;
    Core::Task<Core::Json> Find(std::vector<std::string> keywords) override;
    Core::Task<void> Fill(Core::Json reply) override;

private:
    Core::Task<void> MarkOwned(int generation);
};

}  // namespace Launcher::Panel
