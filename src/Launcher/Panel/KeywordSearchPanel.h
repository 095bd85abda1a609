#pragma once
// The base of the panel family's searches by keyword.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

/// A panel that searches the storefront by the keywords of its field and lists one row
/// per thing found. A new search drops the rows of the last, and every step of an
/// earlier search stops at its next reply. The panel owns its rows (children of the
/// panel, deleted once dropped). A search whose request fails is logged and marked
/// failed.
class KeywordSearchPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* keywordInput MEMBER keywordInput_)
    Q_PROPERTY(QVariantList results READ Results NOTIFY resultsChanged)
    Q_PROPERTY(bool searching READ Searching NOTIFY resultsChanged)
    /// True once a search has answered: an empty list then means "nothing found".
    Q_PROPERTY(bool searched READ Searched NOTIFY resultsChanged)
    /// The last search never got its answer (the store could not be reached or replied badly).
    Q_PROPERTY(bool failed READ Failed NOTIFY resultsChanged)

public:
    /// `step` names the search in the log.
    KeywordSearchPanel(std::string step, QQuickItem* parent);
    ~KeywordSearchPanel() override;

    QVariantList Results() const;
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

signals:
    void resultsChanged();

protected:
    /// The request of the search.
    virtual Core::Task<Core::Json> Find(std::vector<std::string> keywords) = 0;
    /// Makes the rows of the search's reply; runs only while that search is the latest.
    /// Searching() stays true until it ends.
    virtual Core::Task<void> Fill(Core::Json reply) = 0;

    /// Whether the search of `generation` is still the latest; a step of a search asks
    /// after each of its replies.
    bool Latest(int generation) const { return generation == generation_; }
    int Generation() const { return generation_; }

    void AddRow(QObject* row) { rows_.push_back(row); }
    template <class Row>
    std::vector<Row*> RowsAs() const {
        std::vector<Row*> rows;
        rows.reserve(rows_.size());
        for (QObject* row : rows_) rows.push_back(static_cast<Row*>(row));
        return rows;
    }

private:
    Core::Task<void> RunSearch(int generation, std::vector<std::string> keywords);

    std::string step_;
    QPointer<QQuickItem> keywordInput_;
    std::vector<QObject*> rows_;
    int generation_ = 0;
    bool searching_ = false;
    bool searched_ = false;
    bool failed_ = false;
};

}  // namespace Launcher::Panel
