#pragma once
// The panel family's catalogue search.
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

class SearchContent;

/// Searches the catalogue by the keywords of its field and lists one entry per store,
/// marked for the signed-in user: owned games offer play or download, games in the cart
/// the way to the cart. A new search replaces the rows of the last, and a reply for an
/// earlier search is dropped. Each time the panel is shown it marks owned games again.
/// A failed request is logged; the rows built so far stay.
class SearchPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* keywordInput MEMBER keywordInput_)
    Q_PROPERTY(QVariantList results READ Results NOTIFY resultsChanged)
    Q_PROPERTY(bool searching READ Searching NOTIFY resultsChanged)
    /// True once a search has answered: an empty list then means "nothing found".
    Q_PROPERTY(bool searched READ Searched NOTIFY resultsChanged)
    /// The last search never got its answer (the store could not be reached or replied badly).
    Q_PROPERTY(bool failed READ Failed NOTIFY resultsChanged)

public:
    explicit SearchPanel(QQuickItem* parent = nullptr);
    ~SearchPanel() override;

    QVariantList Results() const;
    const std::vector<SearchContent*>& Rows() const { return rows_; }
    bool Searching() const { return searching_; }
    bool Searched() const { return searched_; }
    bool Failed() const { return failed_; }

    QString Keyword() const;
    void SetKeyword(const QString& keyword);

    /// The keywords of a text: split at every space, empty pieces kept.
    static std::vector<std::string> SplitKeywords(const std::string& text);

    Q_INVOKABLE void OnSubmit() { CreateContext(); }
    /// Runs a search with the field's text.
    Q_INVOKABLE void CreateContext();
    /// Marks the owned games among the rows again.
    Q_INVOKABLE void RefreshStoreStatus();

    void Restore(const RestoreDetails& details) override;

signals:
    void resultsChanged();

protected:
    void OnShown() override;

private:
    Core::Task<void> RunSearch(int generation, std::vector<std::string> keywords);
    Core::Task<void> MarkOwned(int generation);
    void ClearRows();

    QPointer<QQuickItem> keywordInput_;
    std::vector<SearchContent*> rows_;
    int generation_ = 0;
    bool searching_ = false;
    bool searched_ = false;
    bool failed_ = false;
};

}  // namespace Launcher::Panel
