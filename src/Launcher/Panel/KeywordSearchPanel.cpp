#include "Launcher/Panel/KeywordSearchPanel.h"

#include "Core/ScopeExit.h"
#include "Launcher/Shared/Controls.h"

namespace Launcher::Panel {

KeywordSearchPanel::KeywordSearchPanel(std::string step, QQuickItem* parent) : Panel(parent), step_(std::move(step)) {}

KeywordSearchPanel::~KeywordSearchPanel() { CancelTasks(); }

QVariantList KeywordSearchPanel::Results() const {
    QVariantList list;
    for (QObject* row : rows_) list << QVariant::fromValue(row);
    return list;
}

QString KeywordSearchPanel::Keyword() const { return Shared::TextOf(keywordInput_); }

void KeywordSearchPanel::SetKeyword(const QString& keyword) { Shared::SetTextOf(keywordInput_, keyword); }

std::vector<std::string> KeywordSearchPanel::SplitKeywords(const std::string& text) {
    std::vector<std::string> keywords(1);
    for (char c : text) {
        if (c == ' ') {
            keywords.emplace_back();
        } else {
            keywords.back() += c;
        }
    }
    return keywords;
}

void KeywordSearchPanel::CreateContext() {
    // A reply for an earlier search is dropped with that search.
    ++generation_;
    for (QObject* row : rows_) row->deleteLater();
    rows_.clear();
    searching_ = true;
    emit resultsChanged();
    Spawn(RunSearch(generation_, SplitKeywords(Keyword().toStdString())), step_);
}

Core::Task<void> KeywordSearchPanel::RunSearch(int generation, std::vector<std::string> keywords) {
    bool answered = false;
    Core::ScopeExit done{[this, generation, &answered] {
        if (!Latest(generation)) return;
        searching_ = false;
        searched_ = true;
        failed_ = !answered;
        emit resultsChanged();
    }};
    Core::Json reply = co_await Find(std::move(keywords));
    answered = true;
    if (!Latest(generation)) co_return;
    co_await Fill(std::move(reply));
}

}  // namespace Launcher::Panel
