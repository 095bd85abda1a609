#include <QDateTime>

#include "Core/Log.h"
#include "Launcher/Panel/HomeSection.h"
#include "Launcher/Shared/Screen.h"
#include "Platform/Device/Desktop.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Shared::Q;

LogRow::LogRow(ArticleContentData article, bool searched, QObject* parent)
    : QObject(parent), article_(std::move(article)), searched_(searched), categoryText_(Q(article_.category.Str())) {}

QString LogRow::Title() const { return Q(article_.headline.Str()); }

QString LogRow::Date() const {
    return searched_ ? Q(DateTimeText(article_.created_at.Str(), false))
                     : Q(DateTimeText(article_.published_at.Str(), true));
}

QString LogRow::Description() const { return Q(article_.text.Str()); }

void LogRow::SetShown(QString categoryText, bool dark) {
    categoryText_ = std::move(categoryText);
    dark_ = dark;
    emit shownChanged();
}

void LogRow::OpenArticle() {
    const bool opened = Platform::Device::OpenInBrowser(Render::View::CommonUtilities::ENV.Platform.baseUrl.Str() +
                                                        "/article/" + article_.uuid.Str());
    openFailure_ = opened ? QString() : Shared::BrowserFailureText();
    emit shownChanged();
}

LogSection::LogSection(HomePanel* home, const GameDataRoot_Log& section)
    : HomeSection(home, SectionKind::Log, section.sortOrder, Q(section.name.Str())), section_(section) {}

QStringList LogSection::Categories() const {
    QStringList names;
    for (const auto& category : Render::Structs::Items(section_.list)) names << Q(category.name.Str());
    return names;
}

QVariantList LogSection::Rows() const {
    QVariantList list;
    for (LogRow* row : rows_) {
        if (!filtered_ || Q(row->category) == current_) list << QVariant::fromValue<QObject*>(row);
    }
    return list;
}

Core::Task<void> LogSection::CreateContext() {
    Core::Log::Info("Local time " + QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() + ", UTC " +
                    QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    std::vector<std::string> uuids;
    for (const auto& category : Render::Structs::Items(section_.list)) {
        for (const auto& article : Render::Structs::Items(category.list)) {
            Core::Log::Info(article.uuid.Str());
            if (!article.uuid.Str().empty()) uuids.push_back(article.uuid.Str());
        }
    }
    const Core::Json reply = co_await MobileRequest::FindArticle(uuids);
    for (const auto& element : JSON::JArrayGet(reply, "data.findArticle.list")) {
        rows_.push_back(new LogRow(Render::Structs::FromJson<ArticleContentData>(element), false, this));
    }
    // A later category that names the same article takes it over.
    for (const auto& category : Render::Structs::Items(section_.list)) {
        for (const auto& article : Render::Structs::Items(category.list)) {
            for (LogRow* row : rows_) {
                if (row->Article().uuid == article.uuid) row->category = category.name.Str();
            }
        }
    }
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetShown(Q(rows_[i]->Article().category.Str()), i % 2 == 0);
    emit rowsChanged();
}

void LogSection::ShowTargetCategory(const QString& targetCategory) {
    current_ = targetCategory;
    filtered_ = true;
    int place = 0;
    for (LogRow* row : rows_) {
        if (Q(row->category) != targetCategory) continue;
        row->SetShown(targetCategory, place % 2 == 0);
        ++place;
    }
    emit rowsChanged();
}

}  // namespace Launcher::Panel
