#pragma once
// The panel family's news search.
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <string>
#include <vector>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

class LogRow;

/// Searches the storefront's articles by the keywords of its field and lists one row
/// per article; a row opens the article's page in the system browser. Showing the panel
/// starts nothing. A new search replaces the rows, and a reply for an earlier search is
/// dropped; a failed search leaves the list empty (logged).
class NewsPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* keywordInput MEMBER keywordInput_)
    Q_PROPERTY(QVariantList results READ Results NOTIFY resultsChanged)
    Q_PROPERTY(bool searching READ Searching NOTIFY resultsChanged)
    Q_PROPERTY(bool searched READ Searched NOTIFY resultsChanged)
    /// The last search never got its answer (the store could not be reached or replied badly).
    Q_PROPERTY(bool failed READ Failed NOTIFY resultsChanged)

public:
    explicit NewsPanel(QQuickItem* parent = nullptr);
    ~NewsPanel() override;

    QVariantList Results() const;
    const std::vector<LogRow*>& Rows() const { return rows_; }
    bool Searching() const { return searching_; }
    bool Searched() const { return searched_; }
    bool Failed() const { return failed_; }

    Q_INVOKABLE void OnSubmit() { CreateContext(); }
    Q_INVOKABLE void CreateContext();

signals:
    void resultsChanged();

private:
    Core::Task<void> RunSearch(int generation, std::vector<std::string> keywords);

    QPointer<QQuickItem> keywordInput_;
    std::vector<LogRow*> rows_;
    int generation_ = 0;
    bool searching_ = false;
    bool searched_ = false;
    bool failed_ = false;
};

}  // namespace Launcher::Panel
